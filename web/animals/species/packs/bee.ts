import { deepFreeze } from '../deep-freeze';
import { BEE_MILESTONES } from '../milestones/bee';
import type { SpeciesPack } from '../types';
import { anchorsOf } from './anchors';

export const BEE_PACK: SpeciesPack = deepFreeze({
  species: 'bee',
  label: 'Honey bees',
  version: '0.2',
  words: { female: 'queen', male: 'drone', young: 'nuc', young_plural: 'nucs', birth: 'split', birth_verb: 'split', group: 'hive' },
  reproduction: {
    mode: 'colony',
    gestation_days: { default: 16, min: 16, max: 16, breed_overrides: {} },
    individuals_at_birth: false,
  },
  biology: {
    season_months_north: { dormant: [11, 12, 1, 2], increase: [3, 4, 5], peak: [6, 7], decrease: [8, 9, 10] },
    mite_threshold_per_100: { dormant: 1, increase: 2, peak: 3, decrease: 2 },
    queen_colour: {
      '0': 'blue', '1': 'white', '2': 'yellow', '3': 'red', '4': 'green',
      '5': 'blue', '6': 'white', '7': 'yellow', '8': 'red', '9': 'green',
    },
  },
  overdue: { after_days_from_breeding: 999, title: '' },
  id_patterns: {},
  anchors: anchorsOf(
    'last_inspection', 'last_mite_check', 'last_registration', 'installed', 'queen_introduced',
    'queen_cells', 'queen_emerged', 'graft', 'split', 'season_spring', 'season_fall', 'season_winter',
  ),
  milestones: BEE_MILESTONES,
});
