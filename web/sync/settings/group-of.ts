// Which group a card belongs to, and the word-start rules the grouping and the filter share.
import { SETTINGS_GROUPS } from './groups';

/** True when the text is followed by nothing, or by a character that is not a letter or a digit. */
function endsWord(rest: string): boolean {
  return rest === '' || !/^[\p{L}\p{N}]/u.test(rest);
}

/** The title begins with the start; a start that is one plain word must be a whole word there. */
export function titleBegins(title: string, start: string, wholeWord: boolean): boolean {
  if (!title.startsWith(start)) return false;
  return !wholeWord || endsWord(title.slice(start.length));
}

/** The group key of a card title: the first group with a matching start, else "other". */
export function settingsGroupOf(title: string): string {
  const text = title.trim();
  for (const group of SETTINGS_GROUPS) {
    if (group.starts.some((start) => titleBegins(text, start, start === 'Farm'))) return group.key;
  }
  return 'other';
}

/** The filter text occurs at the start of a word of the text (ignoring case). */
export function matchesAtWordStart(text: string, filter: string): boolean {
  const needle = filter.trim().toLowerCase();
  if (needle === '') return true;
  const hay = text.toLowerCase();
  let from = 0;
  for (;;) {
    const at = hay.indexOf(needle, from);
    if (at < 0) return false;
    if (at === 0 || !/[\p{L}\p{N}]/u.test(hay[at - 1]!)) return true;
    from = at + 1;
  }
}

/** The title as the summary lists it: without leading symbols and blanks. */
export function plainTitle(title: string): string {
  return title.replace(/^[^\p{L}\p{N}]+/u, '');
}
