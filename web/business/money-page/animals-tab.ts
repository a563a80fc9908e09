// The animals and groups tab: what each one cost, brought in and made.
import { statusLabel } from '../../animals';
import { esc } from '../../core/kit/escape';
import { LB_PER_KG } from '../../core/queries/weight-units';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { dollars } from '../../shared/money/cents';
import type { AnimalRow } from './animal-rows';
import { moneySpeciesLabel } from './page-filter';

const NONE =
  'No costs on any animal or group yet. Costs add up from the price paid, its share of the feed (From its ration on the Feed page and what you paid for the feed), treatments with a cost, and money entries tied to it.';
const NOTE =
  'Feed is each one\'s share from its ration × the average price you paid for that feed (An estimate). Costs run from when it was bought or born to today, or to the day it was sold.';

const cell = (v: number): string => `<td>${v === 0 ? '' : esc(dollars(v))}</td>`;

function feedCell(row: AnimalRow, feedUnit: string): string {
  const c = row.costs;
  if (c.feed !== 0) return cell(c.feed);
  if (c.feedAmt !== 0) return `<td>${esc(`${Math.round(c.feedAmt)} ${feedUnit}, no price`)}</td>`;
  return '<td></td>';
}

function animalRow(state: AppState, row: AnimalRow, feedUnit: string, metric: boolean): string {
  const { unit, costs: c } = row;
  const owner = unit.owner ? state.people.get(unit.owner)?.name : undefined;
  const small = moneySpeciesLabel(unit.species) + (unit.status !== 'active' ? ` · ${statusLabel(unit.status)}` : '') + (owner ? ` · ${owner}` : '');
  const sold = c.sale === 0 ? '<td></td>'
    : `<td>${esc(dollars(c.sale))}${c.income > c.sale ? `<br><small>${esc(`+ ${dollars(c.income - c.sale)} other`)}</small>` : ''}</td>`;
  const profit = c.profit === null ? '<td></td>' : `<td class="${c.profit < 0 ? 'bad' : 'good'}">${esc(dollars(c.profit))}</td>`;
  const perGain = c.costPerKgGain === null ? '' : dollars(metric ? c.costPerKgGain : c.costPerKgGain / LB_PER_KG);
  return `<tr class="mrow" tabindex="0" data-muid="${esc(unit.uid)}"><td>${esc(unitName(unit))}<br><small class="muted">${esc(small)}</small></td>` +
    `${cell(c.purchase)}${feedCell(row, feedUnit)}${cell(c.vet)}${cell(c.other)}<td><b>${esc(dollars(c.total))}</b></td>` +
    `<td>${c.head > 1 ? esc(dollars(c.perHead)) : ''}</td>${sold}${profit}<td>${esc(perGain)}</td></tr>`;
}

export function animalCostsTab(state: AppState, rows: readonly AnimalRow[]): string {
  if (rows.length === 0) return `<section class="card"><p>${esc(NONE)}</p></section>`;
  const metric = state.farm.units === 'metric';
  const feedUnit = [...state.feeds.values()][0]?.unit || 'lb';
  const head = ['Animal / Group', 'Bought', 'Feed', 'Vet', 'Other', 'Total', 'Per head', 'Sold for', 'Profit', `Cost / ${metric ? 'kg' : 'lb'} gain`];
  return `<section class="card"><div class="hscroll"><table class="tbl"><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead><tbody>` +
    rows.map((r) => animalRow(state, r, feedUnit, metric)).join('') + `</tbody></table></div><p class="muted">${esc(NOTE)}</p></section>`;
}
