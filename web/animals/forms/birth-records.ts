// What the birth dialog writes: the birth with its young (each a record of its own, or one litter
// group), a weight for each young weighed, and the tag counter the young's tags used.
import { daysBetween, isDate, shortDate } from '../../core/dates';
import type { EventData } from '../../core/log/event';
import { refusal, type Refusal } from '../../core/kit/refusal';
import type { NewRecord } from '../../core/log/new-record';
import { weighing } from '../../core/records/animals/counts-and-entries';
import { birth, birthEdit } from '../../core/records/breeding/births';
import { parseWeight } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Birth, Breeding } from '../../core/state/types/breeding';
import type { Unit } from '../../core/state/unit-types';
import { sentenceCase, speciesPack } from '../species';
import { nextTag, tagInUse, tagNumber } from '../tags';
import { youngBreed } from './young-breed';

/** At most this many young get a row (and a record) of their own. */
export const MAX_YOUNG_ROWS = 20;

export const NEST_CHOICES: ReadonlyArray<readonly [string, string]> = [
  ['good', 'Good'], ['fair', 'Fair'], ['poor', 'Poor'], ['none (kindled on wire)', 'None (Kindled on wire)'],
];

export interface YoungRow {
  name: string;
  sex: 'F' | 'M' | 'U';
  tag: string;
  weight: string;
}

export interface BirthInput {
  date: string;
  alive: number;
  dead: number;
  /** The male chosen when she has no open breeding. */
  sire: string | null;
  note: string;
  /** Rabbits: the peanuts and the nest; else empty. */
  extra: EventData;
  /** The young's rows while "its own record" is ticked, else null. */
  rows: YoungRow[] | null;
}

export type BirthSave = { alert: string } | { records: NewRecord[]; toast: string };

/** The days from her open breeding to the date when fewer than the pack's minimum, else null. */
export function shortGestation(dam: Unit, open: Breeding | null, date: string): { days: number; min: number } | null {
  const pack = speciesPack(dam.species);
  if (!pack || !open) return null;
  const days = daysBetween(open.date, date);
  const min = pack.reproduction.gestation_days.min;
  return days < min ? { days, min } : null;
}

/** The first tag of the rows (or already carried by an animal of the species) that is taken. */
function takenTag(state: AppState, species: string, rows: readonly YoungRow[]): string | null {
  const earlier = new Map<string, string>();
  for (const [i, row] of rows.entries()) {
    const tag = row.tag.trim();
    if (!tag) continue;
    const name = tagInUse(state, species, tag) ?? earlier.get(tag.toLowerCase());
    if (name !== undefined && name !== null) return `Tag ${tag} is already used by ${name}`;
    earlier.set(tag.toLowerCase(), row.name.trim() || `young #${i + 1}`);
  }
  return null;
}

/** The birth's records, or the alert that keeps the dialog open. */
export function birthRecords(
  state: AppState, dam: Unit, open: Breeding | null, input: BirthInput, newId: () => string, today: string,
): BirthSave {
  const pack = speciesPack(dam.species);
  const sireUid = open ? open.sire : input.sire;
  const sire = sireUid === null ? null : state.units.get(sireUid) ?? null;
  const breed = youngBreed(dam, sire) ?? {};
  const base = {
    birthId: newId(), bid: open?.bid ?? null, species: dam.species, dam: dam.uid, sire: sireUid, date: input.date,
    alive: input.alive, dead: input.dead, extra: input.extra, note: input.note,
  };
  const verb = pack?.words.birth_verb ?? 'born';
  const toast = `${sentenceCase(verb)}: ${input.alive} alive`;
  if (input.rows === null) {
    const damName = dam.name || dam.tag || 'Litter';
    const group = input.alive > 0
      ? { group: { uid: newId(), name: `${damName} ${shortDate(input.date, today)}`, count: input.alive, purpose: dam.purpose, ...breed } }
      : {};
    return { records: [birth({ ...base, ...group })], toast };
  }
  const rows = input.rows.slice(0, MAX_YOUNG_ROWS);
  const taken = takenTag(state, dam.species, rows);
  if (taken) return { alert: taken };
  const weights: Array<number | null> = [];
  for (const row of rows) {
    const typed = row.weight.trim();
    const kg = typed === '' ? null : parseWeight(typed, state.farm.units);
    if (typed !== '' && kg === null) return { alert: 'Type a weight, like 5.2 or 12 oz.' };
    weights.push(kg);
  }
  const purpose = asText(dam.purpose).trim().toLowerCase() === 'dairy' ? 'dairy' : '';
  const kids = rows.map((row) => ({ uid: newId(), name: row.name.trim(), sex: row.sex, tag: row.tag.trim(), purpose, ...breed }));
  const proposal = nextTag(state, dam.species, input.date);
  const numbers = kids.flatMap((kid) => {
    const n = kid.tag ? tagNumber(kid.tag, proposal) : null;
    return n === null ? [] : [n];
  });
  const seq = proposal
    ? { seqKey: proposal.seqKey, ...(numbers.length > 0 ? { seqUsed: Math.max(...numbers) } : {}) }
    : {};
  const records: NewRecord[] = [birth({ ...base, kids, ...seq })];
  for (const [i, kid] of kids.entries()) {
    const kg = weights[i];
    if (kg !== null && kg !== undefined) records.push(weighing({ uid: kid.uid, date: input.date, kg, note: 'birth weight' }));
  }
  return { records, toast };
}

export interface BirthFixInput {
  date: string;
  alive: number;
  dead: number;
  note: string;
  /** Rabbits only. */
  extra?: EventData;
}

export type BirthFix = Refusal | { records: NewRecord[]; toast: string };

/** What saving the birth's fix dialog does: refuse a date before her breeding, else the correction. */
export function birthFix(state: AppState, record: Birth, input: BirthFixInput, today: string): BirthFix {
  const bred = record.bid === null ? undefined : state.breedings.get(record.bid);
  if (bred && isDate(bred.date) && input.date < bred.date) {
    return refusal(`That's before she was bred (${shortDate(bred.date, today)}).`, '#fDate');
  }
  return { records: [birthEdit({ birthId: record.birthId, ...input })], toast: 'Birth record corrected' };
}
