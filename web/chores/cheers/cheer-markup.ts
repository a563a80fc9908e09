// A parent's cheer on a check-off: the button, the line under a done card, last time's line under an open one.
import { addDays } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Cheer } from '../../core/state/types/chores';
import { LAST_CHEER_DAYS } from './reward-words';

export function cheerOf(state: AppState, cid: string, date: string): Cheer | undefined {
  return state.cheers.get(`${cid}|${date}`);
}

export function cheerButton(state: AppState, cid: string, date: string, to: string | null, long = false): string {
  const sent = cheerOf(state, cid, date) !== undefined;
  const label = sent ? (long ? '👍 Sent ✓' : '👍✓') : (long ? '👍 Cheer' : '👍');
  return `<button type="button" class="mini chcheer${sent ? ' on' : ''}" data-cheer="${esc(cid)}" data-cheerdate="${esc(date)}"` +
    ` data-cheerto="${esc(to ?? '')}" title="${sent ? 'Change your 👍' : 'Send them a 👍 or a message'}">${esc(label)}</button>`;
}

function parentName(state: AppState, cheer: Cheer): string {
  return cheer.by ? state.people.get(cheer.by)?.name ?? '' : '';
}

export function cheerLine(state: AppState, cid: string, date: string): string {
  const cheer = cheerOf(state, cid, date);
  if (!cheer) return '';
  const by = parentName(state, cheer);
  return `<div class="cheerline">${esc(cheer.msg + (by ? ` - ${by}` : ''))}</div>`;
}

/** Each chore's cheers, newest date first. */
const cheersByChore = perState((state: AppState) => {
  const out = new Map<string, Cheer[]>();
  for (const cheer of state.cheers.values()) {
    const list = out.get(cheer.cid) ?? [];
    list.push(cheer);
    out.set(cheer.cid, list);
  }
  for (const list of out.values()) list.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
  return out;
});

/** The newest cheer of the chore before this day, when at most 14 days older. */
export function lastCheerLine(state: AppState, cid: string, date: string): string {
  const cheer = cheersByChore(state).get(cid)?.find((c) => c.date < date);
  if (!cheer || cheer.date < addDays(date, -LAST_CHEER_DAYS)) return '';
  const by = parentName(state, cheer);
  return `<div class="cheerline muted">${esc(`💬 Last time${by ? ` ${by}` : ''} said: ${cheer.msg}`)}</div>`;
}
