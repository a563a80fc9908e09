import type { Milestone } from '../types';

export const BEE_MILESTONES: readonly Milestone[] = [
  { id: 'bee_inspect', anchor: 'last_inspection', applies_to: 'self', offset: 10, late_after_days: 4, kind: 'task', category: 'inspection', condition: 'season!=dormant', title: 'Inspect the hive (every 7-14 days in season; 7-9 in swarm season)' },
  { id: 'bee_mites', anchor: 'last_mite_check', applies_to: 'self', offset: 30, late_after_days: 7, kind: 'task', category: 'varroa', title: 'Mite wash / sugar roll (300 bees)' },
  { id: 'bee_pkg_release', anchor: 'installed', applies_to: 'self', offset: 3, window: [3, 5], kind: 'task', category: 'queen', title: 'Package: check the queen got out of her cage' },
  { id: 'bee_first_eggs', anchor: 'installed', applies_to: 'self', offset: 7, window: [7, 10], kind: 'observe', category: 'queen', title: 'Eggs / young larvae? (queen laying)' },
  { id: 'bee_qintro_release', anchor: 'queen_introduced', applies_to: 'self', offset: 3, window: [3, 5], kind: 'task', category: 'queen', title: 'Check the new queen is out of her cage' },
  { id: 'bee_qintro_eggs', anchor: 'queen_introduced', applies_to: 'self', offset: 7, window: [7, 10], kind: 'observe', category: 'queen', title: "Eggs from the new queen? (don't open before day 7)" },
  { id: 'bee_qintro_pattern', anchor: 'queen_introduced', applies_to: 'self', offset: 21, window: [21, 28], kind: 'task', category: 'queen', title: 'Rate her brood pattern; mark / clip if not done' },
  { id: 'bee_qc_emerge', anchor: 'queen_cells', applies_to: 'self', offset: 8, window: [8, 10], kind: 'observe', category: 'swarm', title: 'Capped queen cells found 8 days ago: a queen has likely emerged (swarm check)' },
  { id: 'bee_virgin_laying', anchor: 'queen_emerged', applies_to: 'self', offset: 14, window: [10, 21], kind: 'observe', category: 'queen', title: 'Eggs from the new queen? (mated and laying)' },
  { id: 'bee_virgin_fail', anchor: 'queen_emerged', applies_to: 'self', offset: 30, window: [30, 35], kind: 'alert', category: 'queen', title: 'Still no eggs 30 days after she emerged - queenless? Add a queen or combine' },
  { id: 'bee_graft_capped', anchor: 'graft', applies_to: 'self', offset: 5, window: [5, 6], kind: 'task', category: 'queen_rearing', title: 'Grafted cells capped - count how many took' },
  { id: 'bee_graft_move', anchor: 'graft', applies_to: 'self', offset: 10, window: [9, 10], kind: 'task', notify: 'critical', category: 'queen_rearing', title: 'Move ripe cells to mating nucs / cages' },
  { id: 'bee_graft_emerge', anchor: 'graft', applies_to: 'self', offset: 12, window: [11, 13], kind: 'observe', category: 'queen_rearing', title: 'Queens emerging' },
  { id: 'bee_graft_mating', anchor: 'graft', applies_to: 'self', offset: 18, window: [17, 24], kind: 'alert', category: 'queen_rearing', title: "Mating flights - don't open the nucs" },
  { id: 'bee_graft_laying', anchor: 'graft', applies_to: 'self', offset: 26, window: [22, 33], kind: 'task', category: 'queen_rearing', title: 'Check the nucs for eggs; cull non-layers' },
  { id: 'bee_split_check', anchor: 'split', applies_to: 'self', offset: 5, window: [4, 7], kind: 'observe', category: 'queen', title: 'Split: queen cells started (walk-away) or new queen accepted?' },
  { id: 'bee_winter_prep', anchor: 'season_fall', applies_to: 'self', offset: 0, window: [0, 45], kind: 'task', category: 'seasonal', region: 'temperate', title: 'Winter prep: weight, mouse guard, entrance reducer, wrap, moisture control' },
  { id: 'bee_winter_oa', anchor: 'season_winter', applies_to: 'self', offset: 21, window: [0, 45], kind: 'alert', category: 'varroa', region: 'temperate', title: 'Broodless oxalic acid treatment window' },
  { id: 'bee_deadout', anchor: 'season_spring', applies_to: 'self', offset: 14, window: [0, 30], kind: 'task', category: 'seasonal', title: 'Spring check: alive? (record overwinter survival; dead-outs: note the cause)' },
  { id: 'bee_registration', anchor: 'last_registration', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'compliance', region: 'apiary_registration', title: 'Renew your apiary registration' },
];
