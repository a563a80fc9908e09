// The kinds of record the Add page offers for a species, in order.
import { speciesPack } from '../species';

export interface AddKind {
  kind: 'animal' | 'group' | 'eggs' | 'colony' | 'batch';
  label: string;
}

export function addKinds(species: string): AddKind[] {
  if (species === 'bee') return [{ kind: 'colony', label: 'A hive' }];
  if (species === 'poultry') {
    return [
      { kind: 'group', label: 'A flock (Head count)' }, { kind: 'animal', label: 'One bird' },
      { kind: 'eggs', label: 'Eggs in the incubator' }, { kind: 'batch', label: '🍗 Meat batch (Broilers)' },
    ];
  }
  if (species === 'pigeon') return [{ kind: 'animal', label: 'One bird' }, { kind: 'eggs', label: 'Eggs (a clutch)' }];
  const group = speciesPack(species)?.words.group || 'group';
  return [{ kind: 'animal', label: 'One animal' }, { kind: 'group', label: `A ${group} (Head count only)` }];
}

/** A new record's starting values: a female, and a head count by kind. */
export function addDraft(species: string, kind: string): { species: string; kind: string; sex: 'F'; count: number } {
  const count = kind === 'group' ? (species === 'poultry' ? 10 : 6) : 1;
  return { species, kind, sex: 'F', count };
}
