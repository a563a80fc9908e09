// What can happen to a hive's queen or the colony, in the order offered.
export const COLONY_EVENTS: readonly { code: string; label: string }[] = [
  { code: 'installed', label: 'Package / Nuc installed' },
  { code: 'queen_introduced', label: 'New queen put in (Caged)' },
  { code: 'queen_cells', label: 'Capped queen cells found' },
  { code: 'queen_emerged', label: 'Virgin queen emerged' },
  { code: 'graft', label: 'Grafted (Queen rearing)' },
  { code: 'split', label: 'Split made' },
  { code: 'queen_marked', label: 'Queen marked / Clipped' },
  { code: 'swarm', label: 'Swarmed' },
  { code: 'queenless', label: 'Found queenless' },
  { code: 'combined', label: 'Combined with another hive' },
];

/** The kinds of queen cells an inspection records, with their words. */
export const QUEEN_CELL_KINDS: readonly { code: string; label: string }[] = [
  { code: 'none', label: 'None' },
  { code: 'swarm', label: 'Swarm cells (Bottom edge)' },
  { code: 'supersedure', label: 'Supersedure (Middle of the frame)' },
  { code: 'emergency', label: 'Emergency cells' },
];

/** The ways of counting mites. */
export const MITE_METHODS: readonly { code: string; label: string }[] = [
  { code: 'alcohol', label: 'Alcohol wash' },
  { code: 'sugar', label: 'Sugar roll' },
  { code: 'co2', label: 'CO₂ test' },
];
