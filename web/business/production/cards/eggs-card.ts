// The eggs card of a laying bird or flock: this week, the last 30 days, the lay rate and the latest days.
import { daysBetween, shortDate } from '../../../core/dates';
import { esc } from '../../../core/kit';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { eggsByDay, nthLatestDate } from '../by-day';
import { layRate } from '../entry-reads';
import { latest, productionIndex, unitRecordIndex } from '../production-index';
import { countCell, dayTable } from './day-table';

function maleLine(state: AppState, uid: string, today: string): string {
  const list = unitRecordIndex(state).dated.get(uid) ?? [];
  const lastIn = latest(list.filter((r) => r.type === 'male_in'), 1)[0];
  const lastOut = latest(list.filter((r) => r.type === 'male_out'), 1)[0];
  const parts = [lastIn ? `Male in ${shortDate(lastIn.date, today)}` : '', lastOut ? `out ${shortDate(lastOut.date, today)}` : ''].filter(Boolean);
  return parts.length ? `<p class="muted">${esc(parts.join(' · '))}</p>` : '';
}

export function eggsCard(state: AppState, unit: Unit, today: string): string {
  const records = productionIndex(state).eggsOf(unit.uid);
  if (records.length === 0) {
    if (unit.batch !== undefined) return '';
    return '<section class="card eggscard"><h3>Eggs</h3><p>Tap <b>Eggs collected</b> each day (Or whenever you count) to see the lay rate.</p></section>';
  }
  let week = 0;
  let month = 0;
  for (let i = records.length - 1; i >= 0; i -= 1) {
    const r = records[i]!;
    const ago = daysBetween(r.date, today);
    if (ago >= 30) break;
    if (ago < 0) continue;
    month += r.count;
    if (ago < 7) week += r.count;
  }
  const birds = Number(unit.count);
  const rate = Number.isFinite(birds) && birds > 0 ? ` · about ${layRate(week, 7, birds)}% lay rate (${birds} birds)` : '';
  const from = nthLatestDate(records, 7) ?? today;
  const rows = eggsByDay(state, from, '9999-12-31', unit.uid).reverse().map((d) => ({
    date: d.date, am: countCell(d.am), pm: countCell(d.pm), other: countCell(d.other), total: countCell(d.total),
    after: d.broken > 0 ? ` ${esc(`(${d.broken} thrown out)`)}` : '',
  }));
  return '<section class="card eggscard"><h3>Eggs</h3>' +
    `<p>${esc(`${week} this week · ${month} last 30 days${rate}`)}</p>${maleLine(state, unit.uid, today)}${dayTable(rows, today)}</section>`;
}
