// The Details card: label and value rows in a fixed order, and the status line under them.
import { ageText, daysBetween, isDate, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { litterIntervalText } from '../../core/queries/breeding';
import { breedText, unitName } from '../../core/queries/units';
import { weightsOf } from '../../core/queries/weights';
import type { AppState } from '../../core/state/app-state';
import { asText, readNumber } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { eggKindLabel } from '../egg-kinds';
import { bearsLiveYoung, sentenceCase, speciesPack, statusLabel } from '../species';
import { sexLabel } from '../unit-words';
import { slotHtml } from './slots';

/** A row's value: plain text (escaped here), or markup a card of another subsystem made. */
export type DetailRow = [label: string, value: string] | { html: string };

const RABBIT_MARKET = 'Has been 3.5-5.5 lb (YSSS) / 3-5.5 lb at 8-12 weeks (open class) - check this year\'s rules.';
const LB_PER_KG = 2.20462;

/** The animal's own rebreed days (0 is its own), or null. */
export function ownNumber(value: unknown): number | null {
  if (value === null || value === undefined || (typeof value === 'string' && value.trim() === '')) return null;
  return readNumber(value);
}

function marketWeight(state: AppState, unit: Unit, today: string): string {
  const last = weightsOf(state, unit.uid).at(-1);
  if (!last) return RABBIT_MARKET;
  const lb = Math.round(last.kg * LB_PER_KG * 10) / 10;
  const where = lb < 3 ? ' - under' : lb > 5.5 ? ' - over' : ' - inside that';
  return `${RABBIT_MARKET} Last weighed ${lb} lb (${shortDate(last.date, today)})${where}.`;
}

function bornRow(unit: Unit, today: string): DetailRow {
  const label = unit.kind === 'eggs' ? 'Set on' : unit.kind === 'colony' ? 'Started' : 'Born';
  if (!isDate(unit.birth)) return [label, '-'];
  let text = shortDate(unit.birth, today) + (unit.birthEst ? ' (About)' : '');
  if (unit.kind !== 'eggs') text += ` · ${ageText(unit.birth, today)}`;
  return [label, text];
}

/** The rows, in the card's order. */
export function detailRows(state: AppState, unit: Unit, today: string, parentMode: boolean): DetailRow[] {
  const pack = speciesPack(unit.species);
  const eggs = unit.kind === 'eggs';
  const colony = unit.kind === 'colony';
  const animal = unit.kind === 'animal';
  const rows: DetailRow[] = [['Species', pack?.label ?? unit.species]];
  if (animal) rows.push(['Sex', sexLabel(unit, pack)]);
  if (unit.kind === 'group' || eggs) rows.push([eggs ? 'Eggs in' : 'Head count', String(readNumber(unit.count) ?? 0)]);
  if (unit.subtype) {
    rows.push([colony ? 'Started from' : 'Kind', unit.species === 'poultry' ? eggKindLabel(unit.subtype) : sentenceCase(unit.subtype)]);
  }
  if (!eggs) rows.push([colony ? 'Race' : 'Breed', breedText(unit)]);
  rows.push(bornRow(unit, today));
  if (unit.species === 'rabbit' && animal) {
    rows.push(['Left ear (tattoo)', unit.tag], ['Right ear (registration)', unit.tag2]);
  } else if (!eggs && !colony) {
    rows.push(['Tag / Tattoo / Band', unit.tag]);
  }
  if (!eggs) rows.push(['Purpose', sentenceCase(unit.purpose)]);
  if (unit.species === 'rabbit' && !eggs && asText(unit.purpose).toLowerCase() === 'meat') {
    rows.push(['Market weight', marketWeight(state, unit, today)]);
  }
  rows.push(['Location', unit.location]);
  if (unit.moves && unit.moves.length > 0) {
    rows.push(['Moves', unit.moves.slice(-4).reverse().map((m) => `${shortDate(m.date, today)}: ${m.to || '(none)'}`).join(' · ')]);
  }
  const source = typeof unit.source === 'string' ? state.units.get(unit.source) : undefined;
  if (source) rows.push(['Eggs from', unitName(source)]);
  const female = unit.sex === 'F';
  if (female && pack && (pack.reproduction.rebreed_schedules_days_after_kindling?.length ?? 0) > 0) {
    const own = ownNumber(unit.rebreedDays);
    const days = own ?? readNumber(state.farm.rebreedDays) ?? 35;
    rows.push(['Rebreed schedule', `${days} days after ${pack.words.birth}` + (own === null ? ' (Farm default)' : '')]);
  }
  const gestation = readNumber(unit.gestation);
  if (gestation !== null && gestation > 0) rows.push(['Gestation (Own setting)', `${gestation} days`]);
  if (female && bearsLiveYoung(pack)) {
    const text = litterIntervalText(state, unit);
    if (text) rows.push(['Her gestations', text]);
  }
  const papers: Array<[string, string]> = [
    ['Colour / Variety', unit.color], ['Registration #', unit.regNo], ['Breeder', unit.breeder],
    ['GC # / Certificate', unit.gcNo], ['Legs / Wins', unit.legs],
  ];
  for (const [label, value] of papers) if (asText(value)) rows.push([label, asText(value)]);
  const trim = slotHtml('trimRow', unit);
  if (trim) rows.push({ html: trim });
  if (asText(unit.papersWt)) rows.push(['Weight on the papers', asText(unit.papersWt)]);
  if (isDate(unit.acquired)) {
    rows.push(['Bought / Came to the farm', `${shortDate(unit.acquired, today)} · ${daysBetween(unit.acquired, today)} days ago`]);
  }
  if (asText(unit.ownDoc)) rows.push(['Proof of ownership', asText(unit.ownDoc)]);
  const tags = (unit.tagHistory ?? []).map((t) => t.tag);
  if (tags.length > 1) rows.push(['Earlier tags', tags.filter((t) => t !== unit.tag).join(', ')]);
  if (parentMode) {
    const cost = slotHtml('costRows', unit);
    if (cost) rows.push({ html: cost });
  }
  return rows;
}

/** The muted line under the rows of a record that is not active; "" for an active one. */
export function statusLine(unit: Unit, today: string): string {
  if (unit.status === 'active') return '';
  const parts = [statusLabel(unit.status)];
  if (isDate(unit.statusDate)) parts.push(shortDate(unit.statusDate, today));
  let text = parts.join(' ');
  if (unit.statusReason) text += ` · ${unit.statusReason.replace(/_/g, ' ')}`;
  if (unit.statusNote) text += ` · ${unit.statusNote}`;
  return text;
}

export function detailsCard(state: AppState, unit: Unit, today: string, parentMode: boolean): string {
  const rows = detailRows(state, unit, today, parentMode).map((row) =>
    Array.isArray(row) ? `<dt>${esc(row[0])}</dt><dd>${esc(row[1] || '-')}</dd>` : row.html);
  const status = statusLine(unit, today);
  return `<section class="card"><h3>Details</h3><dl class="adetails">${rows.join('')}</dl>` +
    (status ? `<p class="muted">${esc(status)}</p>` : '') + '</section>';
}
