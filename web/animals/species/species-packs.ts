import { BEE_PACK } from './packs/bee';
import { BISON_PACK } from './packs/bison';
import { CAMELID_PACK } from './packs/camelid';
import { CAT_PACK } from './packs/cat';
import { CATTLE_PACK } from './packs/cattle';
import { DEER_PACK } from './packs/deer';
import { DOG_PACK } from './packs/dog';
import { EQUINE_PACK } from './packs/equine';
import { GOAT_PACK } from './packs/goat';
import { GUINEA_PIG_PACK } from './packs/guinea-pig';
import { PIGEON_PACK } from './packs/pigeon';
import { POULTRY_PACK } from './packs/poultry';
import { RABBIT_PACK } from './packs/rabbit';
import { SHEEP_PACK } from './packs/sheep';
import { SWINE_PACK } from './packs/swine';
import type { SpeciesId, SpeciesPack } from './types';

/** Every species pack by id, in the order every screen lists the species. */
export const SPECIES_PACKS: Readonly<Record<SpeciesId, SpeciesPack>> = Object.freeze({
  rabbit: RABBIT_PACK,
  goat: GOAT_PACK,
  sheep: SHEEP_PACK,
  cattle: CATTLE_PACK,
  swine: SWINE_PACK,
  poultry: POULTRY_PACK,
  camelid: CAMELID_PACK,
  bee: BEE_PACK,
  equine: EQUINE_PACK,
  dog: DOG_PACK,
  cat: CAT_PACK,
  guinea_pig: GUINEA_PIG_PACK,
  pigeon: PIGEON_PACK,
  deer: DEER_PACK,
  bison: BISON_PACK,
});

/** The species ids in listing order. */
export const SPECIES_IDS: readonly SpeciesId[] = Object.freeze(Object.keys(SPECIES_PACKS) as SpeciesId[]);
