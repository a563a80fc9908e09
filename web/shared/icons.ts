// Emoji of chore template categories and of species, shared by chores, places, pastures and the map.

/** Template category id -> emoji. */
export const CATEGORY_ICONS: Readonly<Record<string, string>> = {
  goats: '🐐', chickens: '🐔', swine: '🐖', cattle: '🐄', rabbits: '🐇', bees: '🐝', alpacas: '🦙', firewood: '🪵',
  pet_dog: '🐕', pet_cat: '🐈', pet_rabbit: '🐇', pet_goat: '🐐',
};

/** Species -> emoji; "🏷" for any other (see `speciesIcon`). */
export const SPECIES_ICONS: Readonly<Record<string, string>> = {
  goat: '🐐', poultry: '🐔', swine: '🐖', cattle: '🐄', rabbit: '🐇', bee: '🐝', camelid: '🦙', dog: '🐕', cat: '🐈',
  sheep: '🐑', equine: '🐴', pigeon: '🕊', guinea_pig: '🐹', deer: '🦌', bison: '🦬',
};

export function speciesIcon(species: string): string {
  return Object.hasOwn(SPECIES_ICONS, species) ? SPECIES_ICONS[species]! : '🏷';
}
