import { deepFreeze } from '../deep-freeze';
import { GUINEA_PIG_MILESTONES } from '../milestones/guinea-pig';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const GUINEA_PIG_PACK: SpeciesPack = deepFreeze({
  species: 'guinea_pig',
  label: 'Guinea pigs',
  version: '0.2',
  words: { female: 'sow', male: 'boar', young: 'pup', young_plural: 'pups', birth: 'birth', birth_verb: 'had pups', group: 'litter' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: { default: 65, min: 59, max: 72, breed_overrides: {} },
    individuals_at_birth: false,
  },
  overdue: { after_days_from_breeding: 73, title: 'Past day 72 - call your vet' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_trim', 'last_vit_c'),
  milestones: GUINEA_PIG_MILESTONES,
});
