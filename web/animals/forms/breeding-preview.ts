// What the breeding dialogs show while the user types: the due date, her breed's normal range,
// her own past gestations, the nest box or kidding pen, and the inbreeding of the young.
import { addDays, isDate, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { averageLitterInterval, litterIntervalText } from '../../core/queries/breeding';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { coiClass, coiPercent } from '../pedigree/coi-words';
import { pairingInbreeding } from '../pedigree/inbreeding';
import { breedGestationRange, speciesPack, type SpeciesPack } from '../species';
import { damGestation } from './breeding-records';

/** Milestones shown in the preview: the pack's milestone id and the words before its date. */
const PREPARATION_MILESTONES: ReadonlyArray<[string, string]> = [
  ['rb_nest_box_in', 'Nest box in'],
  ['gt_kidding_pen', 'Kidding pen'],
];

function inbreedingLine(state: AppState, dam: Unit, sireUid: string, pack: SpeciesPack): string {
  const result = pairingInbreeding(state, sireUid, dam.uid);
  if (!(result.coi > 0)) return 'No shared ancestors in Barnlow (0% inbreeding)';
  const shared = result.common.map((uid) => unitName(state.units.get(uid))).join(', ');
  const high = coiClass(result.coi) === 2;
  const text = `Inbreeding of the ${esc(pack.words.young_plural)}: <b>${esc(coiPercent(result.coi))}</b> (Shared: ${esc(shared)})` +
    (high ? esc(" - That's high") : '');
  return high ? `<span class="bad">${text}</span>` : text;
}

/** The preview's lines as markup, joined by line breaks; "" while the date is not a date. */
export function breedingPreview(state: AppState, dam: Unit, sireUid: string | null, date: string, today: string): string {
  const pack = speciesPack(dam.species);
  if (!pack || !isDate(date)) return '';
  const gestation = damGestation(dam, pack);
  const due = addDays(date, gestation.days);
  const lines = [`Due <b>${esc(shortDate(due, today))}</b> (${esc(gestation.why)})`];
  const range = breedGestationRange({ breed: dam.breed }, pack);
  if (range) {
    const [min, max] = range;
    lines.push(esc(`Normal for her breed: day ${min}-${max} (${shortDate(addDays(date, min), today)} - ${shortDate(addDays(date, max), today)})`));
  }
  const past = litterIntervalText(state, dam);
  if (past) {
    const average = averageLitterInterval(state, dam);
    lines.push(esc(`Her past gestations: ${past}`) + (average !== null && average !== gestation.days
      ? ` → by her own average: <b>${esc(shortDate(addDays(date, average), today))}</b>` : ''));
  }
  for (const [id, words] of PREPARATION_MILESTONES) {
    const milestone = pack.milestones.find((m) => m.id === id);
    if (milestone) lines.push(`${esc(words)} <b>${esc(shortDate(addDays(due, milestone.offset), today))}</b>`);
  }
  if (sireUid) lines.push(inbreedingLine(state, dam, sireUid, pack));
  return lines.join('<br>');
}
