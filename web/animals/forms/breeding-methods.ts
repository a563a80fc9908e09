// How a breeding was done: the stored code and its words, Natural first.
export const BREEDING_METHODS: ReadonlyArray<readonly [code: string, label: string]> = [
  ['natural', 'Natural'],
  ['hand', 'Hand mating'],
  ['pen', 'Pen / Pasture exposure'],
  ['ai', 'AI'],
];
