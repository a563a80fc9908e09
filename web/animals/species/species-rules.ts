import { SPECIES_PACKS } from './species-packs';
import type { AnimalFacts, IncubationKind, SpeciesPack } from './types';

const EGG_LAYING_MODES: ReadonlySet<string> = new Set(['oviparous', 'oviparous_pair', 'colony']);

export interface GestationChoice {
  readonly days: number;
  readonly why: string;
}

/** The pack of a species id, or undefined for an id that is not one of the packs. */
export function speciesPack(species: string | null | undefined): SpeciesPack | undefined {
  if (typeof species !== 'string' || !Object.hasOwn(SPECIES_PACKS, species)) return undefined;
  return SPECIES_PACKS[species as keyof typeof SPECIES_PACKS];
}

export function bearsLiveYoung(pack: SpeciesPack | null | undefined): boolean {
  return !!pack && !EGG_LAYING_MODES.has(pack.reproduction.mode);
}

/** Incubation figures of a kind of egg; unknown kinds fall back to the species', then chicken, then the first. */
export function incubationFor(pack: SpeciesPack, kind: string | null | undefined): IncubationKind | null {
  const table = pack.incubation;
  if (!table) return null;
  const own = (key: string | null | undefined): IncubationKind | undefined =>
    key && Object.hasOwn(table, key) ? table[key] : undefined;
  return own(kind) ?? own(pack.species) ?? own('chicken') ?? Object.values(table)[0] ?? null;
}

/** "Nigerian Dwarf" -> "nigerian_dwarf", "Dorset (polled)" -> "dorset_polled". */
export function breedSlug(breed: string | null | undefined): string {
  const slug = (breed ?? '').trim().toLowerCase().replace(/[^a-z0-9]+/g, '_');
  return slug.replace(/^_/, '').replace(/_$/, '');
}

function ownGestation(dam: AnimalFacts): number | null {
  const raw = dam.gestation;
  if (raw === null || raw === undefined || raw === '') return null;
  const days = Math.round(Number(raw));
  return Number.isFinite(days) && days > 0 ? days : null;
}

function lookup<T>(table: Readonly<Record<string, T>> | undefined, key: string): T | undefined {
  return table && key && Object.hasOwn(table, key) ? table[key] : undefined;
}

/** The dam's gestation: her own setting, else her breed's, else the species default. */
export function gestationFor(dam: AnimalFacts, pack: SpeciesPack): GestationChoice {
  const own = ownGestation(dam);
  if (own !== null) return { days: own, why: `this animal's own setting (${own} d)` };
  const gestation = pack.reproduction.gestation_days;
  const breed = dam.breed ?? '';
  const byBreed = lookup(gestation.breed_overrides, breedSlug(breed));
  if (byBreed) return { days: byBreed, why: `${breed} (${byBreed} d)` };
  return { days: gestation.default, why: `${pack.label.toLowerCase()} default (${gestation.default} d)` };
}

/** The normal gestation range of the dam's breed, when the pack knows one. */
export function breedGestationRange(dam: AnimalFacts, pack: SpeciesPack): readonly [number, number] | null {
  return lookup(pack.reproduction.gestation_days.breed_ranges, breedSlug(dam.breed)) ?? null;
}

/** Days after the breeding date from which the pregnancy counts as overdue. */
export function overdueAfterDays(dam: AnimalFacts, pack: SpeciesPack): number {
  const gestation = gestationFor(dam, pack).days;
  const range = breedGestationRange(dam, pack);
  if (range) return Math.max(range[1] + 1, gestation + 1);
  return Math.max(
    pack.overdue.after_days_from_breeding,
    pack.reproduction.gestation_days.max + 1,
    gestation + 1,
  );
}
