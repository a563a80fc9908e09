// Withdrawal holds, worked out from the treatments whenever they are needed.
import { addDays } from '../../core/dates';
import { isActive } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import { perStateByKey } from '../../core/state/per-state';
import { NOT_TREATED_UNIT_KINDS } from './checks';
import { clearDates } from './clear-dates';
import { treatedUids, uidsOf, versionsOf } from './versions';
import type { WithdrawalKind } from './withdrawal-values';

export interface WithdrawalHold {
  kind: WithdrawalKind;
  /** The first clear day: the product may be used again on it. */
  until: string;
  product: string;
  tid: string;
}

export interface UnitHold extends WithdrawalHold {
  uid: string;
}

type HoldsByUnit = Map<string, Map<WithdrawalKind, WithdrawalHold>>;

/** Every treated unit's holds running on the date, from one pass over the treatments. */
function holdsOn(state: AppState, date: string): HoldsByUnit {
  const out: HoldsByUnit = new Map();
  for (const t of state.treatments) {
    for (const v of versionsOf(t)) {
      const running = clearDates(v).filter(([, until]) => until > date);
      if (running.length === 0) continue;
      for (const uid of new Set(uidsOf(v))) {
        let holds = out.get(uid);
        if (!holds) {
          holds = new Map();
          out.set(uid, holds);
        }
        for (const [kind, until] of running) {
          const kept = holds.get(kind);
          if (!kept || until > kept.until) holds.set(kind, { kind, until, product: asText(v.product), tid: t.tid });
        }
      }
    }
  }
  return out;
}

/** Per state, the holds of every unit by date asked for; only a treatment (or a new version of one) changes them. */
const holdsByDate = perStateByKey(holdsOn, { changedBy: ['treat'] });

/**
 * The animal's holds still running on the date, one per kind (the longest
 * over every treatment and every earlier version), in order of first mention.
 */
export function activeWithdrawals(state: AppState, uid: string, date: string): WithdrawalHold[] {
  return [...(holdsByDate(state, date).get(uid)?.values() ?? [])];
}

export interface WithdrawalsToday {
  on: UnitHold[];
  clearToday: UnitHold[];
}

/** The holds of active treated animals running on the date, and those that end on it; kept per state and date. */
export const withdrawalsToday: (state: AppState, date: string) => WithdrawalsToday =
  perStateByKey(workOutToday, { unchangedBy: NOT_TREATED_UNIT_KINDS });

function workOutToday(state: AppState, date: string): WithdrawalsToday {
  const on: UnitHold[] = [];
  const clearToday: UnitHold[] = [];
  const yesterday = addDays(date, -1);
  for (const uid of treatedUids(state.treatments)) {
    const unit = state.units.get(uid);
    if (!unit || !isActive(unit)) continue;
    for (const hold of activeWithdrawals(state, uid, date)) on.push({ ...hold, uid });
    for (const hold of activeWithdrawals(state, uid, yesterday)) if (hold.until === date) clearToday.push({ ...hold, uid });
  }
  on.sort((a, b) => (a.until < b.until ? -1 : a.until > b.until ? 1 : 0));
  return { on, clearToday };
}
