import { deepFreeze } from '../deep-freeze';
import { PIGEON_MILESTONES } from '../milestones/pigeon';
import type { SpeciesPack } from '../types';
import { anchorsOf } from './anchors';

export const PIGEON_PACK: SpeciesPack = deepFreeze({
  species: 'pigeon',
  label: 'Pigeons',
  version: '0.2',
  words: { female: 'hen', male: 'cock', young: 'squab', young_plural: 'squabs', birth: 'hatch', birth_verb: 'hatched', group: 'loft' },
  reproduction: {
    mode: 'oviparous_pair',
    gestation_days: { default: 19, min: 17, max: 20, breed_overrides: {} },
    individuals_at_birth: false,
  },
  incubation: {
    pigeon: {
      label: 'Pigeons',
      days: 19,
      lockdown: null,
      candles: [6],
      note: 'set date = the FIRST egg; parents sit from the 2nd egg (~44 h later), so hatch is ~19 days from the first egg',
    },
  },
  overdue: { after_days_from_breeding: 999, title: '' },
  id_patterns: {},
  anchors: anchorsOf('birth_date', 'set_date', 'last_pmv_vax'),
  milestones: PIGEON_MILESTONES,
});
