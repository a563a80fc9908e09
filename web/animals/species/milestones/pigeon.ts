import type { Milestone } from '../types';

export const PIGEON_MILESTONES: readonly Milestone[] = [
  { id: 'pg_candle', anchor: 'set_date', applies_to: 'eggs', offset_from: 'candle:0', offset: 6, kind: 'task', category: 'incubation', title: 'Candle both eggs' },
  { id: 'pg_hatch', anchor: 'set_date', applies_to: 'eggs', offset_from: 'hatch', offset: 19, kind: 'task', category: 'incubation', title: 'Hatch due (about 19 days from the first egg)' },
  { id: 'pg_band', anchor: 'birth_date', applies_to: 'offspring', offset: 6, window: [5, 8], kind: 'task', category: 'id', title: 'Seamless bands on the squabs (day 5-8, before the foot gets too big)' },
  { id: 'pg_next_clutch', anchor: 'birth_date', applies_to: 'offspring', offset: 14, window: [10, 20], kind: 'observe', category: 'breeding', title: 'The hen may lay again while squabs are in the nest - put a second bowl in' },
  { id: 'pg_wean', anchor: 'birth_date', applies_to: 'offspring', offset: 28, window: [25, 35], kind: 'task', category: 'growth', title: 'Squabs weaned / processed (about 4 weeks)' },
  { id: 'pg_pmv', anchor: 'last_pmv_vax', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'health', region: 'pmv', title: 'PMV-1 vaccine' },
];
