import { asText } from '../../state/event-data';

/** The key of a chore's day, "<cid>|<date>"; null without a chore id or date. */
export function choreDayKey(cid: unknown, date: unknown): string | null {
  const c = asText(cid);
  const d = asText(date);
  return c && d ? `${c}|${d}` : null;
}
