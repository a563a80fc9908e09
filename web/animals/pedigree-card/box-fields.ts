// The details a pedigree box can show, in the order a box drops them (the last ones first).

export type BoxField = 'tag' | 'reg' | 'gc' | 'legs' | 'color' | 'wt' | 'breed' | 'born';

export const PEDIGREE_BOX_FIELDS: ReadonlyArray<{ key: BoxField; label: string }> = [
  { key: 'tag', label: 'Ear / ID' },
  { key: 'reg', label: 'Reg #' },
  { key: 'gc', label: 'GC #' },
  { key: 'legs', label: 'Legs' },
  { key: 'color', label: 'Colour' },
  { key: 'wt', label: 'Weight' },
  { key: 'breed', label: 'Breed' },
  { key: 'born', label: 'Born' },
];

export const DEFAULT_BOX_FIELDS: readonly BoxField[] = PEDIGREE_BOX_FIELDS.slice(0, 6).map((f) => f.key);

/** The device's chosen fields (`pedShow`), else the defaults. */
export function shownBoxFields(pedShow: unknown): readonly BoxField[] {
  if (!Array.isArray(pedShow)) return DEFAULT_BOX_FIELDS;
  return PEDIGREE_BOX_FIELDS.map((f) => f.key).filter((key) => pedShow.includes(key));
}
