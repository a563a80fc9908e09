// Reading the animal form: its checks in order, then the record fields it fills. Pure over the
// values as typed; `formValues` collects them from the page.
import { COUNT, typedOrNull } from '../../shared/typed-number';
import { isDate, parseDate } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { breedCustom } from '../../core/records/animals/counts-and-entries';
import type { NewRecord } from '../../core/log/new-record';
import type { CustomBreeds } from '../species';
import { breedChoice, type BreedValues } from '../breed-picker/breed-choice';
import { breedPickerValues } from '../breed-picker/wire-breed-picker';

/** The typed value of every field in the form, by element id (a tick box reads "1" or ""). */
export type FieldValues = Readonly<Record<string, string>>;

export interface FormValues {
  fields: FieldValues;
  breed: BreedValues | null;
}

export type FormRead = { fields: Record<string, unknown>; first: NewRecord[] } | { alert: string; field: string | null };

const TEXT_FIELDS: ReadonlyArray<[string, string]> = [['fName', 'name'], ['fTag', 'tag'], ['fTag2', 'tag2'], ['fLoc', 'location']];
const PAPER_FIELDS: ReadonlyArray<[string, string]> = [
  ['fCol', 'color'], ['fReg', 'regNo'], ['fGc', 'gcNo'], ['fLegs', 'legs'], ['fPW', 'papersWt'], ['fBrd', 'breeder'],
];
const SEXES: ReadonlySet<string> = new Set(['F', 'M', 'W', 'U']);

const bad = (typed: string | undefined): boolean => typed !== undefined && typed.trim() !== '' && parseDate(typed) === '';
const dateOrNull = (typed: string | undefined): string | null => (typed ? parseDate(typed) || null : null);
const WHOLE = /^\d+$/;

/** The fields and the records to write first, or the first alert of the checks. */
export function readValues(values: FormValues, today: string, custom: CustomBreeds | null | undefined): FormRead {
  const v = values.fields;
  const has = (id: string): boolean => Object.hasOwn(v, id);
  if (bad(v.fBirth)) return { alert: 'Type the date like 10/25/2026 (Or tap 📅).', field: '#fBirth' };
  const rebreed = (v.fRebreed ?? '').trim();
  if (rebreed !== '' && !(WHOLE.test(rebreed) && Number(rebreed) <= 365)) {
    return { alert: 'Rebreed days: a number from 0 to 365 (Or blank for the farm default).', field: '#fRebreed' };
  }
  const badDate = ['fPS', 'fPE', 'fAcq'].find((id) => bad(v[id]));
  if (badDate) return { alert: 'Type the date like 03/01/2026.', field: `#${badDate}` };
  let breed;
  try {
    breed = values.breed ? breedChoice(values.breed, custom) : null;
  } catch (err) {
    return { alert: err instanceof Error ? err.message : String(err), field: '#fBreedNew' };
  }
  const birth = dateOrNull(v.fBirth);
  if (birth !== null && isDate(birth) && birth > today) return { alert: 'That date is in the future.', field: '#fBirth' };

  const fields: Record<string, unknown> = {};
  for (const [id, key] of TEXT_FIELDS) if (has(id)) fields[key] = (v[id] ?? '').trim();
  if (has('fSex')) fields.sex = SEXES.has(v.fSex ?? '') ? v.fSex : 'U';
  if (has('fSub')) fields.subtype = v.fSub;
  if (has('fBirth')) fields.birth = birth;
  if (has('fEst')) fields.birthEst = v.fEst === '1';
  if (has('fPurpose')) fields.purpose = (v.fPurpose ?? '').toLowerCase();
  if (has('fDam')) fields.dam = v.fDam || null;
  if (has('fSireU')) fields.sire = v.fSireU || null;
  if (has('fCount')) {
    fields.count = typedOrNull(v.fCount, COUNT) ?? 0;
  }
  if (has('fRebreed')) fields.rebreedDays = rebreed === '' ? null : Number(rebreed);
  if (has('fGest')) {
    const g = (v.fGest ?? '').trim();
    fields.gestation = WHOLE.test(g) && Number(g) > 0 ? Number(g) : null;
  }
  if (has('fCol')) for (const [id, key] of PAPER_FIELDS) if (has(id)) fields[key] = v[id] ?? '';
  if (has('fPS')) {
    fields.projStart = dateOrNull(v.fPS);
    fields.projEnd = dateOrNull(v.fPE);
  }
  if (has('fAcq')) {
    fields.acquired = dateOrNull(v.fAcq);
    fields.ownDoc = (v.fOwn ?? '').trim();
  }
  if (has('fOwner')) fields.owner = v.fOwner || null;
  const first: NewRecord[] = [];
  if (breed && values.breed) {
    fields.breed = breed.breed;
    fields.breedMix = breed.breedMix;
    for (const name of breed.newBreeds) first.push(breedCustom({ species: values.breed.species, name }));
  }
  return { fields, first };
}

/** The values of the form under root, as typed. */
export function formValues(root: ParentNode): FormValues {
  const fields: Record<string, string> = {};
  const form = $('.aform', root) ?? root;
  for (const el of $$<HTMLInputElement | HTMLSelectElement>('input[id], select[id]', form)) {
    if (el.closest('.breedbox') || el.id === 'fPaid') continue;
    fields[el.id] = el instanceof HTMLInputElement && el.type === 'checkbox' ? (el.checked ? '1' : '') : el.value;
  }
  return { fields, breed: breedPickerValues(form) };
}

/** The typed price paid, or null without the field. */
export function typedPrice(root: ParentNode): string | null {
  return $<HTMLInputElement>('#fPaid', root)?.value ?? null;
}
