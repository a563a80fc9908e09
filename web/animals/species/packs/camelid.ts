import { deepFreeze } from '../deep-freeze';
import { CAMELID_MILESTONES } from '../milestones/camelid';
import type { SpeciesPack } from '../types';
import { anchorsOf, LIVE_BIRTH_ANCHORS } from './anchors';

export const CAMELID_PACK: SpeciesPack = deepFreeze({
  species: 'camelid',
  label: 'Alpacas & llamas',
  version: '0.2',
  words: { female: 'female', male: 'male', castrated: 'gelding', young: 'cria', young_plural: 'crias', birth: 'birth', birth_verb: 'had her cria', group: 'crias' },
  reproduction: {
    mode: 'induced_ovulator',
    gestation_days: {
      default: 342,
      min: 320,
      max: 370,
      breed_overrides: { alpaca: 342, huacaya: 342, suri: 342, llama: 350, llama_classic: 350, llama_woolly: 350 },
    },
    individuals_at_birth: true,
  },
  overdue: { after_days_from_breeding: 371, title: 'Past day 370 - call your vet (normal is 332-352)' },
  id_patterns: {},
  anchors: anchorsOf(...LIVE_BIRTH_ANCHORS, 'last_toenail', 'last_shear', 'last_mw_dose'),
  milestones: CAMELID_MILESTONES,
});
