// The "Growth (Average daily gain)" card of the animal page: project gain, the recent and overall
// gains, the weight chart with its target, the project dates, the target weight and the litter rank.
import { shortDate, usDate } from '../../core/dates';
import { dIn } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries/units';
import { toDisplayWeight, weightUnit } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { rankByGain, targetWeightDate, weightSummary, type WeightSummary } from '../growth';
import { showWeight } from '../growth-text';
import { litterOf } from './litter';
import { weightChart } from './weight-chart';

/** The stored target in kilograms, or null. */
export function targetOf(unit: Unit): number | null {
  const t = unit.target;
  return typeof t === 'number' && Number.isFinite(t) && t > 0 ? t : null;
}

const tile = (label: string, value: string): string =>
  `<div class="gtile"><small>${esc(label)}</small><b>${esc(value)}</b></div>`;

function projectPart(unit: Unit, g: WeightSummary, state: AppState): string {
  const units = state.farm.units;
  const p = g.project;
  if (!p) {
    return unit.projStart
      ? `<p class="muted">${esc(`Project ADG shows once there's a weigh-in on or after ${usDate(unit.projStart)} and a later weight.`)}</p>`
      : '';
  }
  const weighOut = p.to !== null && p.end.date >= p.to;
  return '<div class="gtiles proj">' +
    tile(`Project ADG (${usDate(p.start.date)} to ${usDate(p.end.date)})`, showWeight(p.adg, true, units)) +
    tile(`Gained in the project (${p.days} days)`, showWeight(p.gain, false, units)) +
    tile('Start weigh-in', showWeight(p.start.kg, false, units)) +
    tile(weighOut ? 'End weigh-out' : 'Latest weight', showWeight(p.end.kg, false, units)) + '</div>';
}

function gainTiles(g: WeightSummary, state: AppState): string {
  const units = state.farm.units;
  const recent = g.d30 !== null ? tile('ADG last ~30 days', showWeight(g.d30, true, units)) : tile('ADG overall', showWeight(g.overall, true, units));
  return '<div class="gtiles">' + recent +
    tile(`Since first weight (${g.days} days)`, showWeight(g.overall, true, units)) +
    tile('Since the weight before', showWeight(g.last, true, units)) +
    tile('Gained', showWeight(g.points.length > 1 ? g.gain : null, false, units)) + '</div>';
}

function targetPart(unit: Unit, g: WeightSummary, state: AppState, today: string): string {
  const units = state.farm.units;
  const target = targetOf(unit);
  const value = target === null ? '' : String(Math.round(toDisplayWeight(target, units) * 10) / 10);
  const date = target === null ? null : targetWeightDate(g, target);
  let line: string;
  if (target === null) line = 'Set a target to see when it should get there.';
  else if (date) line = `Should reach it about <b>${esc(shortDate(date, today))}</b> at this rate.`;
  else line = 'Not gaining - No date.';
  if (target === null || !date) line = esc(line);
  return `<label class="gfield">Target weight (${weightUnit(units)})` +
    `<input type="text" id="gTarget" inputmode="decimal" placeholder="E.g. market / Show weight" value="${esc(value)}"></label>` +
    `<p class="muted" id="gTargetLine">${line}</p>`;
}

function rankPart(state: AppState, unit: Unit): string {
  const litter = litterOf(state, unit);
  if (litter.length < 2) return '';
  const ranked = rankByGain(state, litter);
  const place = ranked.findIndex((r) => r.uid === unit.uid) + 1;
  const names = ranked.map((r) => `${unitName(state.units.get(r.uid))} ${showWeight(r.adg, true, state.farm.units)}`);
  return `<p class="grank">Rank in its litter: <b>${place} of ${ranked.length}</b> (${esc(names.join(' · '))})</p>`;
}

/** The card, "" when the animal has no weight. */
export function growthCard(state: AppState, unit: Unit, today: string): string {
  const g = weightSummary(state, unit.uid);
  if (g.points.length === 0) return '';
  return '<section class="card growth"><h3>Growth (Average daily gain)</h3>' +
    projectPart(unit, g, state) + gainTiles(g, state) +
    weightChart(g.points, targetOf(unit), state.farm.units, today) +
    '<div class="gdates">' +
    `<label class="gfield">4-H / FFA project start (Weigh-in)${dIn('gStart', unit.projStart)}</label>` +
    `<label class="gfield">Project end (Fair / Show / Sale)${dIn('gEnd', unit.projEnd)}</label></div>` +
    targetPart(unit, g, state, today) + rankPart(state, unit) + '</section>';
}
