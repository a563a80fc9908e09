// What a sitter's report may carry: the kinds of problem, the milk units, and how long each text may be.

/** Pounds per unit of milk. */
export const MILK_LB_PER_UNIT: Readonly<Record<string, number>> = { lb: 1, gal: 8.6, qt: 2.15, cup: 0.54, L: 2.27, kg: 2.2046 };

/** Problem kinds a report may name; anything else becomes "other". */
export const REPORT_PROBLEM_KINDS: readonly string[] = ['hurt', 'loose', 'water', 'fence', 'predator', 'birth', 'equipment', 'other'];

export const REPORT_URGENCIES: readonly string[] = ['now', 'today', 'fyi'];

/** The longest text each report field is kept at. */
export const REPORT_TEXT_CHARS = {
  note: 2000,
  where: 200,
  product: 120,
  active: 120,
  reason: 200,
  dose: 60,
  route: 40,
  name: 120,
  number: 40,
  why: 60,
  text: 1000,
} as const;

export const MAX_EGGS = 2000;
export const MAX_MILK = 500;
export const MAX_FEED_AMOUNT = 10_000;
export const MAX_SCOOPS = 50;
export const MAX_TREATED = 200;
