// The positions of a pedigree sheet as codes and as the words written in its first column.
import { pathWords } from '../pedigree';

/** "" reads "The animal", "S" "Sire", "SD" "Sire's dam", "DSD" "Dam's sire's dam". */
export function positionWords(code: string): string {
  return code === '' ? 'The animal' : pathWords(code);
}

/** The codes of generations 0 to depth - 1, generation by generation, each in order with S before D. */
export function sheetPositions(depth: number): string[] {
  const out: string[] = [];
  for (let gen = 0; gen < depth; gen++) {
    for (let i = 0; i < 2 ** gen; i++) {
      out.push(gen === 0 ? '' : i.toString(2).padStart(gen, '0').replaceAll('0', 'S').replaceAll('1', 'D'));
    }
  }
  return out;
}
