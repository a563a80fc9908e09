import { deepFreeze } from './deep-freeze';

/** What an animal is kept for, in the order the forms offer them. */
export const PURPOSES: readonly string[] = deepFreeze([
  'breeder', 'meat', 'dairy', 'show', 'fiber', 'pet', 'eggs', 'honey', 'pollination', 'working', '4-H / FFA', 'other',
]);
