// Words and pure rules of the processor directory: species names, which instruction fields show, and
// the record a save writes.
import { speciesPack } from '../../animals';
import type { AppState } from '../../core/state/app-state';
import type { Processor } from '../../core/state/types/money';
import { PROCESS_SPECIES } from './checklist-data';

export function processSpeciesName(species: string): string {
  if (species === 'poultry') return 'Poultry';
  return speciesPack(species)?.label ?? species;
}

/** Instruction fields: the processing species the farm keeps and those already written; three when none. */
export function instructionSpecies(state: AppState, p: Processor): string[] {
  const kept = new Set<string>();
  for (const u of state.units.values()) if (!u.removedAt && PROCESS_SPECIES.includes(u.species)) kept.add(u.species);
  for (const s of Object.keys(p.instr)) kept.add(s);
  if (kept.size === 0) return ['swine', 'cattle', 'poultry'];
  const order = (s: string): number => {
    const i = PROCESS_SPECIES.indexOf(s);
    return i === -1 ? PROCESS_SPECIES.length : i;
  };
  return [...kept].sort((a, b) => order(a) - order(b));
}

/** The quote with the latest date (of two on one date, the one typed later, which stands first). */
export function latestQuote(p: Processor): Processor['quotes'][number] | null {
  let best: Processor['quotes'][number] | null = null;
  for (const q of p.quotes) if (best === null || q.date > best.date) best = q;
  return best;
}

export const emptyProcessor = (id: string): Processor => ({ id, name: '', phone: '', where: '', note: '', instr: {}, quotes: [], ratings: [] });

/** The whole record to store: trimmed texts and only the instructions typed. */
export function processorToSave(p: Processor): Processor {
  const instr: Record<string, string> = {};
  for (const [species, text] of Object.entries(p.instr)) if (text.trim()) instr[species] = text.trim();
  return { ...p, name: p.name.trim(), phone: p.phone.trim(), where: p.where.trim(), note: p.note.trim(), instr };
}
