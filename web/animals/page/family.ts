// The Family card: the dam, the sire and the first offspring, as links.
import { esc } from '../../core/kit/escape';
import { offspringOf } from '../../core/queries/breeding';
import { defaultUnitName, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { routeHref } from '../../core/shell/location';
import { bearsLiveYoung, speciesPack } from '../species';

export const OFFSPRING_SHOWN = 12;

function link(uid: string, text: string): string {
  return `<a href="${esc(routeHref('animal', uid))}">${esc(text)}</a>`;
}

function parentLink(state: AppState, uid: string | null): string {
  const unit = uid === null ? undefined : state.units.get(uid);
  return unit ? link(unit.uid, unitName(unit)) : '-';
}

/** The card is shown for a species that bears live young, or an animal with parents or young. */
export function showsFamily(state: AppState, unit: Unit): boolean {
  return bearsLiveYoung(speciesPack(unit.species)) || unit.dam !== null || unit.sire !== null ||
    offspringOf(state, unit.uid).length > 0;
}

export function familyCard(state: AppState, unit: Unit): string {
  const young = offspringOf(state, unit.uid);
  const shown = young.slice(0, OFFSPRING_SHOWN).map((u) => link(u.uid, u.name || u.tag || defaultUnitName(u)));
  const more = young.length > OFFSPRING_SHOWN ? esc(` +${young.length - OFFSPRING_SHOWN} more`) : '';
  return '<section class="card"><h3>Family</h3><dl>' +
    `<dt>Dam</dt><dd>${parentLink(state, unit.dam)}</dd><dt>Sire</dt><dd>${parentLink(state, unit.sire)}</dd>` +
    `<dt>Offspring</dt><dd class="kids">${shown.length > 0 ? shown.join(', ') + more : '-'}</dd></dl></section>`;
}
