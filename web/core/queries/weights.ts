// An animal's weights and dated records.
import { daysBetween } from '../dates';
import type { AppState } from '../state/app-state';
import { perState } from '../state/per-state';

/** Kinds that never add or change a weight entry. */
const NOT_WEIGHT_KINDS: readonly string[] = [
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'chore.undo', 'eggs', 'milk', 'feed.log', 'feed.bag',
  'feed.buy', 'feed.count', 'note', 'money.set', 'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'device.set',
];
import type { WeightEntry } from '../state/types/animals';
import type { DatedRecord } from '../state/types/production';

const byDate = (a: WeightEntry, b: WeightEntry): number => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0);

/** Every unit's weights in order of date, entries of one day in replay order; `seen` of the state's list. */
interface WeightIndex {
  byUnit: Map<string, WeightEntry[]>;
  seen: number;
}

/** Places a weight after every entry of its unit dated on or before it, as the stable sort does. */
function fileWeight(byUnit: Map<string, WeightEntry[]>, w: WeightEntry): void {
  const list = byUnit.get(w.uid);
  if (!list) {
    byUnit.set(w.uid, [w]);
    return;
  }
  let at = list.length;
  while (at > 0 && byDate(list[at - 1]!, w) > 0) at--;
  list.splice(at, 0, w);
}

/** Built once per state; a saved weight joins it in place. */
const weightsByUnit = perState(
  (state): WeightIndex => {
    const byUnit = new Map<string, WeightEntry[]>();
    for (const w of state.weights) {
      const list = byUnit.get(w.uid);
      if (list) list.push(w);
      else byUnit.set(w.uid, [w]);
    }
    for (const list of byUnit.values()) list.sort(byDate);
    return { byUnit, seen: state.weights.length };
  },
  {
    unchangedBy: NOT_WEIGHT_KINDS,
    // Weights are only ever added at the end of the list; any other kind builds it afresh.
    extend: (index, state, added) => {
      if (added.some((ev) => ev.kind !== 'weight') || state.weights.length < index.seen) return false;
      for (let i = index.seen; i < state.weights.length; i++) fileWeight(index.byUnit, state.weights[i]!);
      index.seen = state.weights.length;
      return true;
    },
  },
);

/** The unit's weight entries in order of date (entries of one day in replay order, the later one last). */
export function weightsOf(state: AppState, uid: string): WeightEntry[] {
  return [...(weightsByUnit(state).byUnit.get(uid) ?? [])];
}

/** Kilograms a day between the last two weights; null with fewer than two or both on one day. */
export function lastDailyGain(state: AppState, uid: string): number | null {
  const list = weightsOf(state, uid);
  const last = list[list.length - 1];
  const previous = list[list.length - 2];
  if (!last || !previous) return null;
  const days = daysBetween(previous.date, last.date);
  return days === 0 ? null : (last.kg - previous.kg) / days;
}

/** The unit's dated record of the type with the latest date (of equal dates, the later in the list). */
export function latestDated(state: AppState, uid: string, type: string): DatedRecord | null {
  let best: DatedRecord | null = null;
  for (const d of state.dated) if (d.uid === uid && d.type === type && (best === null || d.date >= best.date)) best = d;
  return best;
}
