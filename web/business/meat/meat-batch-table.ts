// The Production page's table of every meat batch.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit';
import { LB_PER_KG, weightUnit } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import { dollars } from '../../shared/money/cents';
import { allBatchEconomics, meatBatches } from './meat-economics';

export function meatBatchTable(state: AppState, today: string): string {
  const units = meatBatches(state);
  if (units.length === 0) return '';
  const figures = allBatchEconomics(state, today);
  const wu = weightUnit(state.farm.units);
  let estimated = false;
  const rows = units.map((unit) => {
    const e = figures.get(unit.uid)!;
    const b = unit.batch!;
    if (e.fcr !== null && e.liveEst) estimated = true;
    const growing = e.done ? '' : ` <small>${esc(`(Growing${b.procDue ? `, due ${shortDate(b.procDue, today)}` : ''})`)}</small>`;
    const perDressed = e.costPerDressedKg === null ? null : wu === 'lb' ? e.costPerDressedKg / LB_PER_KG : e.costPerDressedKg;
    const showProfit = e.income > 0 || e.done;
    const lostPct = e.deadPct === null ? '' : ` (${Math.round(e.deadPct)}%)`;
    return `<tr data-batch-uid="${esc(unit.uid)}"><td>${unit.species === 'rabbit' ? '🐇 ' : '🐔 '}` +
      `<a href="#/animal/${esc(encodeURIComponent(unit.uid))}">${esc(unit.name)}</a>${growing}</td>` +
      `<td>${esc(shortDate(e.start, today))}</td><td>${esc(e.started)}</td><td>${esc(`${e.dead}${lostPct}`)}</td><td>${esc(e.days)}</td>` +
      `<td>${esc(e.fcr === null ? '-' : `${e.fcr.toFixed(2)}${e.liveEst ? '*' : ''}`)}</td>` +
      `<td>${esc(e.costPerBird === null ? '-' : dollars(e.costPerBird))}</td><td>${esc(perDressed === null ? '-' : dollars(perDressed))}</td>` +
      `<td${showProfit && e.profit < 0 ? ' class="bad"' : ''}>${esc(showProfit ? dollars(e.profit) : '-')}</td></tr>`;
  });
  const head = ['Batch', 'Started', 'Head', 'Lost', 'Days', 'Feed conv.', 'Cost a head', `Cost a ${wu} dressed`, 'Profit'];
  return `<section class="card" id="meatBatches"><h3>🍗 Meat batches</h3><div class="hscroll"><table class="tbl"><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead>` +
    `<tbody>${rows.join('')}</tbody></table></div>` +
    (estimated ? '<p class="small muted">* Live weight estimated from the last weigh-in.</p>' : '') +
    `<p class="small muted">${esc('Broilers: Add › Poultry › Meat batch. Rabbits: open a litter › 🍗 Make it a meat batch. Days = the start to the last processing day (Or today).')}</p></section>`;
}
