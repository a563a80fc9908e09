import { deepFreeze } from '../deep-freeze';
import { DOG_MILESTONES } from '../milestones/dog';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const DOG_PACK: SpeciesPack = deepFreeze({
  species: 'dog',
  label: 'Dogs (guardian)',
  version: '0.2',
  words: { female: 'female', male: 'male', young: 'puppy', young_plural: 'puppies', birth: 'whelping', birth_verb: 'whelped', group: 'litter' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: { default: 63, min: 57, max: 72, breed_overrides: {} },
    individuals_at_birth: false,
  },
  overdue: { after_days_from_breeding: 73, title: 'Past day 72 from breeding - call your vet' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_trim', 'last_rabies', 'last_heartworm'),
  milestones: DOG_MILESTONES,
});
