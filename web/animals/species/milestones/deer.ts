import type { Milestone } from '../types';

export const DEER_MILESTONES: readonly Milestone[] = [
  { id: 'dr_scan', anchor: 'breeding_date', applies_to: 'dam', offset: 60, window: [40, 90], kind: 'task', category: 'breeding', title: 'Pregnancy scan' },
  { id: 'dr_fawning_paddock', anchor: 'due_date', applies_to: 'dam', offset: -14, window: [-21, -7], kind: 'task', category: 'movement', title: 'Move to the fawning paddock (cover, little disturbance)' },
  { id: 'dr_due', anchor: 'due_date', applies_to: 'dam', offset: 0, window: [-7, 7], kind: 'alert', category: 'breeding', title: 'Due' },
  { id: 'dr_tag', anchor: 'birth_date', applies_to: 'offspring', offset: 1, window: [0, 3], kind: 'task', category: 'id', title: 'Tag / weigh the fawn (quick, little handling)' },
  { id: 'dr_wean', anchor: 'birth_date', applies_to: 'offspring', offset: 100, window: [90, 120], kind: 'task', category: 'growth', title: 'Wean' },
  { id: 'dr_velvet', anchor: 'last_velvet', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'procedure', region: 'velvet', title: 'Velvet / antler removal (vet / regulated)' },
  { id: 'dr_cwd', anchor: 'last_cwd_test', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'compliance', region: 'cwd_program', title: 'CWD herd program requirements' },
];
