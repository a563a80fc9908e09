import type { Milestone } from '../types';

// Egg milestones with `offset_from` take their day from the kind of egg; `offset` is the chicken day.
export const POULTRY_MILESTONES: readonly Milestone[] = [
  { id: 'py_weigh_7', anchor: 'set_date', applies_to: 'eggs', offset: 7, window: [6, 8], kind: 'task', category: 'incubation', title: 'Weigh the eggs (aim for about 11% weight loss by lockdown); adjust humidity' },
  { id: 'py_candle_1', anchor: 'set_date', applies_to: 'eggs', offset_from: 'candle:0', offset: 7, kind: 'task', category: 'incubation', title: 'Candle #1: take out clears and blood rings' },
  { id: 'py_candle_2', anchor: 'set_date', applies_to: 'eggs', offset_from: 'candle:1', offset: 14, kind: 'task', category: 'incubation', title: 'Candle #2: take out quitters' },
  { id: 'py_candle_3', anchor: 'set_date', applies_to: 'eggs', offset_from: 'candle:2', offset: 18, kind: 'task', category: 'incubation', title: 'Candle #3' },
  { id: 'py_cooling', anchor: 'set_date', applies_to: 'eggs', offset_from: 'cooling', offset: 7, repeat_days: 1, repeat_until_from: 'lockdown', kind: 'observe', category: 'incubation', title: 'Waterfowl eggs: cool / mist once a day until lockdown' },
  { id: 'py_lockdown', anchor: 'set_date', applies_to: 'eggs', offset_from: 'lockdown', offset: 18, kind: 'task', notify: 'critical', category: 'incubation', title: 'LOCKDOWN: last candle, stop turning, raise the humidity' },
  { id: 'py_hatch', anchor: 'set_date', applies_to: 'eggs', offset_from: 'hatch', offset: 21, kind: 'task', category: 'incubation', title: 'Hatch day - record how many hatched' },
  { id: 'py_late_hatch', anchor: 'set_date', applies_to: 'eggs', offset_from: 'hatch+2', offset: 23, kind: 'task', category: 'incubation', title: 'Late-hatch cut-off: break out the unhatched eggs to see why' },
  { id: 'py_mareks', anchor: 'birth_date', applies_to: 'offspring', offset: 0, window: [0, 1], kind: 'task', category: 'health', condition: 'subtype=chicken|bantam', region: 'mareks', title: "Marek's vaccine (day-old)" },
  { id: 'py_first_feed', anchor: 'birth_date', applies_to: 'offspring', offset: 0, window: [0, 1], kind: 'observe', category: 'brooder', title: 'Chicks eating and drinking; into the brooder' },
  { id: 'py_cocci', anchor: 'birth_date', applies_to: 'offspring', offset: 1, window: [0, 3], kind: 'task', category: 'health', title: 'Start coccidiosis prevention (medicated starter or vaccine)' },
  { id: 'py_brooder_temp', anchor: 'birth_date', applies_to: 'offspring', offset: 7, window: [7, 9], repeat_days: 7, repeat_until_days: 35, kind: 'task', category: 'brooder', title: 'Lower the brooder 5°F (95 → 70 over 6 weeks)' },
  { id: 'py_brooder_out', anchor: 'birth_date', applies_to: 'offspring', offset: 42, window: [35, 56], kind: 'task', category: 'brooder', title: 'Out of the brooder (fully feathered)' },
  { id: 'py_cx_process', anchor: 'birth_date', applies_to: 'offspring', offset: 49, window: [42, 56], kind: 'alert', category: 'processing', condition: 'breed=cornish_cross', title: 'Cornish Cross processing window (stop feed 8-12 h before)' },
  { id: 'py_ranger_process', anchor: 'birth_date', applies_to: 'offspring', offset: 77, window: [70, 84], kind: 'alert', category: 'processing', condition: 'breed=freedom_ranger|red_ranger', title: 'Slow-broiler processing window (stop feed 8-12 h before)' },
  { id: 'py_grower', anchor: 'birth_date', applies_to: 'offspring', offset: 42, window: [35, 56], kind: 'task', category: 'nutrition', title: 'Switch to grower feed' },
  { id: 'py_sex_select', anchor: 'birth_date', applies_to: 'offspring', offset: 56, window: [42, 84], kind: 'task', category: 'id', condition: 'purpose!=meat', title: 'Sex / pick keepers; band or wing-band' },
  { id: 'py_layer_feed', anchor: 'birth_date', applies_to: 'offspring', offset: 126, window: [119, 140], kind: 'task', category: 'nutrition', title: 'Switch to layer feed (about 18 weeks or first egg)' },
  { id: 'py_pol', anchor: 'birth_date', applies_to: 'offspring', offset: 140, window: [126, 168], kind: 'alert', category: 'production', title: 'Point of lay coming (breed-dependent)' },
  { id: 'py_fertile_from', anchor: 'last_male_in', applies_to: 'self', offset: 14, late_after_days: 7, kind: 'alert', category: 'breeding', title: 'Eggs from this flock should now be fertile - start saving hatching eggs' },
  { id: 'py_clear_period', anchor: 'last_male_out', applies_to: 'self', offset: 28, late_after_days: 7, kind: 'alert', category: 'breeding', title: '4 weeks since the male left - eggs now count as by the NEW male only' },
  { id: 'py_npip', anchor: 'last_npip_test', applies_to: 'self', offset: 365, late_after_days: 30, kind: 'task', category: 'compliance', region: 'npip', title: 'NPIP flock test' },
];
