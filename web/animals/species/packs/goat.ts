import { deepFreeze } from '../deep-freeze';
import { GOAT_MILESTONES } from '../milestones/goat';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const GOAT_PACK: SpeciesPack = deepFreeze({
  species: 'goat',
  label: 'Goats',
  version: '0.2',
  words: { female: 'doe', male: 'buck', castrated: 'wether', young: 'kid', young_plural: 'kids', birth: 'kidding', birth_verb: 'kidded', group: 'kids' },
  reproduction: {
    mode: 'spontaneous_cyclic',
    gestation_days: {
      default: 150,
      min: 140,
      max: 155,
      breed_overrides: {
        nigerian_dwarf: 145, pygmy: 147, boer: 150, alpine: 150, nubian: 150,
        lamancha: 150, saanen: 150, kiko: 150, kinder: 150,
      },
    },
    individuals_at_birth: true,
  },
  overdue: { after_days_from_breeding: 156, title: 'Past day 155 and no kids - call your vet / check the breeding date' },
  id_patterns: {
    year_letters: {
      '2019': 'L', '2020': 'M', '2021': 'N', '2022': 'P', '2023': 'R', '2024': 'S', '2025': 'T',
      '2026': 'V', '2027': 'W', '2028': 'X', '2029': 'Y', '2030': 'Z', '2031': 'A', '2032': 'B',
    },
  },
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_hoof_trim', 'last_famacha', 'last_copper_bolus', 'last_herd_test'),
  milestones: GOAT_MILESTONES,
});
