// Adding a missing sire or dam to a pedigree: an animal already recorded, or a new outside animal
// typed from the breeder's papers.
import { refuse } from '../../core/kit/refusal';
import { isDate, parseDate } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { dIn } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { errorText } from '../../core/error-text';
import type { NewRecord } from '../../core/log/new-record';
import { unitName } from '../../core/queries/units';
import { breedCustom } from '../../core/records/animals/counts-and-entries';
import { unitAdd, unitEdit } from '../../core/records/animals/unit-records';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { breedPicker } from '../breed-picker/breed-picker';
import { readBreedPicker, wireBreedPicker } from '../breed-picker/wire-breed-picker';
import { speciesPack } from '../species';
import { mayEditUnitFields } from '../unit-edit-guard';

export type Side = 'sire' | 'dam';

export interface AncestorServices {
  state: () => AppState;
  append: (...records: NewRecord[]) => Promise<void>;
  newId: () => string;
}

/** Records that may stand in the place: not removed, same species, the needed sex, not the child; by name, else tag. */
export function ancestorChoices(state: AppState, child: Unit, side: Side): Unit[] {
  const sex = side === 'sire' ? 'M' : 'F';
  const key = (u: Unit): string => (u.name || u.tag).toLowerCase();
  return [...state.units.values()]
    .filter((u) => !u.removedAt && u.species === child.species && u.sex === sex && u.uid !== child.uid)
    .sort((a, b) => key(a).localeCompare(key(b)));
}

const field = (label: string, id: string, placeholder = ''): string =>
  `<label>${esc(label)}<input type="text" id="${id}"${placeholder ? ` placeholder="${esc(placeholder)}"` : ''}></label>`;

function formBody(state: AppState, child: Unit, side: Side): string {
  const words = speciesPack(child.species)?.words;
  const sexWord = (side === 'sire' ? words?.male : words?.female) || side;
  const options = ancestorChoices(state, child, side).map((u) =>
    `<option value="${esc(u.uid)}">${esc(unitName(u) + (u.status === 'reference' ? ' (Outside animal)' : ''))}</option>`);
  return `<label>Already in Barnlow<select id="aaPick"><option value="">- No, type a new one below -</option>${options.join('')}</select></label>` +
    `<div id="aaNew"><h4>${esc(`New outside ${sexWord} (From the papers)`)}</h4>` +
    field('Name', 'aaName') + field('Ear # / Tag / Tattoo', 'aaTag') +
    breedPicker({ species: child.species }, state.farm.customBreeds) +
    field('Colour / Variety', 'aaColor') + field('Weight (As on the papers)', 'aaWt', 'E.g. 9 lb 4 oz') +
    field('Registration #', 'aaReg') + field('GC # / Certificate', 'aaGc') +
    `<label>Born${dIn('aaBorn', null)}</label>` + field('Legs / Wins / Notes', 'aaLegs') +
    field('Breeder (From the papers)', 'aaBreeder', 'E.g. Hill Top Rabbitry') + '</div>';
}

const text = (box: HTMLElement, id: string): string => ($<HTMLInputElement>(`#${id}`, box)?.value ?? '').trim();

/** The records of a new outside ancestor linked to the child, or the alert to show. */
function newAncestorRecords(box: HTMLElement, state: AppState, child: Unit, side: Side, uid: string): NewRecord[] | string {
  const name = text(box, 'aaName');
  const tag = text(box, 'aaTag');
  if (!name && !tag) return 'Type a name or ear number (Or pick one already in Barnlow).';
  const bornTyped = text(box, 'aaBorn');
  const born = bornTyped ? parseDate(bornTyped) : '';
  if (bornTyped && !isDate(born)) return 'Type the date like 03/01/2024.';
  let breed;
  try {
    breed = readBreedPicker(box, state.farm.customBreeds);
  } catch (err) {
    return errorText(err);
  }
  const papersWt = text(box, 'aaWt');
  const records: NewRecord[] = (breed?.newBreeds ?? []).map((n) => breedCustom({ species: child.species, name: n }));
  records.push(unitAdd({
    uid, kind: 'animal', species: child.species, status: 'reference', sex: side === 'sire' ? 'M' : 'F',
    name, tag, breed: breed?.breed ?? '', breedMix: breed?.breedMix ?? null, color: text(box, 'aaColor'),
    regNo: text(box, 'aaReg'), gcNo: text(box, 'aaGc'), legs: text(box, 'aaLegs'),
    ...(papersWt ? { papersWt } : {}), breeder: text(box, 'aaBreeder'), birth: born || null,
  }));
  records.push(unitEdit({ uid: child.uid, fields: { [side]: uid } }));
  return records;
}

export function addAncestorForm(child: Unit, side: Side, services: AncestorServices): void {
  const state = services.state();
  const title = `${side === 'sire' ? 'Sire' : 'Dam'} of ${unitName(child)}`;
  const box = modal(title, formBody(state, child, side), async (form) => {
    const now = services.state();
    if (!mayEditUnitFields(now)) return false;
    const picked = $<HTMLSelectElement>('#aaPick', form)?.value ?? '';
    if (picked) {
      await services.append(unitEdit({ uid: child.uid, fields: { [side]: picked } }));
      toast('Added to the pedigree');
      return true;
    }
    const records = newAncestorRecords(form, now, child, side, services.newId());
    if (typeof records === 'string') {
      return refuse(form, records);
    }
    await services.append(...records);
    toast(`${text(form, 'aaName') || text(form, 'aaTag')} added - Tap it to add its parents.`);
    return true;
  });
  wireBreedPicker(box, state.farm.customBreeds);
  const pick = $<HTMLSelectElement>('#aaPick', box);
  const fresh = $('#aaNew', box);
  pick?.addEventListener('change', () => {
    if (fresh) fresh.hidden = pick.value !== '';
  });
}
