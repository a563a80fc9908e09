export interface PregnancyCheck {
  date: unknown;
  method: unknown;
  result: unknown;
}

export interface Breeding {
  bid: string;
  dam: string;
  sire: string | null;
  date: string;
  method: string;
  note: string;
  checks: PregnancyCheck[];
  outcome: 'open' | 'missed' | 'delivered';
  outcomeDate: string | null;
  birthId: string | null;
  recorded: string;
  madeAt: string;
  madeBy: string;
}

export interface Birth {
  birthId: string;
  bid: string | null;
  dam: string;
  sire: string | null;
  date: string;
  alive: number;
  dead: number;
  /** Species-specific details (runts, the state of the nest and the like). */
  extra: Record<string, unknown>;
  kids: string[];
  group: string | null;
  note: string;
  fixed: boolean;
}
