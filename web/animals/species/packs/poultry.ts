import { deepFreeze } from '../deep-freeze';
import { POULTRY_MILESTONES } from '../milestones/poultry';
import type { SpeciesPack } from '../types';
import { anchorsOf } from './anchors';

export const POULTRY_PACK: SpeciesPack = deepFreeze({
  species: 'poultry',
  label: 'Poultry',
  version: '0.2',
  words: { female: 'hen', male: 'rooster', young: 'chick', young_plural: 'chicks', birth: 'hatch', birth_verb: 'hatched', group: 'flock' },
  reproduction: {
    mode: 'oviparous',
    gestation_days: { default: 21, min: 19, max: 23, breed_overrides: {} },
    individuals_at_birth: false,
  },
  incubation: {
    chicken: { label: 'Chickens', days: 21, lockdown: 18, candles: [7, 14, 18] },
    bantam: { label: 'Bantam chickens', days: 20, lockdown: 17, candles: [7, 14, 17] },
    duck: { label: 'Ducks', days: 28, lockdown: 25, candles: [7, 14, 25], cooling_from: 7 },
    muscovy: { label: 'Muscovy ducks', days: 35, lockdown: 32, candles: [10, 20, 30], cooling_from: 7 },
    goose: { label: 'Geese', days: 30, lockdown: 27, candles: [10, 25], cooling_from: 7, note: '28-34 days by breed' },
    turkey: { label: 'Turkeys', days: 28, lockdown: 25, candles: [10, 18, 25] },
    guinea: { label: 'Guinea fowl', days: 28, lockdown: 25, candles: [10, 23] },
    coturnix: { label: 'Coturnix quail', days: 17, lockdown: 15, candles: [7, 14] },
    bobwhite: { label: 'Bobwhite quail', days: 23, lockdown: 20, candles: [7, 14, 20] },
    pheasant: { label: 'Pheasants', days: 24, lockdown: 21, candles: [10, 21] },
    peafowl: { label: 'Peafowl', days: 28, lockdown: 25, candles: [10, 20, 25] },
    emu: { label: 'Emus', days: 52, lockdown: 49, candles: [], note: 'dark shell - track by weighing' },
    ostrich: { label: 'Ostriches', days: 42, lockdown: 39, candles: [14, 28] },
  },
  overdue: { after_days_from_breeding: 999, title: '' },
  id_patterns: {},
  anchors: anchorsOf('birth_date', 'set_date', 'last_npip_test', 'last_male_in', 'last_male_out'),
  milestones: POULTRY_MILESTONES,
});
