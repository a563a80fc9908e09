// The lines of "Needs attention" that belong to no other page: the restore waiting, the records
// stamped ahead of the clock, and the feed measures that look wrong.
import { localDateOf } from '../../../core/dates';
import { esc } from '../../../core/kit/escape';
import { service } from '../../../core/shell/service-registry';
import type { AppState } from '../../../core/state/app-state';
import { scoopCheck } from '../../../places';
import { localTime } from '../../checkoff/when';

const AHEAD_MS = 5 * 60_000;

export function restoreWaitingLine(parent: boolean, kids: boolean): string {
  const hold = service('restoreHold')?.();
  if (!parent || kids || !hold || hold.n <= 0) return '';
  const one = hold.n === 1;
  return `<p class="warnline"><b>📦 A restore is waiting</b> <a href="#/settings/backup">${esc(
    `${hold.n} restored record${one ? '' : 's'} ${one ? 'is' : 'are'} on this device only and sync is paused - Settings › Backup: Keep or Undo`)}</a></p>`;
}

/** The records of this device stamped more than 5 minutes after now, walking back from the log's end. */
export function recordsAhead(state: AppState, device: string, now: number): { n: number; last: string | null } {
  let n = 0;
  let last: string | null = null;
  for (let i = state.log.length - 1; i >= 0; i -= 1) {
    const event = state.log[i]!;
    const t = Date.parse(event.at);
    if (!(t - now > AHEAD_MS)) break;
    if (event.dev !== device) continue;
    if (last === null) last = event.at;
    n += 1;
  }
  return { n, last };
}

export function wrongDateLine(state: AppState, device: string, now: number, kids: boolean): string {
  if (kids) return '';
  const { n, last } = recordsAhead(state, device, now);
  if (n === 0 || !last) return '';
  const one = n === 1;
  return `<p class="warnline"><b>🕒 This device's date was wrong for a while</b> ${esc(
    `${n} record${one ? '' : 's'} from it ${one ? 'is' : 'are'} stamped ahead of time (up to ${localDateOf(last)} ${localTime(last)})` +
    ' and count as the newest until then. Nothing is lost, and Barnlow\'s clock is right again.')}</p>`;
}

export function feedMeasureLine(state: AppState, parent: boolean): string {
  if (!parent) return '';
  const asks: string[] = [];
  for (const feed of state.feeds.values()) {
    if (!feed.active || !feed.per) continue;
    const check = scoopCheck(state, feed.fid);
    if (check.state !== 'ask' || check.suggest === null) continue;
    asks.push(`${feed.name}: one ${feed.per.name} looks like ${check.suggest} ${feed.unit}, not ${feed.per.size}`);
  }
  if (asks.length === 0) return '';
  return `<p class="warnline"><b>🌾 Feed measure</b> ${esc(asks.join(' · '))} <a href="#/feed">Use it or keep yours</a></p>`;
}
