import type { Milestone } from '../types';

export const DOG_MILESTONES: readonly Milestone[] = [
  { id: 'dg_nails', anchor: 'last_trim', applies_to: 'self', offset: 28, late_after_days: 14, kind: 'task', category: 'procedure', title: 'Nail trim' },
  { id: 'dg_us', anchor: 'breeding_date', applies_to: 'dam', offset: 28, window: [25, 35], kind: 'task', category: 'breeding', title: 'Ultrasound / relaxin test' },
  { id: 'dg_whelp_box', anchor: 'due_date', applies_to: 'dam', offset: -7, window: [-10, -5], kind: 'task', category: 'nesting', title: 'Whelping box in; move her there' },
  { id: 'dg_temp', anchor: 'due_date', applies_to: 'dam', offset: -6, window: [-6, -5], repeat_days: 1, repeat_until_days: 3, kind: 'observe', category: 'breeding', title: 'Temperature twice a day (drop below 99°F = puppies within 24 h)' },
  { id: 'dg_due', anchor: 'due_date', applies_to: 'dam', offset: 0, window: [-6, 9], kind: 'alert', category: 'breeding', title: 'Due to whelp' },
  { id: 'dg_deworm', anchor: 'birth_date', applies_to: 'offspring', offset: 14, window: [14, 16], repeat_days: 14, repeat_until_days: 56, kind: 'task', category: 'parasite', title: 'Deworm the puppies (2, 4, 6, 8 weeks)' },
  { id: 'dg_vax', anchor: 'birth_date', applies_to: 'offspring', offset: 49, window: [42, 56], repeat_days: 21, repeat_until_days: 112, kind: 'task', category: 'health', title: 'Puppy core vaccines start (every 3-4 weeks to 16 weeks)' },
  { id: 'dg_wean', anchor: 'birth_date', applies_to: 'offspring', offset: 49, window: [42, 56], kind: 'task', category: 'growth', title: 'Wean' },
  { id: 'dg_bond', anchor: 'birth_date', applies_to: 'offspring', offset: 56, window: [56, 112], kind: 'alert', category: 'training', title: 'Guardian pups: bonding time with the stock (8-16 weeks)' },
  { id: 'dg_rabies_1', anchor: 'birth_date', applies_to: 'offspring', offset: 112, window: [84, 126], kind: 'task', category: 'compliance', title: 'First rabies shot (per law)' },
  { id: 'dg_rabies', anchor: 'last_rabies', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'compliance', title: 'Rabies booster (1 or 3 yr per label / law)' },
  { id: 'dg_heartworm', anchor: 'last_heartworm', applies_to: 'self', offset: 30, late_after_days: 7, kind: 'task', category: 'health', region: 'heartworm', title: 'Heartworm prevention' },
];
