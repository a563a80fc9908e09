// Minimum project lengths, FFA degree minimums and the species whose market animals need a YQCA certificate.

export interface MinProjectDays {
  species: string;
  purpose: 'market' | 'breeding';
  days: number;
  note: string;
}

/** Checked in this order; `*` stands for any species. */
export const MIN_PROJECT_DAYS: readonly MinProjectDays[] = [
  { species: 'cattle', purpose: 'market', days: 150, note: 'brand inspection; feeding period 130+ days' },
  { species: 'goat', purpose: 'market', days: 70, note: 'feeding period 60+ days' },
  { species: 'poultry', purpose: 'market', days: 56, note: 'broilers: 8 weeks, at least 5 birds' },
  { species: '*', purpose: 'breeding', days: 90, note: 'breeding animals' },
];

export interface FfaDegree {
  name: string;
  /** Earnings in dollars. */
  money: number;
  /** Project hours that may stand instead of the earnings; 0 = no such alternative. */
  hours: number;
  service: number;
  serviceActs: number;
}

export const FFA_DEGREES: readonly FfaDegree[] = [
  { name: 'Chapter', money: 150, hours: 45, service: 10, serviceActs: 1 },
  { name: 'State', money: 1000, hours: 300, service: 25, serviceActs: 2 },
  { name: 'American', money: 10000, hours: 0, service: 50, serviceActs: 3 },
];

export const MARKET_SPECIES: readonly string[] = ['cattle', 'swine', 'sheep', 'goat', 'rabbit', 'poultry'];

/** A purpose of "meat" (any letter case) is a market animal. */
export function isMarketPurpose(purpose: unknown): boolean {
  return typeof purpose === 'string' && purpose.toLowerCase() === 'meat';
}

/** The minimum days of ownership of an animal of this species and purpose, or null when there is none. */
export function minProjectDays(species: string, purpose: string): { days: number; note: string } | null {
  const wanted = isMarketPurpose(purpose) ? 'market' : 'breeding';
  const row = MIN_PROJECT_DAYS.find((r) => (r.species === species || r.species === '*') && r.purpose === wanted);
  return row ? { days: row.days, note: row.note } : null;
}
