// What the breeding dialogs write: a new breeding (closing her open one as missed), and a
// correction made here or asked of a parent.
import { mayChange } from '../../core/authority/device-authority';
import { addDays, shortDate } from '../../core/dates';
import type { EventData, LogEvent } from '../../core/log/event';
import { refusal, type Refusal } from '../../core/kit/refusal';
import type { NewRecord } from '../../core/log/new-record';
import { openBreeding } from '../../core/queries/breeding';
import { unitName } from '../../core/queries/units';
import { breed, breedEdit, breedMiss } from '../../core/records/breeding/breedings';
import type { AppState } from '../../core/state/app-state';
import { idOf } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';
import type { Breeding } from '../../core/state/types/breeding';
import type { Unit } from '../../core/state/unit-types';
import { gestationFor, speciesPack, type SpeciesPack } from '../species';

export interface BreedingInput {
  sire: string | null;
  date: string;
  method: string;
  note: string;
}

/** The dam's gestation days and why, from her own setting, her breed or the species. */
export function damGestation(dam: Unit, pack: SpeciesPack): { days: number; why: string } {
  return gestationFor({ breed: dam.breed, gestation: dam.gestation as number | string | null }, pack);
}

/** The due date of a breeding of the dam on the date, or null without a pack. */
export function dueDate(dam: Unit, date: string): string | null {
  const pack = speciesPack(dam.species);
  return pack ? addDays(date, damGestation(dam, pack).days) : null;
}

/** One append: her open breeding missed on the new date, then the new breeding. */
export function newBreedingRecords(state: AppState, dam: Unit, input: BreedingInput, bid: string): NewRecord[] {
  const open = openBreeding(state, dam.uid);
  return [
    ...(open ? [breedMiss({ bid: open.bid, date: input.date })] : []),
    breed({ bid, dam: dam.uid, sire: input.sire, date: input.date, method: input.method, note: input.note }),
  ];
}

/** The first `breed` event of each breeding id, built once per state. */
const firstBreedEvents = perState((state) => {
  const index = new Map<string, LogEvent>();
  for (const ev of state.log) {
    if (ev.kind !== 'breed') continue;
    const bid = idOf(ev.data.bid);
    if (bid !== null && !index.has(bid)) index.set(bid, ev);
  }
  return index;
});

export function breedEventOf(state: AppState, bid: string): LogEvent | null {
  return firstBreedEvents(state).get(bid) ?? null;
}

/** A parent must approve unless this is a parent device, or the device that recorded it within 24 hours. */
export function breedingNeedsParent(breeding: Breeding, device: string, parent: boolean, now: number): boolean {
  return !mayChange({ dev: breeding.madeBy, at: breeding.madeAt }, device, parent, now);
}

export type BreedingFix =
  | Refusal
  | { request: { target: LogEvent; data: EventData; label: string } }
  | { records: NewRecord[]; toast: string };

/** What saving the fix dialog does with the typed values. */
export function breedingFix(
  state: AppState, breeding: Breeding, dam: Unit, input: BreedingInput, needsParent: boolean, today: string,
): BreedingFix {
  const birth = breeding.birthId === null ? undefined : state.births.get(breeding.birthId);
  const young = speciesPack(dam.species)?.words.young_plural ?? 'young';
  if (birth && input.date > birth.date) return refusal(`That's after her ${young} were born (${shortDate(birth.date, today)}).`, '#fDate');
  const edit = breedEdit({ bid: breeding.bid, ...input });
  const target = breedEventOf(state, breeding.bid);
  if (needsParent && target) {
    return { request: { target, data: edit.data, label: `breeding ${shortDate(breeding.date, today)} (${unitName(dam)})` } };
  }
  const due = birth ? null : dueDate(dam, input.date);
  return { records: [edit], toast: 'Breeding corrected' + (due ? ` - due ${shortDate(due, today)}` : '') };
}
