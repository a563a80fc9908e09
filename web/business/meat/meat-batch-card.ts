// The meat-batch card of a group's page: where the batch stands, its figures, its buttons and its
// processing days.
import { addDays, daysBetween, shortDate } from '../../core/dates';
import { esc } from '../../core/kit';
import { weightUnit, LB_PER_KG } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { dollars } from '../../shared/money/cents';
import { FEED_LEAD_DAYS, batchWeightText, countWord } from './meat-terms';
import type { MeatEconomics } from './meat-economics';

export interface BatchCardContext {
  today: string;
  parent: boolean;
  /** The fix buttons of a stored event. */
  fixes: (eventId: string) => string;
  procEvent: (procId: string) => string | undefined;
}

const plural = (n: number, word: string): string => `${n} ${word}${n === 1 ? '' : 's'}`;

function ageText(days: number): string {
  const w = Math.floor(days / 7);
  const d = days % 7;
  return ` · ${w} weeks old${d ? ` ${d} days` : ''}`;
}

function processingLine(unit: Unit, e: MeatEconomics, ctx: BatchCardContext): string {
  const due = unit.batch!.procDue;
  if (e.now <= 0) return '';
  if (!due) return ctx.parent ? '<p class="muted">🔪 No expected processing date yet - Edit batch.</p>' : '';
  const h = daysBetween(ctx.today, due);
  const date = esc(shortDate(due, ctx.today));
  let text: string;
  if (h === 0) text = '🔪 Processing <b>today</b>';
  else if (h > 0) text = `🔪 Processing due <b>${date}</b> - in ${esc(plural(h, 'day'))}`;
  else text = `🔪 Processing was due ${date} - ${esc(plural(-h, 'day'))} ago`;
  if (e.ageDays !== null) text += esc(` (${Math.floor((e.ageDays + Math.max(0, h)) / 7)} weeks old then)`);
  const tone = h < 0 ? 'bad' : h <= 7 ? 'warn' : 'muted';
  return `<p class="${tone}">${text}</p>`;
}

function orderLine(unit: Unit, today: string): string {
  const b = unit.batch!;
  const parts: string[] = [];
  if (b.ordered) parts.push(esc(`Ordered ${shortDate(b.ordered, today)}`));
  if (b.shipDue && !b.shipped) parts.push(esc(`ships about ${shortDate(b.shipDue, today)}`));
  if (b.shipped) parts.push(esc(`shipped ${shortDate(b.shipped, today)}`));
  const link = (words: string): string => `<a href="${esc(b.trackUrl)}" data-weblink>${esc(words)}</a>`;
  if (b.tracking) parts.push('tracking ' + (b.trackUrl ? link(`${b.tracking} ↗`) : esc(b.tracking)));
  else if (b.trackUrl) parts.push(link('Tracking ↗'));
  return parts.length ? `<p>📦 ${parts.join(' · ')}</p>` : '';
}

function box(value: string, label: string, tone = ''): string {
  return `<div class="stat${tone ? ` ${tone}` : ''}"><b>${esc(value)}</b><span>${esc(label)}</span></div>`;
}

function boxes(state: AppState, unit: Unit, e: MeatEconomics): string {
  const rabbit = unit.species === 'rabbit';
  const wu = weightUnit(state.farm.units);
  const perDressed = e.costPerDressedKg === null ? null : wu === 'lb' ? e.costPerDressedKg / LB_PER_KG : e.costPerDressedKg;
  const out = [box(String(e.started), rabbit ? 'Started' : 'Arrived alive')];
  if (e.doa > 0) out.push(box(String(e.doa), 'Arrived dead'));
  out.push(box(String(e.now), e.done ? 'Left' : 'Now'));
  out.push(box(`${e.dead}${e.deadPct === null ? '' : ` (${e.deadPct.toFixed(1)}%)`}`, 'Lost'));
  if (e.culled > 0) out.push(box(String(e.culled), 'Culled'));
  if (e.processed > 0) out.push(box(String(e.processed), 'Processed'));
  if (e.liveSold > 0) out.push(box(String(e.liveSold), 'Sold live'));
  if (e.freezer !== null && e.freezer > 0) out.push(box(String(e.freezer), `Whole ${countWord(unit.species, 2)} not sold`));
  out.push(box(e.feedAmt > 0 ? `${Math.round(e.feedAmt)} ${e.feedUnit}` : '-', 'Feed'));
  out.push(box(e.fcr === null ? '-' : `${e.fcr.toFixed(2)}${e.liveEst ? ' (Est.)' : ''}`, 'Feed conversion'));
  out.push(box(e.costPerBird === null ? '-' : dollars(e.costPerBird), rabbit ? 'Cost a rabbit' : 'Cost a bird'));
  out.push(box(perDressed === null ? '-' : dollars(perDressed), `Cost a ${wu} dressed`));
  if (e.income > 0 || e.done) out.push(e.profit < 0 ? box(dollars(e.profit), 'Loss so far', 'bad') : box(dollars(e.profit), 'Profit'));
  return `<div class="stats">${out.join('')}</div>`;
}

function buttons(e: MeatEconomics, parent: boolean): string {
  const left = e.now > 0;
  const b = (id: string, words: string): string => `<button type="button" class="btn ghost" data-batch="${id}">${esc(words)}</button>`;
  const list = parent
    ? [left ? b('loss', '☠ Lost') : '', left ? b('proc', '🔪 Processing day') : '', b('sell', '💲 Sell'), b('edit', 'Edit batch')]
    : [left ? b('loss', '☠ Lost') : ''];
  const shown = list.filter(Boolean);
  return shown.length ? `<div class="bar">${shown.join('')}</div>` : '';
}

function feedWords(unit: Unit, e: MeatEconomics): string {
  const b = unit.batch!;
  const amount = `${Math.round(e.feedAmt * 10) / 10} ${e.feedUnit}`;
  let small: string;
  if (e.feedMode === 'ration') small = e.feedAmt > 0 ? amount : 'not in a ration yet (Feed page)';
  else if (e.feedBuys.length > 0 || e.feedAmt > 0) small = amount + (b.leftover > 0 ? `, less ${b.leftover} ${e.feedUnit} left over` : '');
  else small = b.feeds.length > 0 ? 'no purchases yet' : 'no feed ticked (Edit batch)';
  if (e.noPrice) small += " - a feed has no price on the Feed page, so part of it isn't in the cost";
  return `${esc(dollars(e.feedCost))} <small>${esc(small)}</small>`;
}

function explanation(state: AppState, unit: Unit, e: MeatEconomics, today: string): string {
  const wu = weightUnit(state.farm.units);
  const b = unit.batch!;
  const until = e.done ? 'the last processing day' : 'today';
  let text = `Feed conversion = ${e.feedUnit} of feed per ${wu} of live weight. `;
  if (e.feedMode === 'ration') {
    text += 'Feed is this group\'s share of the rations on the Feed page: the amount per head × the head count each day, from ' +
      `${shortDate(e.start, today)} to ${e.done ? 'the last processing day' : 'today'}, at the average price paid for that feed.`;
  } else {
    const names = b.feeds.map((fid) => state.feeds.get(fid)?.name).filter(Boolean).join(', ') || 'its feed';
    text += `Feed is the purchases of ${names} on the Feed page from ${shortDate(addDays(b.arrived, -FEED_LEAD_DAYS), today)} ` +
      `(${FEED_LEAD_DAYS} days before they arrived, for feed bought ahead) to ${until}` + (b.leftover > 0 ? ', less what was left over' : '') +
      '. If others eat the same feed, give these their own feed on the Feed page, or switch to "Its share of a ration" (Edit batch).';
  }
  const counted = e.feedBuys.length
    ? `<p class="small muted">${esc('Counted: ' + e.feedBuys.map((f) => `${shortDate(f.date, today)} ${f.name} ${f.amount} ${f.unit} ${dollars(f.price)}`).join(' · '))}</p>`
    : '';
  return `<p class="small muted">${esc(text)}</p>${counted}`;
}

function numbers(state: AppState, unit: Unit, e: MeatEconomics, today: string): string {
  const rabbit = unit.species === 'rabbit';
  const row = (label: string, html: string, tone = ''): string => `<dt>${esc(label)}</dt><dd${tone ? ` class="${tone}"` : ''}>${html}</dd>`;
  const rows: string[] = [];
  if (!rabbit) rows.push(row('Chicks', esc(dollars(e.chicks))));
  else if (e.chicks !== 0) rows.push(row('Bought in', esc(dollars(e.chicks))));
  rows.push(row('Feed', feedWords(unit, e)));
  rows.push(row('Processing', esc(dollars(e.processing)) + (e.hours > 0 ? ` <small>${esc(`+ ${Math.round(e.hours * 10) / 10} h of your own work (Not in the cost)`)}</small>` : '')));
  if (e.vet !== 0) rows.push(row('Vet / Medicine', esc(dollars(e.vet))));
  if (e.other !== 0) rows.push(row('Other', esc(dollars(e.other))));
  rows.push(row('Cost', `<b>${esc(dollars(e.totalCost))}</b>`));
  const wu = weightUnit(state.farm.units);
  for (const s of e.sales) {
    const per = s.key === 'whole' || s.key === 'rwhole' ? countWord(unit.species, s.qty) : ['live', 'rlive', 'rbreed'].includes(s.key) ? 'head' : wu;
    rows.push(row(s.label, `${esc(dollars(s.amount))} <small>${esc(`${s.qty} ${per}`)}</small>`));
  }
  rows.push(e.profit < 0 ? row('Loss', esc(dollars(e.profit)), 'bad') : row('Profit', esc(dollars(e.profit))));
  rows.push(row('Live weight', esc(batchWeightText(e.liveKg, state.farm.units)) +
    (e.liveEst ? ` <small>${esc('(Estimated from the last weigh-in - weigh them at processing for a true number)')}</small>` : '')));
  rows.push(row('Dressed weight', esc(batchWeightText(e.dressedKg, state.farm.units)) +
    (e.yieldPct !== null ? ` <small>${esc(`${Math.round(e.yieldPct)}% of live`)}</small>` : '')));
  return `<details class="batchnums"><summary>The numbers</summary><dl class="kv">${rows.join('')}</dl>${explanation(state, unit, e, today)}</details>`;
}

function processingDays(state: AppState, unit: Unit, ctx: BatchCardContext): string {
  const procs = unit.batch!.procs;
  if (procs.length === 0) return '';
  const units = state.farm.units;
  const lines = procs.map((p) => {
    const parts = [`${shortDate(p.date, ctx.today)} · ${p.birds} ${countWord(unit.species, p.birds)} ` +
      (p.where === 'processor' ? `at ${p.who || 'a processor'}` : 'on the farm')];
    if (p.liveKg !== null) parts.push(`live ${batchWeightText(p.liveKg, units)}`);
    if (p.dressedKg !== null) parts.push(`dressed ${batchWeightText(p.dressedKg, units)}` + (p.birds > 0 ? ` (${batchWeightText(p.dressedKg / p.birds, units)} each)` : ''));
    if (p.hours !== null) parts.push(`${p.hours} h`);
    if (p.note) parts.push(p.note);
    const eventId = ctx.procEvent(p.id);
    return `<li>${esc(parts.join(' · '))} ${eventId ? ctx.fixes(eventId) : ''}</li>`;
  });
  return `<h4>Processing days</h4><ul class="tl">${lines.join('')}</ul>`;
}

export function meatBatchCardHtml(state: AppState, unit: Unit, e: MeatEconomics, ctx: BatchCardContext): string {
  const b = unit.batch!;
  const small = (e.done ? `done ${shortDate(e.end, ctx.today)}` : `day ${e.days}`) +
    (e.ageDays !== null ? ageText(e.ageDays) : '') + (b.hatchery ? ` · from ${b.hatchery}` : '');
  return `<section class="card batchcard" id="batchCard"><h3>🍗 Meat batch <small>${esc(small)}</small></h3>` +
    processingLine(unit, e, ctx) + orderLine(unit, ctx.today) + boxes(state, unit, e) + buttons(e, ctx.parent) +
    numbers(state, unit, e, ctx.today) + processingDays(state, unit, ctx) + '</section>';
}
