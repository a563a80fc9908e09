// The animals and groups of the animals tab, with what each cost and brought in.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { animalCosts, type AnimalCosts } from '../money/animal-costs';
import { unitsInPeriod } from '../money/units-in-period';
import { PROJECT_PREFIX, yearRange, type MoneyFilter } from './page-filter';

export interface AnimalRow {
  unit: Unit;
  costs: AnimalCosts;
}

function whoKeeps(state: AppState, who: string): (unit: Unit) => boolean {
  if (who === 'farm' || who === 'all' || who === '') return () => true;
  if (who.startsWith(PROJECT_PREFIX)) {
    const uids = new Set(state.projects.get(who.slice(PROJECT_PREFIX.length))?.uids ?? []);
    return (unit) => uids.has(unit.uid);
  }
  return (unit) => unit.owner === who;
}

/** Units of the year with any cost, sale or feed, largest total first; `withFilters` false ignores species and whose. */
export function animalRows(state: AppState, filter: MoneyFilter, today: string, withFilters = true): AnimalRow[] {
  const { from, to } = yearRange(filter, today);
  const keepWho = withFilters ? whoKeeps(state, filter.who) : () => true;
  const out: AnimalRow[] = [];
  for (const unit of unitsInPeriod(state, from, to)) {
    if (withFilters && filter.sp !== '' && filter.sp !== unit.species) continue;
    if (!keepWho(unit)) continue;
    const costs = animalCosts(state, unit.uid, today);
    if (costs) out.push({ unit, costs });
  }
  return out.sort((a, b) => b.costs.total - a.costs.total);
}

/** The rows the animals tab lists: a total, a sale or any feed. */
export function shownAnimalRows(rows: readonly AnimalRow[]): AnimalRow[] {
  return rows.filter((r) => r.costs.total !== 0 || r.costs.sale !== 0 || r.costs.feedAmt !== 0);
}
