// What a parent hears of the children's check-offs made on other devices.
import { localDateOf } from '../../core/dates';
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { localClock12, type Alert } from './alert-texts';

export const RECENT_CHECK_OFF_MS = 12 * 3_600_000;

const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const count = (v: unknown): number => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

export function isRecent(ev: LogEvent, now: number, age: number): boolean {
  const at = Date.parse(ev.at);
  return Number.isFinite(at) && now - at < age;
}

function eggsText(events: readonly LogEvent[], done: LogEvent): string {
  const eggs = events.find((e) => e.kind === 'eggs' && e.at === done.at && e.dev === done.dev
    && e.data.cid === done.data.cid && e.data.date === done.data.date);
  if (!eggs) return '';
  const n = count(eggs.data.count);
  const broken = count(eggs.data.broken);
  return `${n} ${n === 1 ? 'egg' : 'eggs'}${broken > 0 ? ` (${broken} thrown out)` : ''}`;
}

/** One alert per recent check-off of another device whose chore still exists; none when off. */
export function checkOffAlerts(state: AppState, events: readonly LogEvent[], on: boolean, thisDevice: string, now: number): Alert[] {
  if (!on) return [];
  const alerts: Alert[] = [];
  for (const ev of events) {
    if (ev.kind !== 'chore.done' || ev.dev === thisDevice || !isRecent(ev, now, RECENT_CHECK_OFF_MS)) continue;
    const chore = state.chores.get(text(ev.data.cid));
    if (!chore) continue;
    const by = text(ev.data.by);
    const name = by ? state.people.get(by)?.name ?? '' : '';
    const when = text(ev.data.at) || ev.at;
    const ms = Date.parse(when);
    const late = text(ev.data.date) !== '' && text(ev.data.date) < localDateOf(when);
    const body = [eggsText(events, ev), ev.data.photo ? '📷 Photo sent' : '', text(ev.data.note), Number.isFinite(ms) ? localClock12(ms) : '']
      .filter(Boolean)
      .join(' · ');
    alerts.push({ title: `✓ ${name ? `${name}: ` : ''}${chore.title}${late ? ' (Late)' : ''}`, body });
  }
  return alerts;
}
