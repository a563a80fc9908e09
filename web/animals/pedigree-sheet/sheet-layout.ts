// The layout of Barnlow's pedigree sheet: its header row and the positions of its rows, the
// animal first, then its parents, grandparents and great-grandparents, sire side before dam side.

/** The header row of the sheet, one cell per column in this order. */
export const PEDIGREE_SHEET_COLUMNS: readonly string[] = [
  'On the papers', 'Prefix', 'Name', 'Ear # / ID', 'Sex', 'Born', 'Breed', 'Colour', 'Weight', 'Reg #', 'GC #', 'Legs',
];

/**
 * The positions of the template's rows, read upward from the animal: "" the animal itself,
 * "S" its sire, "SD" the sire's dam.
 */
export const SHEET_POSITIONS: readonly string[] = [
  '', 'S', 'D', 'SS', 'SD', 'DS', 'DD', 'SSS', 'SSD', 'SDS', 'SDD', 'DSS', 'DSD', 'DDS', 'DDD',
];
