// The stall card of any animal (#/stallcard/<uid>): a big card for the pen or the show box.
import { weightSummary } from '../../animals';
import { sentenceCase, speciesPack } from '../../animals';
import { speciesLabel } from '../../animals';
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { breedText, defaultUnitName } from '../../core/queries/units';
import { LB_PER_KG } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { stallAge } from './horse-age';
import { missingPage, printBar } from './print-bar';
import { routeHref } from '../../core/shell/location';

function sexWord(unit: Unit): string {
  const words = speciesPack(unit.species)?.words;
  if (unit.sex === 'F') return sentenceCase(words?.female || 'female');
  if (unit.sex === 'M') return sentenceCase(words?.male || 'male');
  if (unit.sex === 'W') return sentenceCase(words?.castrated || 'castrated');
  return '';
}

/** Kilograms in the farm's units, to one decimal. */
function weightText(state: AppState, kg: number): string {
  return state.farm.units === 'metric' ? `${(Math.round(kg * 10) / 10).toFixed(1)} kg` : `${(Math.round(kg * LB_PER_KG * 10) / 10).toFixed(1)} lb`;
}

function rows(state: AppState, unit: Unit, today: string): string {
  const out: [string, string][] = [];
  if (unit.tag) out.push(['Tag / ID', esc(unit.tag)]);
  if (unit.birth) out.push(['Born', `${esc(shortDate(unit.birth, today))} <span class="muted">${esc(stallAge(unit.birth, today))}</span>`]);
  const summary = weightSummary(state, unit.uid);
  const last = summary.points[summary.points.length - 1];
  if (last) out.push(['Weight', `${esc(weightText(state, last.kg))} <span class="muted">on ${esc(shortDate(last.date, today))}</span>`]);
  const gain = summary.overall ?? summary.fromBirth ?? summary.last;
  if (gain !== null) {
    out.push(['Average daily gain', `${esc(weightText(state, gain))} a day` +
      (summary.points.length > 1 ? ` <span class="muted">(${summary.points.length} weigh-ins)</span>` : '')]);
  }
  const owner = unit.owner ? state.people.get(unit.owner) : undefined;
  if (owner?.name) out.push(['Exhibitor', esc(owner.name)]);
  if (owner?.club) out.push(['Club / Chapter', esc(owner.club)]);
  if (state.farm.name) out.push(['Farm', esc(state.farm.name)]);
  return out.map(([label, value]) => `<tr><th>${esc(label)}</th><td>${value}</td></tr>`).join('');
}

export function stallCardMarkup(state: AppState, uid: string, today: string): string {
  const unit = state.units.get(uid);
  if (!unit) return missingPage('Stall card', "That animal isn't in Barnlow.");
  const title = unit.name || unit.tag || defaultUnitName(unit);
  const line = [sentenceCase(speciesLabel(unit.species)), breedText(unit), sexWord(unit)].filter(Boolean).join(' · ');
  return '<section class="hpage">' + printBar(routeHref('animal', uid), `‹ ${title}`) +
    '<p class="muted noprint">Your fair may hand out its own card - this one is for the pen or the show box.</p>' +
    `<div class="card stallcard"><h1>${esc(title)}</h1><p class="big">${esc(line)}</p>` +
    `<table class="tbl"><tbody>${rows(state, unit, today)}</tbody></table></div></section>`;
}
