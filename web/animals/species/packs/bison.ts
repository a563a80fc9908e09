import { deepFreeze } from '../deep-freeze';
import { BISON_MILESTONES } from '../milestones/bison';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const BISON_PACK: SpeciesPack = deepFreeze({
  species: 'bison',
  label: 'Bison',
  version: '0.2',
  words: { female: 'cow', male: 'bull', castrated: 'steer', young: 'calf', young_plural: 'calves', birth: 'calving', birth_verb: 'calved', group: 'calves' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: { default: 285, min: 270, max: 300, breed_overrides: {} },
    individuals_at_birth: true,
  },
  overdue: { after_days_from_breeding: 301, title: 'Past day 300 - check her / the breeding date' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_herd_test', 'last_handling'),
  milestones: BISON_MILESTONES,
});
