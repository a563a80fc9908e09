// Shapes of the built-in species packs and the farm records they are read against.

export type SpeciesId =
  | 'rabbit' | 'goat' | 'sheep' | 'cattle' | 'swine' | 'poultry' | 'camelid' | 'bee'
  | 'equine' | 'dog' | 'cat' | 'guinea_pig' | 'pigeon' | 'deer' | 'bison';

export interface SpeciesWords {
  readonly female: string;
  readonly male: string;
  readonly castrated?: string;
  readonly young: string;
  readonly young_plural: string;
  readonly birth: string;
  readonly birth_verb: string;
  readonly group: string;
}

export type ReproductionMode =
  | 'induced_ovulator' | 'spontaneous_cyclic' | 'oviparous' | 'oviparous_pair' | 'colony';

export interface GestationDays {
  readonly default: number;
  readonly min: number;
  readonly max: number;
  readonly breed_overrides: Readonly<Record<string, number>>;
  readonly breed_ranges?: Readonly<Record<string, readonly [number, number]>>;
}

export interface ReproductionRules {
  readonly mode: ReproductionMode;
  readonly gestation_days: GestationDays;
  readonly individuals_at_birth: boolean;
  readonly rebreed_schedules_days_after_kindling?: readonly number[];
  readonly rebreed_default?: number;
}

export interface IncubationKind {
  readonly label: string;
  readonly days: number;
  readonly lockdown: number | null;
  readonly candles: readonly number[];
  readonly cooling_from?: number;
  readonly note?: string;
}

export type BeeSeason = 'dormant' | 'increase' | 'peak' | 'decrease';

export interface BeeBiology {
  readonly season_months_north: Readonly<Record<BeeSeason, readonly number[]>>;
  readonly mite_threshold_per_100: Readonly<Record<BeeSeason, number>>;
  readonly queen_colour: Readonly<Record<string, string>>;
}

export interface OverdueRule {
  readonly after_days_from_breeding: number;
  readonly title: string;
}

export interface IdPatterns {
  /** Goat year letters of the left-ear tattoo, keyed by the year as text. */
  readonly year_letters?: Readonly<Record<string, string>>;
}

export type AppliesTo = 'dam' | 'offspring' | 'self' | 'eggs';
export type MilestoneKind = 'task' | 'observe' | 'alert' | 'lock';

export type MilestoneCategory =
  | 'breeding' | 'health' | 'procedure' | 'neonatal' | 'growth' | 'incubation' | 'id'
  | 'movement' | 'compliance' | 'nutrition' | 'queen' | 'nesting' | 'parasite'
  | 'queen_rearing' | 'processing' | 'dairy' | 'brooder' | 'housing' | 'fiber' | 'varroa'
  | 'seasonal' | 'production' | 'inspection' | 'swarm' | 'training' | 'handling';

export interface Milestone {
  readonly id: string;
  readonly anchor: string;
  readonly applies_to: AppliesTo;
  readonly offset: number;
  /** `rebreed_days`, `candle:<n>`, `lockdown`, `hatch`, `hatch+<n>` or `cooling`. */
  readonly offset_from?: string;
  readonly window?: readonly [number, number];
  readonly late_after_days?: number;
  readonly repeat_days?: number;
  readonly repeat_until_days?: number;
  readonly repeat_until_from?: 'lockdown';
  readonly kind: MilestoneKind;
  readonly notify?: 'critical';
  readonly category: MilestoneCategory;
  readonly title: string;
  readonly detail?: string;
  readonly condition?: string;
  readonly region?: string;
}

export interface SpeciesPack {
  readonly species: SpeciesId;
  readonly label: string;
  readonly version: string;
  readonly words: SpeciesWords;
  readonly reproduction: ReproductionRules;
  readonly incubation?: Readonly<Record<string, IncubationKind>>;
  readonly biology?: BeeBiology;
  readonly overdue: OverdueRule;
  readonly id_patterns: IdPatterns;
  readonly anchors: Readonly<Record<string, string>>;
  readonly milestones: readonly Milestone[];
}

export type BreedSide = 'dam' | 'sire' | '?';

export interface BreedMixPart {
  readonly breed: string;
  readonly side: BreedSide | string;
}

/** The fields of an animal record that the species rules read. */
export interface AnimalFacts {
  readonly sex?: string | null;
  readonly purpose?: string | null;
  readonly breed?: string | null;
  readonly breedMix?: readonly BreedMixPart[] | null;
  readonly subtype?: string | null;
  readonly gestation?: number | string | null;
}
