import { deepFreeze } from '../deep-freeze';
import { SHEEP_MILESTONES } from '../milestones/sheep';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const SHEEP_PACK: SpeciesPack = deepFreeze({
  species: 'sheep',
  label: 'Sheep',
  version: '0.2',
  words: { female: 'ewe', male: 'ram', castrated: 'wether', young: 'lamb', young_plural: 'lambs', birth: 'lambing', birth_verb: 'lambed', group: 'lambs' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: {
      default: 147,
      min: 140,
      max: 155,
      breed_overrides: {
        finnsheep: 144, dorset: 145, dorset_polled: 145, suffolk: 148, rambouillet: 150, merino: 150,
        icelandic: 143, shetland: 145, katahdin: 147, dorper: 147, romney: 147, east_friesian: 147,
      },
    },
    individuals_at_birth: true,
  },
  overdue: { after_days_from_breeding: 156, title: 'Past day 155 - call your vet / check the breeding date' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_hoof_trim', 'last_famacha', 'last_shear'),
  milestones: SHEEP_MILESTONES,
});
