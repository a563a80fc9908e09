// Animal rows to unit records, with a weighing and a note where the row gives them. Rows may name
// each other (by tag or name) as dam and sire, so every row gets its id before any is checked.
import type { AppState } from '../../core/state/app-state';
import type { NewRecord } from '../../core/log/new-record';
import { unitAdd } from '../../core/records/animals/unit-records';
import { unitNote, weighing } from '../../core/records/animals/counts-and-entries';
import { PURPOSES } from '../../animals';
import { isYesWord, SEX_WORDS } from './import-columns';
import { speciesFromWord, weightToKg, type SpeciesWord } from './import-words';
import { dateCell, leadingWhole, sameName, type CheckedRow, type RowCells } from './checked-row';

interface AnimalRow {
  uid: string;
  cell: RowCells;
  species: SpeciesWord | null;
}

function purposeOf(cell: string): string {
  const text = cell.toLowerCase();
  if (text === '') return '';
  const found = PURPOSES.find((purpose) => purpose === text || purpose.startsWith(text));
  if (found) return found;
  return /4h|4-h|ffa/.test(text) ? '4-H / FFA' : 'other';
}

function kindOf(cell: string, species: string): 'group' | 'colony' | 'animal' {
  const text = cell.toLowerCase();
  if (/group|flock|litter|herd|pen/.test(text)) return 'group';
  if (/hive|colony/.test(text) || species === 'bee') return 'colony';
  return 'animal';
}

/** Who answers to a name or tag, per species: row or unit ids, each once per key. */
type NameIndex = Map<string, Set<string>>;

function addName(index: NameIndex, species: string, text: string, id: string): void {
  const key = `${species}\u0000${text.trim().toLowerCase()}`;
  if (text.trim() === '') return;
  const ids = index.get(key) ?? new Set<string>();
  ids.add(id);
  index.set(key, ids);
}

/** The one animal a Dam or Sire cell names, in the file or on the farm; a warning otherwise. */
function parentOf(
  role: 'Dam' | 'Sire', text: string, species: string, names: NameIndex, self: AnimalRow, warns: string[],
): string {
  if (text === '' || species === '') return '';
  const found = [...(names.get(`${species}\u0000${text.toLowerCase()}`) ?? [])].filter((id) => id !== self.uid);
  if (found.length > 1) {
    warns.push(`${role} "${text}": More than one animal has that name / tag - Left blank.`);
    return '';
  }
  if (found.length === 0) warns.push(`${role} "${text}" isn't in the file or in Barnlow - Left blank (Add it on the pedigree later).`);
  return found[0] ?? '';
}

function defaultName(kind: string, species: string, position: number): string {
  if (kind === 'colony') return `Hive ${position}`;
  if (kind === 'group') return species === 'poultry' ? 'Flock' : 'Group';
  return '';
}

export interface AnimalCheck {
  row: CheckedRow;
  records: NewRecord[];
}

export function checkAnimals(state: AppState, cells: readonly RowCells[], today: string, newId: () => string): AnimalCheck[] {
  const rows: AnimalRow[] = cells.map((cell) => ({ uid: newId(), cell, species: speciesFromWord(cell('species')) }));
  const tagsSeen = new Set<string>();
  const farmTags = new Set(
    [...state.units.values()]
      .filter((unit) => !unit.removedAt && unit.status === 'active' && unit.tag !== '')
      .map((unit) => `${unit.species}\u0000${unit.tag.trim().toLowerCase()}`),
  );
  const people = [...state.people.values()];
  const names: NameIndex = new Map();
  for (const row of rows) {
    if (!row.species) continue;
    addName(names, row.species.species, row.cell('tagtattoo'), row.uid);
    addName(names, row.species.species, row.cell('name'), row.uid);
  }
  for (const unit of state.units.values()) {
    if (unit.removedAt) continue;
    addName(names, unit.species, unit.tag, unit.uid);
    addName(names, unit.species, unit.name, unit.uid);
  }
  return rows.map((self, index) => {
    const { cell, species: found, uid } = self;
    const errs: string[] = [];
    const warns: string[] = [];
    const name = cell('name');
    const tag = cell('tagtattoo');
    const label = (tag !== '' && tag !== name ? [name, `(${tag})`].filter((part) => part !== '').join(' ') : name) || '(No name)';
    const speciesText = cell('species');
    if (speciesText === '') errs.push('Species is empty.');
    else if (!found) errs.push(`Species: "${speciesText}" - Not one Barnlow knows.`);
    const species = found?.species ?? '';
    const kind = kindOf(cell('type'), species);
    if (name === '' && tag === '') errs.push('Name or Tag is needed.');
    if (species !== '' && tag !== '') {
      const key = `${species}\u0000${tag.toLowerCase()}`;
      if (tagsSeen.has(key)) errs.push(`Tag ${tag} is in the file twice.`);
      else if (farmTags.has(key)) errs.push(`Tag ${tag} is already in Barnlow.`);
      tagsSeen.add(key);
    }
    const sexText = cell('sex');
    let sex = sexText === '' ? 'U' : SEX_WORDS.get(sexText.toLowerCase());
    if (!sex) errs.push(`Sex: "${sexText}" - Use F, M or Wether.`);
    if (kind !== 'animal') sex = 'U';
    const birth = dateCell(cell('born'), 'Born', today, errs);
    const acquired = dateCell(cell('boughtcametothefarm'), 'Bought', today, errs);
    const weightDate = dateCell(cell('weightdate'), 'Weight date', today, errs);
    const projStart = dateCell(cell('projectstart'), 'Project start', today, errs);
    const projEnd = dateCell(cell('projectend'), 'Project end', today, errs);
    const weightText = cell('weight');
    const weight = Number(weightText.replace(/[^0-9.]/g, ''));
    const hasWeight = weightText !== '' && Number.isFinite(weight) && weight > 0;
    if (weightText !== '' && !hasWeight) errs.push(`Weight: "${weightText}" isn't a number.`);
    const headCount = leadingWhole(cell('headcount'));
    if (kind === 'group' && (headCount === null || headCount < 0)) warns.push('Head count is empty - Set to 0.');
    const dam = parentOf('Dam', cell('dam'), species, names, self, warns);
    const sire = parentOf('Sire', cell('sire'), species, names, self, warns);
    const ownerText = cell('whoseproject');
    const owner = ownerText === '' ? undefined : people.find((person) => sameName(person.name, ownerText));
    if (ownerText !== '' && !owner) warns.push(`Whose project: ${ownerText} isn't in People - Left blank.`);
    const row: CheckedRow = { n: index + 2, label, errs, warns };
    if (errs.length > 0 || !found) return { row, records: [] };
    const records: NewRecord[] = [unitAdd({
      uid, kind, species, subtype: found.subtype, name: name || defaultName(kind, species, index + 1), tag, sex,
      breed: cell('breed'), birth, birthEst: isYesWord(cell('borndateisaguess')), purpose: purposeOf(cell('purpose')),
      location: cell('location'), dam, sire, color: cell('colourvariety'), regNo: cell('registration#'), acquired,
      ...(kind === 'group' ? { count: Math.max(0, headCount ?? 0) } : {}), projStart, projEnd, owner: owner?.pid ?? '',
    })];
    if (hasWeight) {
      const kg = Math.round(weightToKg(weight, cell('weightunit'), state.farm.units) * 1000) / 1000;
      records.push(weighing({ uid, date: weightDate || today, kg, note: 'Imported' }));
    }
    if (cell('notes') !== '') records.push(unitNote({ uid, date: today, text: cell('notes') }));
    return { row, records };
  });
}
