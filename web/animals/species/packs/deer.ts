import { deepFreeze } from '../deep-freeze';
import { DEER_MILESTONES } from '../milestones/deer';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const DEER_PACK: SpeciesPack = deepFreeze({
  species: 'deer',
  label: 'Deer & elk',
  version: '0.2',
  words: { female: 'doe', male: 'buck', young: 'fawn', young_plural: 'fawns', birth: 'fawning', birth_verb: 'fawned', group: 'fawns' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: {
      default: 234,
      min: 195,
      max: 262,
      breed_overrides: { fallow: 234, red_deer: 233, elk: 250, white_tailed: 200, sika: 222 },
      breed_ranges: {
        fallow: [229, 240], red_deer: [225, 240], elk: [240, 262], white_tailed: [195, 210], sika: [215, 230],
      },
    },
    individuals_at_birth: true,
  },
  overdue: { after_days_from_breeding: 263, title: "Past her species' normal range - call your vet" },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_velvet', 'last_cwd_test'),
  milestones: DEER_MILESTONES,
});
