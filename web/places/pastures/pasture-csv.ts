// The three pasture tables of the record export: paddocks, moves and grass checks.
import type { PastureTables } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import { comparePlaces, leafName } from '../../core/queries/place-list';
import { acresOf, fromSquareMetres, heightValue, isMetric, paddockKey } from './measure';
import { roundTo } from '../numbers';
import { daysOn, grazeLabel, sumHeads } from './queries';

function byDateThenPath<T extends { date: string; loc: string }>(a: T, b: T): number {
  return a.date < b.date ? -1 : a.date > b.date ? 1 : a.loc.localeCompare(b.loc);
}

export function pastureCsv(state: AppState, today: string): PastureTables {
  const paddocks: unknown[][] = [['paddock', 'path', 'pasture_or_paddock', 'size', 'size_unit', 'size_acres', 'rest_target_days', 'notes']];
  for (const p of [...state.paddocks.values()].sort((a, b) => comparePlaces(a.loc, b.loc))) {
    const sized = p.m2 !== null && p.m2 > 0;
    paddocks.push([
      leafName(p.loc), p.loc, p.on ? 'yes' : 'no',
      sized ? roundTo(fromSquareMetres(p.m2!, p.unit), 2) : '',
      sized ? (p.unit === 'sqft' ? 'sq ft' : 'acres') : '',
      sized ? roundTo(acresOf(p.m2)!, 3) : '',
      p.rest ?? '', p.notes,
    ]);
  }

  const grazes = [...state.grazes.values()].sort(byDateThenPath);
  const species = [...new Set(grazes.flatMap((g) => Object.keys(g.heads)))].sort();
  const moves: unknown[][] = [['paddock', 'path', 'animals_groups', ...species.map((s) => `head_${s}`), 'head_total', 'date_in', 'planned_days', 'date_out', 'days_on', 'animal_days', 'animal_days_per_acre', 'split_from', 'note']];
  for (const g of grazes) {
    const total = sumHeads(g.heads);
    const days = daysOn(g, today);
    const acres = acresOf(state.paddocks.get(paddockKey(g.loc))?.m2);
    const source = g.split ? state.grazes.get(g.split) : undefined;
    moves.push([
      leafName(g.loc), g.loc, grazeLabel(state, g),
      ...species.map((s) => (Object.hasOwn(g.heads, s) ? g.heads[s] : 0)),
      total, g.date, g.days ?? '', g.out ?? '', days, days * total,
      acres ? roundTo((days * total) / acres, 1) : '',
      g.split ? (source ? `move in ${source.date}` : g.split) : '',
      g.note,
    ]);
  }

  const metric = isMetric(state);
  const grass: unknown[][] = [['paddock', 'path', 'date', 'height', 'height_unit', 'condition', 'note', 'has_photo']];
  for (const c of [...state.grassChecks.values()].sort(byDateThenPath)) {
    const height = heightValue(c.cm, metric);
    grass.push([leafName(c.loc), c.loc, c.date, height === null ? '' : height.toFixed(1), metric ? 'cm' : 'in', c.cond, c.note, c.photo ? 'yes' : 'no']);
  }
  return { paddocks, moves, grass };
}
