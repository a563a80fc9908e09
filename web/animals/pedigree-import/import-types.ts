// What a pedigree import reads from a file: the animals on the papers by their place on them.

export type PapersSex = 'F' | 'M' | 'U';

/** One animal on the papers. */
export interface ImportedAnimal {
  /** Its place, read upward from the animal: "" the animal itself, "S" its sire, "SD" the sire's dam. */
  pos: string;
  /** Generations up from the animal (the length of `pos`). */
  gen: number;
  /** The breeder's prefix as the papers write it ("Hill Top's"), or "". */
  prefix: string;
  name: string;
  sex: PapersSex;
  /** Ear number or other id. */
  id: string;
  dob: string | null;
  acq: string | null;
  color: string;
  breed: string;
  /** As the papers write it. */
  weight: string;
  legs: string;
  gc: string;
  reg: string;
}

export interface PedigreeImport {
  source: 'Everbreed' | 'spreadsheet';
  animals: ImportedAnimal[];
  /** Lines naming who issued the papers (none for a sheet). */
  issuer: string[];
}

/** An animal of the papers with the farm's records it may be. */
export interface MatchRow {
  a: ImportedAnimal;
  /** The record chosen for it, or null to add it. */
  match: string | null;
  /** Added as one of the farm's own animals (else as an outside animal). */
  ours: boolean;
  candidates: string[];
  note: string;
}

/** A blank animal at a place, to fill in. */
export function blankAnimal(pos: string): ImportedAnimal {
  return {
    pos, gen: pos.length, prefix: '', name: '', sex: 'U', id: '', dob: null, acq: null, color: '', breed: '', weight: '',
    legs: '', gc: '', reg: '',
  };
}
