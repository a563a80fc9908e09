// What one head of each species is called when counted ("1 goat", "1 head of cattle").
import type { SpeciesId } from './types';

export const ONE_HEAD: Readonly<Record<SpeciesId, string>> = {
  rabbit: 'rabbit', goat: 'goat', sheep: 'sheep', cattle: 'head of cattle', swine: 'pig', poultry: 'bird',
  camelid: 'alpaca or llama', bee: 'colony', equine: 'horse or donkey', dog: 'dog', cat: 'cat',
  guinea_pig: 'guinea pig', pigeon: 'pigeon', deer: 'deer', bison: 'bison',
};
