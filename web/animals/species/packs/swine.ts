import { deepFreeze } from '../deep-freeze';
import { SWINE_MILESTONES } from '../milestones/swine';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const SWINE_PACK: SpeciesPack = deepFreeze({
  species: 'swine',
  label: 'Swine',
  version: '0.2',
  words: { female: 'sow', male: 'boar', castrated: 'barrow', young: 'piglet', young_plural: 'piglets', birth: 'farrowing', birth_verb: 'farrowed', group: 'litter' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: { default: 114, min: 111, max: 117, breed_overrides: {} },
    individuals_at_birth: false,
  },
  overdue: { after_days_from_breeding: 118, title: 'Past day 117 and no piglets - check for trouble (mummies / dystocia)' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_trim'),
  milestones: SWINE_MILESTONES,
});
