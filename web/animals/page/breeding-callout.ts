// The call-out of a female's open breeding: the sire, the due date and her own average.
import { addDays, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { averageLitterInterval, openBreeding } from '../../core/queries/breeding';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { routeHref } from '../../core/shell/location';
import { gestationFor, speciesPack } from '../species';

export function breedingCallout(state: AppState, unit: Unit, today: string): string {
  if (unit.sex !== 'F') return '';
  const b = openBreeding(state, unit.uid);
  const pack = speciesPack(unit.species);
  if (!b || !pack) return '';
  const sire = b.sire === null ? undefined : state.units.get(b.sire);
  const sireText = sire
    ? `<a href="${esc(routeHref('animal', sire.uid))}">${esc(unitName(sire))}</a>`
    : esc('an unknown / Outside male');
  const gestation = gestationFor({ breed: unit.breed, gestation: unit.gestation as number | string | null }, pack);
  const average = averageLitterInterval(state, unit);
  return '<div class="callout" id="aBred">' +
    `Bred to ${sireText} on ${esc(shortDate(b.date, today))} · due <b>${esc(shortDate(addDays(b.date, gestation.days), today))}</b>` +
    ` (${esc(gestation.why)})` +
    (average !== null ? esc(` · by her own average (${average} d): ${shortDate(addDays(b.date, average), today)}`) : '') +
    '<div class="cbtns"><button type="button" class="btn ghost" id="aMiss">Missed / Not pregnant</button>' +
    `<button type="button" class="btn ghost" id="aBEdit" title="${esc(`Correct the date, ${pack.words.male}, how or note`)}">✏️ Fix</button></div></div>`;
}
