// The window loads the page again when the page's process died, and says so in the address:
// "?restarted=1" after a death, "?restarted=stopped" when it died too often to go on.

export const RESTARTED_NOTE = 'Barnlow had to restart its page. Nothing was lost.';
export const STOPPED_TEXT = 'Its page stopped working three times within a minute.';

export type PageRestart = 'restarted' | 'stopped' | null;

/** What the address says about the page's last death; the mark is taken off the address. */
export function takePageRestart(): PageRestart {
  const mark = new URLSearchParams(location.search).get('restarted');
  if (mark === null) return null;
  history.replaceState(history.state, '', location.pathname + location.hash);
  return mark === 'stopped' ? 'stopped' : 'restarted';
}
