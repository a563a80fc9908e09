import { deepFreeze } from './deep-freeze';

export interface CodeLabel {
  readonly code: string;
  readonly label: string;
}

/** Kinds of bird; the code is a poultry unit's `subtype` and a key of the poultry incubation table. */
export const POULTRY_KINDS: readonly CodeLabel[] = deepFreeze([
  { code: 'chicken', label: 'Chickens' },
  { code: 'bantam', label: 'Bantam chickens' },
  { code: 'duck', label: 'Ducks' },
  { code: 'muscovy', label: 'Muscovy ducks' },
  { code: 'goose', label: 'Geese' },
  { code: 'turkey', label: 'Turkeys' },
  { code: 'guinea', label: 'Guinea fowl' },
  { code: 'coturnix', label: 'Coturnix quail' },
  { code: 'bobwhite', label: 'Bobwhite quail' },
  { code: 'pheasant', label: 'Pheasants' },
  { code: 'peafowl', label: 'Peafowl' },
  { code: 'emu', label: 'Emus' },
  { code: 'ostrich', label: 'Ostriches' },
]);
