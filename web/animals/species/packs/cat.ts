import { deepFreeze } from '../deep-freeze';
import { CAT_MILESTONES } from '../milestones/cat';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const CAT_PACK: SpeciesPack = deepFreeze({
  species: 'cat',
  label: 'Cats (barn)',
  version: '0.2',
  words: { female: 'queen', male: 'tom', young: 'kitten', young_plural: 'kittens', birth: 'queening', birth_verb: 'had kittens', group: 'litter' },
  reproduction: {
    mode: 'induced_ovulator',
    gestation_days: { default: 65, min: 58, max: 70, breed_overrides: {} },
    individuals_at_birth: false,
  },
  overdue: { after_days_from_breeding: 71, title: 'Past day 70 - call your vet' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_trim', 'last_rabies'),
  milestones: CAT_MILESTONES,
});
