import { deepFreeze } from '../deep-freeze';
import { EQUINE_MILESTONES } from '../milestones/equine';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

const DONKEY_RANGE = [340, 395] as const;

export const EQUINE_PACK: SpeciesPack = deepFreeze({
  species: 'equine',
  label: 'Horses & donkeys',
  version: '0.2',
  words: { female: 'mare', male: 'stallion', castrated: 'gelding', young: 'foal', young_plural: 'foals', birth: 'foaling', birth_verb: 'foaled', group: 'foals' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: {
      default: 340,
      min: 320,
      max: 370,
      breed_overrides: {
        donkey: 365, standard_donkey: 365, mammoth_donkey: 365, miniature_donkey: 365,
        miniature_horse: 330, quarter_horse: 340,
      },
      breed_ranges: {
        donkey: DONKEY_RANGE, standard_donkey: DONKEY_RANGE,
        mammoth_donkey: DONKEY_RANGE, miniature_donkey: DONKEY_RANGE,
      },
    },
    individuals_at_birth: true,
  },
  overdue: { after_days_from_breeding: 371, title: 'Past her normal range - call your vet (horses vary a lot)' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_farrier', 'last_dental', 'last_fec', 'last_coggins'),
  milestones: EQUINE_MILESTONES,
});
