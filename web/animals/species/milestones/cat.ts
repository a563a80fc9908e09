import type { Milestone } from '../types';

export const CAT_MILESTONES: readonly Milestone[] = [
  { id: 'ct_nails', anchor: 'last_trim', applies_to: 'self', offset: 21, late_after_days: 14, kind: 'task', category: 'procedure', title: 'Nail trim' },
  { id: 'ct_nest', anchor: 'due_date', applies_to: 'dam', offset: -7, window: [-10, -3], kind: 'task', category: 'nesting', title: 'Nesting box in a quiet spot' },
  { id: 'ct_due', anchor: 'due_date', applies_to: 'dam', offset: 0, window: [-7, 5], kind: 'alert', category: 'breeding', title: 'Due' },
  { id: 'ct_deworm', anchor: 'birth_date', applies_to: 'offspring', offset: 21, window: [21, 24], repeat_days: 14, repeat_until_days: 63, kind: 'task', category: 'parasite', title: 'Deworm the kittens (3, 5, 7, 9 weeks)' },
  { id: 'ct_vax', anchor: 'birth_date', applies_to: 'offspring', offset: 56, window: [42, 63], repeat_days: 21, repeat_until_days: 112, kind: 'task', category: 'health', title: 'FVRCP vaccine series starts' },
  { id: 'ct_wean', anchor: 'birth_date', applies_to: 'offspring', offset: 56, window: [49, 63], kind: 'task', category: 'growth', title: 'Wean' },
  { id: 'ct_rabies_1', anchor: 'birth_date', applies_to: 'offspring', offset: 98, window: [84, 112], kind: 'task', category: 'compliance', title: 'First rabies shot (12-16 weeks)' },
  { id: 'ct_spay', anchor: 'birth_date', applies_to: 'offspring', offset: 150, window: [120, 180], kind: 'task', category: 'procedure', title: 'Spay / neuter (barn cat population)' },
  { id: 'ct_rabies', anchor: 'last_rabies', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'compliance', title: 'Rabies booster' },
];
