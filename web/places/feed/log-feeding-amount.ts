// "Log a feeding": the amount in one of the feed's measures, counted on the scoop grid for the
// feed's own measure or typed with quick numbers for the others, and what it comes to.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import type { Feed } from '../../core/state/types/feed';
import { numText } from '../numbers';
import { feedNow, typedAmount, type FeedingDialog } from './log-feeding-dialog';
import { feedMeasures, measureOf, measureText } from './measures';
import { scoopGrid } from './scoop-grid';

const QUICK: Record<string, number[]> = { unit: [1, 2, 5, 10, 25, 50], bag: [0.5, 1, 2, 3, 4] };

function measureLabel(feed: Feed, key: string): string {
  const [k, name, weight] = measureOf(feed, key);
  return k === 'unit' ? name : `${name} (${numText(weight)} ${feed.unit})`;
}

const amountField = (d: FeedingDialog): HTMLInputElement => $<HTMLInputElement>('#lfAmt', d.box)!;

/** "= 3 scoops of Layer ration" under the amount. */
function drawEq(d: FeedingDialog): void {
  const feed = feedNow(d);
  const n = typedAmount(d);
  $('#lfEq', d.box)!.textContent = feed && n > 0 ? `= ${measureText(feed, n, d.key)} of ${feed.name}` : '';
}

/** Sets the amount as picked, and what it comes to. */
function pickAmount(d: FeedingDialog, value: string): void {
  amountField(d).value = value;
  drawEq(d);
}

function drawGrid(d: FeedingDialog, gridEl: HTMLElement): void {
  const n = typedAmount(d);
  const tag = d.chore ? (d.usual.from === 'ration' ? 'ration' : d.usual.from ? 'usual' : '') : '';
  d.grid = scoopGrid(gridEl, {
    usual: d.usual.n,
    tag,
    value: Number.isInteger(n) ? n : null,
    onPick: (picked) => pickAmount(d, picked === null ? '' : String(picked)),
  });
}

function drawQuick(d: FeedingDialog, quick: HTMLElement): void {
  quick.innerHTML = (QUICK[d.key] ?? []).map((q) => `<button type="button" class="mini" data-q="${q}">${esc(numText(q))}</button>`).join('');
  for (const b of quick.querySelectorAll<HTMLButtonElement>('[data-q]')) {
    b.addEventListener('click', () => pickAmount(d, b.dataset.q ?? ''));
  }
}

/** The measures of the feed picked (the one chosen kept when the feed has it), with its grid or quick numbers. */
export function drawMeasure(d: FeedingDialog): void {
  const feed = feedNow(d);
  const measures = feed ? feedMeasures(feed) : [];
  if (feed && !measures.some((m) => m[0] === d.key)) d.key = measures[0]![0];
  $<HTMLSelectElement>('#lfM', d.box)!.innerHTML = measures
    .map(([k]) => `<option value="${k}"${k === d.key ? ' selected' : ''}>${esc(measureLabel(feed!, k))}</option>`)
    .join('');
  const gridEl = $('#lfGrid', d.box)!;
  const quick = $('#lfQuick', d.box)!;
  gridEl.innerHTML = '';
  quick.innerHTML = '';
  d.grid = null;
  if (feed && d.key === 'per') drawGrid(d, gridEl);
  else if (feed) drawQuick(d, quick);
  drawEq(d);
}

/** Wires the measure list and the amount box. */
export function wireAmount(d: FeedingDialog): void {
  $('#lfM', d.box)?.addEventListener('change', (e) => {
    d.key = (e.currentTarget as HTMLSelectElement).value;
    drawMeasure(d);
  });
  amountField(d).addEventListener('input', () => {
    const n = typedAmount(d);
    if (d.grid && Number.isInteger(n)) d.grid.set(n);
    drawEq(d);
  });
}
