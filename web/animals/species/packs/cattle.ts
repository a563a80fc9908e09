import { deepFreeze } from '../deep-freeze';
import { CATTLE_MILESTONES } from '../milestones/cattle';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const CATTLE_PACK: SpeciesPack = deepFreeze({
  species: 'cattle',
  label: 'Cattle',
  version: '0.2',
  words: { female: 'cow', male: 'bull', castrated: 'steer', young: 'calf', young_plural: 'calves', birth: 'calving', birth_verb: 'calved', group: 'calves' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: {
      default: 283,
      min: 270,
      max: 300,
      breed_overrides: {
        holstein: 279, jersey: 279, angus: 281, hereford: 285, charolais: 286, simmental: 287,
        brahman: 292, dexter: 283, highland: 283, belted_galloway: 283, miniature_zebu: 285,
      },
      breed_ranges: { brahman: [280, 305], holstein: [268, 292], jersey: [268, 292] },
    },
    individuals_at_birth: true,
  },
  overdue: { after_days_from_breeding: 301, title: 'Past day 300 - call your vet / check the breeding date' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_trim'),
  milestones: CATTLE_MILESTONES,
});
