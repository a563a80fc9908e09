import { deepFreeze } from '../deep-freeze';
import { RABBIT_MILESTONES } from '../milestones/rabbit';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const RABBIT_PACK: SpeciesPack = deepFreeze({
  species: 'rabbit',
  label: 'Rabbits',
  version: '0.2',
  words: { female: 'doe', male: 'buck', young: 'kit', young_plural: 'kits', birth: 'kindling', birth_verb: 'kindled', group: 'litter' },
  reproduction: {
    mode: 'induced_ovulator',
    gestation_days: { default: 31, min: 28, max: 33, breed_overrides: {} },
    individuals_at_birth: false,
    rebreed_schedules_days_after_kindling: [14, 28, 35, 42, 56],
    rebreed_default: 35,
  },
  overdue: {
    after_days_from_breeding: 34,
    title: 'No litter yet (day 34) - palpate; at day 35 count it as missed and rebreed. Ask your vet before day-32+ treatment.',
  },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_trim', 'last_rhdv2'),
  milestones: RABBIT_MILESTONES,
});
