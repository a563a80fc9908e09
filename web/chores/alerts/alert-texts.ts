// The short texts of alerts: cut to a length with "…", lists under a heading, clock times.
import { clock12 } from '../../core/queries/chore-schedule';

/** One alert as it is shown and notified. */
export interface Alert {
  title: string;
  body: string;
}

const LIST_LINES = 5;

/** The text when not longer than n, else its first n - 1 characters, trailing blanks trimmed, and "…". */
export function cut(text: string, n: number): string {
  if (text.length <= n) return text;
  return text.slice(0, n - 1).trimEnd() + '…';
}

/** A heading and at most 5 lines "• <item cut to 90>", then "…and <k> more". */
export function listText(heading: string, items: readonly string[]): string {
  const lines = items.slice(0, LIST_LINES).map((item) => `• ${cut(item, 90)}`);
  if (items.length > LIST_LINES) lines.push(`…and ${items.length - LIST_LINES} more`);
  return [heading, ...lines].join('\n');
}

/** The local time of an instant as "h:mm AM/PM". */
export function localClock12(ms: number): string {
  const d = new Date(ms);
  if (Number.isNaN(d.getTime())) return '';
  return clock12(`${String(d.getHours()).padStart(2, '0')}:${String(d.getMinutes()).padStart(2, '0')}`);
}

/** The local time of an instant as "HH:MM". */
export function localHHMM(ms: number): string {
  const d = new Date(ms);
  return `${String(d.getHours()).padStart(2, '0')}:${String(d.getMinutes()).padStart(2, '0')}`;
}

export const withoutLead = (title: string, lead: string): string => (title.startsWith(lead) ? title.slice(lead.length) : title);
