import type { Milestone } from '../types';

export const GUINEA_PIG_MILESTONES: readonly Milestone[] = [
  { id: 'gp_nails', anchor: 'last_trim', applies_to: 'self', offset: 28, late_after_days: 14, kind: 'task', category: 'procedure', title: 'Nail trim' },
  { id: 'gp_first_breed_warn', anchor: 'birth_date', applies_to: 'self', offset: 150, window: [150, 179], kind: 'alert', category: 'breeding', condition: 'sex=F,never_bred', title: 'Not bred yet: a sow should have her first litter started before about 6 months (pelvis fuses)' },
  { id: 'gp_first_breed_stop', anchor: 'birth_date', applies_to: 'self', offset: 180, window: [180, 200], kind: 'lock', category: 'breeding', condition: 'sex=F,never_bred', title: 'Over 6 months and never bred - breeding now is risky (ask your vet)' },
  { id: 'gp_remove_boar', anchor: 'due_date', applies_to: 'dam', offset: -7, window: [-14, -3], kind: 'task', category: 'breeding', title: 'Remove the boar (she can rebreed within hours of giving birth)' },
  { id: 'gp_toxemia', anchor: 'due_date', applies_to: 'dam', offset: -14, window: [-21, -1], kind: 'observe', category: 'health', title: 'Watch her appetite (pregnancy toxemia risk)' },
  { id: 'gp_due', anchor: 'due_date', applies_to: 'dam', offset: 0, window: [-6, 7], kind: 'alert', category: 'breeding', title: 'Due' },
  { id: 'gp_pups_eat', anchor: 'birth_date', applies_to: 'offspring', offset: 1, window: [1, 2], kind: 'observe', category: 'neonatal', title: 'Pups eating solids by day 1-2' },
  { id: 'gp_sex_separate', anchor: 'birth_date', applies_to: 'offspring', offset: 21, window: [18, 24], kind: 'task', category: 'id', title: 'Sex the pups and separate the males (fertile from about 3-4 weeks)' },
  { id: 'gp_wean', anchor: 'birth_date', applies_to: 'offspring', offset: 21, window: [14, 28], kind: 'task', category: 'growth', title: 'Wean' },
  { id: 'gp_vit_c', anchor: 'last_vit_c', applies_to: 'self', offset: 14, late_after_days: 7, kind: 'task', category: 'nutrition', title: 'Vitamin C check (fresh greens / supplement)' },
];
