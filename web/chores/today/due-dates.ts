// The bred animals' due dates and the eggs in the incubator, for the Today boards.
import { addDays, daysBetween, isDate } from '../../core/dates';
import { openBreeding } from '../../core/queries/breeding';
import { isActive, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { gestationFor, incubationFor, speciesPack } from '../../animals';

export interface DueDateRow {
  uid: string;
  name: string;
  species: string;
  bred: string;
  due: string;
  /** Days from today to the due day; below 0 when over. */
  days: number;
}

/** Open breedings of active dams of a known species, with their due days, soonest first. */
export function dueDates(state: AppState, today: string): DueDateRow[] {
  const rows: DueDateRow[] = [];
  for (const dam of state.units.values()) {
    if (!isActive(dam)) continue;
    const pack = speciesPack(dam.species);
    const b = pack ? openBreeding(state, dam.uid) : null;
    if (!pack || !b || !isDate(b.date)) continue;
    const due = addDays(b.date, gestationFor({ breed: dam.breed, gestation: dam.gestation as number | string | null }, pack).days);
    rows.push({ uid: dam.uid, name: unitName(dam), species: pack.label, bred: b.date, due, days: daysBetween(today, due) });
  }
  return rows.sort((a, b) => (a.due < b.due ? -1 : a.due > b.due ? 1 : 0));
}

export interface IncubatingRow {
  uid: string;
  name: string;
  count: number;
  /** The kind of egg in lower case ("chicken", "coturnix"). */
  kind: string;
  day: number;
  days: number;
  /** The lockdown day's date while it is still ahead, else null. */
  lockdown: string | null;
  hatch: string;
}

/** Active egg sets with a set date and an incubation record, by hatch date. */
export function incubating(state: AppState, today: string): IncubatingRow[] {
  const rows: IncubatingRow[] = [];
  for (const unit of state.units.values()) {
    if (unit.kind !== 'eggs' || !isActive(unit) || !isDate(unit.birth)) continue;
    const pack = speciesPack(unit.species);
    const inc = pack ? incubationFor(pack, unit.subtype) : null;
    if (!inc) continue;
    const day = daysBetween(unit.birth, today);
    const lockdown = inc.lockdown !== null && day < inc.lockdown ? addDays(unit.birth, inc.lockdown) : null;
    rows.push({
      uid: unit.uid, name: unitName(unit), count: Math.max(0, Number(unit.count) || 0), kind: (unit.subtype || unit.species).toLowerCase(),
      day, days: inc.days, lockdown, hatch: addDays(unit.birth, inc.days),
    });
  }
  return rows.sort((a, b) => (a.hatch < b.hatch ? -1 : a.hatch > b.hatch ? 1 : 0));
}
