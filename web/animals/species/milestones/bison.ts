import type { Milestone } from '../types';

export const BISON_MILESTONES: readonly Milestone[] = [
  { id: 'bi_calving_watch', anchor: 'due_date', applies_to: 'dam', offset: -10, window: [-10, -8], repeat_days: 1, repeat_until_days: 10, kind: 'observe', category: 'breeding', title: 'Calving watch (hands-off; watch from a distance)' },
  { id: 'bi_due', anchor: 'due_date', applies_to: 'dam', offset: 0, window: [-10, 10], kind: 'alert', category: 'breeding', title: 'Due to calve' },
  { id: 'bi_calf_tag', anchor: 'birth_date', applies_to: 'offspring', offset: 90, window: [30, 180], kind: 'task', category: 'id', title: 'Tag calves at the next handling (not at birth)' },
  { id: 'bi_wean', anchor: 'birth_date', applies_to: 'offspring', offset: 210, window: [180, 270], kind: 'task', category: 'growth', title: 'Wean (often at fall handling)' },
  { id: 'bi_fall_work', anchor: 'last_handling', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'handling', title: 'Fall handling: preg check, weigh, vaccinate, cull' },
  { id: 'bi_brucellosis', anchor: 'last_herd_test', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'compliance', region: 'us', title: 'Brucellosis / TB testing per your program' },
];
