// The kids' home's eggs and milk of the day and of this week.
import { addDays } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { eggsOnDay, milkOnDay, milkText } from '../../core/queries/chore-counts';
import { hasEggs } from '../home/cards/production-charts';

function weekDates(today: string): string[] {
  const out: string[] = [];
  for (let d = weekStart(today); d <= today; d = addDays(d, 1)) out.push(d);
  return out;
}

export function kidEggsCard(state: AppState, today: string): string {
  if (!hasEggs(state)) return '';
  const day = eggsOnDay(state, today);
  const week = weekDates(today).reduce((n, d) => n + eggsOnDay(state, d).total, 0);
  const parts = day.am || day.pm ? `Morning ${day.am} + Evening ${day.pm}${day.other ? ` + ${day.other} other` : ''} · ` : '';
  return `<div class="card kideggs"><h3>🥚 Eggs</h3><p><b>${esc(`${day.total} today`)}</b></p>` +
    `<p class="muted">${esc(`${parts}This week ${week} · ${Math.round((week / 12) * 10) / 10} dozen`)}</p></div>`;
}

export function kidMilkCard(state: AppState, today: string): string {
  if (state.milk.length === 0) return '';
  const day = milkOnDay(state, today);
  const week = weekDates(today).reduce((n, d) => n + milkOnDay(state, d).lb, 0);
  const parts = day.am || day.pm ? `Morning ${milkText(state, day.am)} + Evening ${milkText(state, day.pm)} · ` : '';
  return `<div class="card kidmilk"><h3>🥛 Milk</h3><p><b>${esc(`${milkText(state, day.lb)} today`)}</b></p>` +
    `<p class="muted">${esc(`${parts}This week ${milkText(state, week)}`)}</p></div>`;
}

/** The person's activity hours since 1 January of the date's year, to 0.1. */
export function hoursThisYear(state: AppState, pid: string, today: string): number {
  const from = `${today.slice(0, 4)}-01-01`;
  let hours = 0;
  for (const a of state.activities.values()) if (a.pid === pid && a.date >= from && a.date <= today) hours += a.hours;
  return Math.round(hours * 10) / 10;
}

/** Milliseconds until 5 seconds after the local time "HH:MM" of today, kept within 1 s and 2,147,000,000 ms. */
export function refreshDelay(today: string, next: string, now: number): number {
  const [y, m, d] = today.split('-').map(Number);
  const [h, min] = next.split(':').map(Number);
  const at = new Date(y!, m! - 1, d!, h!, min!, 0, 0).getTime() + 5000;
  return Math.min(2_147_000_000, Math.max(1000, at - now));
}
