// The permission rows of a sitter link, as the form shows them, and a new link's defaults.
import type { SitterPerms } from '../../core/state/types/devices';

export interface SitterPermRow {
  key: keyof SitterPerms;
  label: string;
  help: string;
}

export const SITTER_PERMS: readonly SitterPermRow[] = [
  { key: 'animals', label: 'Animal info', help: 'Name, picture, where they are, what they eat, allergies / meds' },
  { key: 'map', label: 'Farm map', help: 'The map with the pastures / pens marked' },
  { key: 'eggs', label: 'Egg counts', help: 'Count eggs when they check off an egg chore' },
  { key: 'milk', label: 'Milk amounts', help: 'Weigh / measure milk on a milking chore' },
  { key: 'feed', label: 'Feed used', help: 'Log feed given' },
  { key: 'treat', label: 'Treatments', help: 'Record a treatment (from your products list). Off unless you trust them with it' },
  { key: 'emergency', label: 'Emergency contacts', help: 'Vet / farrier / owner numbers from the horse cards' },
  { key: 'notes', label: 'Animal notes', help: 'The last 3 notes on each animal (off unless you tick it - notes can hold names or prices)' },
];

export const SITTER_PERMS_DEFAULT: Readonly<SitterPerms> = Object.freeze({
  animals: true, map: true, eggs: true, milk: true, feed: true, treat: false, emergency: false, notes: false,
});
