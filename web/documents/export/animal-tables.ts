// Animals with their health entries and notes, breedings, births and weights.
import { roundMoney } from '../../shared/money/cents';
import type { AppState } from '../../core/state/app-state';
import { asText, isRecord } from '../../core/state/event-data';
import { HEADERS } from './headers';
import { joined, keyValues, type ExportNames } from './names';
import type { Table } from './table';

const SIDES: Readonly<Record<string, string>> = { dam: 'dam side', sire: 'sire side' };

function breedMixText(mix: readonly unknown[] | null): string {
  if (!mix) return '';
  return joined(mix.filter(isRecord).map((part) => `${asText(part.breed)} (${SIDES[asText(part.side)] ?? '?'})`));
}

/** animals.csv, health.csv and notes.csv, from one pass over the units. */
export function unitTables(state: AppState, names: ExportNames): { animals: Table; health: Table; notes: Table } {
  const animals: Table = [[...HEADERS.animals]];
  const health: Table = [[...HEADERS.health]];
  const notes: Table = [[...HEADERS.notes]];
  for (const u of state.units.values()) {
    animals.push([
      u.uid, u.species, u.kind, u.name, u.tag, u.sex, u.breed, breedMixText(u.breedMix), u.subtype, u.birth,
      u.birthEst ? 'yes' : '', u.count, names.unit(u.sire), names.unit(u.dam), u.purpose, u.location, u.status, u.statusDate,
      u.statusReason, u.statusNote, names.photo(u.photo), names.photo(u.idPhoto), u.color, u.regNo, u.gcNo, u.legs,
      u.target ?? '', u.removedAt ? 'yes' : '',
    ]);
    const name = names.unit(u.uid);
    for (const h of u.health) health.push([name, h.date, h.kind, h.text, joined(h.photos.map(names.photo))]);
    for (const n of u.notes) notes.push([name, n.date, n.text]);
  }
  return { animals, health, notes };
}

export function breedingTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.breedings]];
  for (const b of state.breedings.values()) {
    const checks = joined(b.checks.map((c) => `${asText(c.date)} ${asText(c.method)} ${asText(c.result)}`));
    rows.push([b.bid, names.unit(b.dam), names.unit(b.sire), b.date, b.method, b.outcome, b.outcomeDate, checks, b.note]);
  }
  return rows;
}

export function birthTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.births]];
  for (const b of state.births.values()) {
    const young = [...b.kids, ...(b.group ? [b.group] : [])].map(names.unit).filter((n) => n !== '');
    rows.push([
      b.birthId, names.unit(b.dam), names.unit(b.sire), b.date, b.alive, b.dead, keyValues(b.extra, false), joined(young), b.note,
    ]);
  }
  return rows;
}

export function weightTable(
  state: AppState,
  names: ExportNames,
  toDisplayWeight: (kg: number) => number,
  unitWord: string,
): Table {
  const [animal, date, ...rest] = HEADERS.weights;
  const rows: Table = [[animal, date, `weight_${unitWord}`, ...rest]];
  for (const w of state.weights) {
    rows.push([names.unit(w.uid), w.date, roundMoney(toDisplayWeight(w.kg)), w.sample || '', w.note]);
  }
  return rows;
}
