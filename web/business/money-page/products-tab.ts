// The products tab: what each product sold for, what it cost and what each one made.
import { sentenceCase } from '../../animals';
import { esc } from '../../core/kit/escape';
import { dollars } from '../../shared/money/cents';
import type { ProductRow } from '../money/product-report';

const NONE =
  'No product sales yet. When you sell eggs, milk, honey, meat or fiber, add it as income and type how many (E.g. 6 dozen) - Barnlow works out the price you got and what each one cost you.';
const NOTE =
  'Cost each = everything spent on that species this period (Feed, vet, supplies tied to it) ÷ what was produced (Eggs from the egg log) or, if nothing is logged, what was sold.';

const one = (v: number): string => (Math.round(v * 10) / 10).toString();

function productRow(p: ProductRow): string {
  const made = p.price !== null && p.costPer !== null ? p.price - p.costPer : null;
  const sold = p.soldBy.length > 0 ? p.soldBy.map((s) => `${one(s.qty)} ${s.per}`).join(' · ') : p.sold === 0 ? '' : `${one(p.sold)} ${p.per}`;
  return `<tr><td>${esc(sentenceCase(p.cat))}</td><td>${esc(sold)}</td>` +
    `<td>${esc(dollars(p.income))}</td><td>${p.price === null ? '' : esc(`${dollars(p.price)} / ${p.per}`)}</td>` +
    `<td>${p.produced === null ? '' : esc(`${one(p.produced)} ${p.per}`)}</td><td>${esc(dollars(p.cost))}</td>` +
    `<td>${p.costPer === null ? '' : esc(`${dollars(p.costPer)} / ${p.per}`)}</td>` +
    `<td class="${made !== null && made < 0 ? 'bad' : ''}">${made === null ? '' : esc(dollars(made))}</td></tr>`;
}

export function productsTab(rows: readonly ProductRow[]): string {
  if (rows.length === 0) return `<section class="card"><p>${esc(NONE)}</p></section>`;
  const head = ['Product', 'Sold', 'Income', 'Price you got', 'Produced', 'Costs', 'Cost each', 'Made each'];
  return `<section class="card"><div class="hscroll"><table class="tbl"><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead><tbody>` +
    rows.map(productRow).join('') + `</tbody></table></div><p class="muted">${esc(NOTE)}</p></section>`;
}
