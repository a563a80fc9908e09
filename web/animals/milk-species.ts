// The species whose females give milk: they get the milk card and the milk entry.
export const MILK_SPECIES: readonly string[] = ['goat', 'cattle', 'sheep', 'camelid', 'alpaca', 'llama', 'buffalo'];
