// Heads of a unit and the ration total of a feed.
import { isActive } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Ration } from '../../core/state/types/feed';
import type { Unit } from '../../core/state/unit-types';

/** A group or a set of eggs counts its head count, anything else one. */
export function headOf(unit: Unit): number {
  return unit.kind === 'group' || unit.kind === 'eggs' ? Number(unit.count) || 0 : 1;
}

export interface RationTotal {
  total: number;
  heads: number;
}

/** One ration's amount a day and heads, leaving out the animals in `except`. */
export function rationTotalOf(state: AppState, ration: Ration, except?: ReadonlySet<string>): RationTotal {
  let total = 0;
  let heads = 0;
  for (const uid of ration.uids) {
    if (except?.has(uid)) continue;
    const unit = state.units.get(uid);
    if (!unit || !isActive(unit)) continue;
    const head = headOf(unit);
    total += ration.perHead * head;
    heads += head;
  }
  return { total, heads };
}

/** The active rations of a feed, a day, leaving out the animals in `except`. */
export function rationPerDay(state: AppState, fid: string, except?: ReadonlySet<string>): RationTotal {
  const sum: RationTotal = { total: 0, heads: 0 };
  for (const ration of state.rations.values()) {
    if (!ration.active || ration.fid !== fid) continue;
    const part = rationTotalOf(state, ration, except);
    sum.total += part.total;
    sum.heads += part.heads;
  }
  return sum;
}
