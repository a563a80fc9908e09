// Ear-tag numbers: the next number proposed for a new animal, and tags already carried.
import { yearOf } from '../core/dates';
import type { AppState } from '../core/state/app-state';
import { asText, readNumber } from '../core/state/event-data';
import { perState } from '../core/state/per-state';
import type { Unit } from '../core/state/unit-types';
import { speciesPack } from './species';

export interface TagProposal {
  tag: string;
  /** The farm counter the number comes from: "goat-<year>" for goats, else the species id. */
  seqKey: string;
  /** The number in the tag. */
  seqUsed: number;
  /** Shown under the proposal; may be empty. */
  note: string;
}

const RABBIT_NOTE = "Left ear (Right ear is the registrar's)";

/** A tag as two tags are compared: trimmed, case ignored. */
function tagKey(tag: unknown): string {
  return asText(tag).trim().toLowerCase();
}

/** Per species, the active, not removed animals carrying each tag (by its compared form). */
const carriedTags = perState((state) => {
  const bySpecies = new Map<string, Map<string, Unit[]>>();
  for (const unit of state.units.values()) {
    const key = tagKey(unit.tag);
    if (!key || unit.removedAt || unit.status !== 'active') continue;
    let tags = bySpecies.get(unit.species);
    if (!tags) bySpecies.set(unit.species, (tags = new Map()));
    const carriers = tags.get(key);
    if (carriers) carriers.push(unit);
    else tags.set(key, [unit]);
  }
  return bySpecies;
});

/** The (k+1)-th number from `start` whose tag no animal carries and nobody typed. */
function freeNumber(
  carried: ReadonlyMap<string, unknown> | undefined, typed: ReadonlySet<string>, start: number, k: number, tagOf: (n: number) => string,
): number {
  let left = k;
  for (let n = start; ; n += 1) {
    const key = tagKey(tagOf(n));
    if (carried?.has(key) || typed.has(key)) continue;
    if (left === 0) return n;
    left -= 1;
  }
}

function counterOf(state: AppState, key: string): number {
  const counters = state.farm.nextSeq;
  const value = counters && Object.hasOwn(counters, key) ? readNumber(counters[key]) : null;
  return value ?? 1;
}

/**
 * The tag proposed for the (k+1)-th new animal of the species from now: goats a year letter of the
 * birth year and that year's running number, other species the herd prefix and one running number.
 * Numbers whose tag an animal of the species already carries are passed over, so the proposals for
 * k = 0, 1, 2… are distinct tags that are all free; so are the tags in `typed` (given by hand in the
 * same form). Null without a pack for the species, or for a goat year without a letter.
 */
export function nextTag(state: AppState, species: string, date: string, k = 0, typed: readonly string[] = []): TagProposal | null {
  const pack = speciesPack(species);
  if (!pack) return null;
  const typedKeys = new Set(typed.map(tagKey).filter((key) => key !== ''));
  const prefix = asText(state.farm.herdPrefix);
  const carried = carriedTags(state).get(species);
  if (pack.species === 'goat') {
    const year = String(yearOf(date));
    const letters = pack.id_patterns.year_letters;
    const letter = letters && Object.hasOwn(letters, year) ? letters[year] : undefined;
    if (!letter) return null;
    const seqKey = `goat-${year}`;
    const seqUsed = freeNumber(carried, typedKeys, counterOf(state, seqKey), k, (n) => `${letter}${n}`);
    const tag = `${letter}${seqUsed}`;
    const note = `Left ear ${tag} (${year} = ${letter})` + (prefix ? `, right ear ${prefix}` : '');
    return { tag, seqKey, seqUsed, note };
  }
  const seqUsed = freeNumber(carried, typedKeys, counterOf(state, species), k, (n) => `${prefix}${n}`);
  return { tag: `${prefix}${seqUsed}`, seqKey: species, seqUsed, note: species === 'rabbit' ? RABBIT_NOTE : '' };
}

/** The text in front of a proposal's number: the herd prefix, or a goat's year letter. */
function proposalPrefix(proposal: TagProposal): string {
  const number = String(proposal.seqUsed);
  return proposal.tag.endsWith(number) ? proposal.tag.slice(0, proposal.tag.length - number.length) : '';
}

const LEADING_NUMBER = /^\D*(\d+)/;
const NUMBER_AT_START = /^(\d+)/;

/**
 * The number of a tag given by hand in a form that proposed `proposal`, or null: when the tag begins
 * with the proposal's prefix (case ignored), the digits right after it (so a herd prefix that holds
 * digits, like "2B", is not read as the number); otherwise the first digits after any leading
 * non-digits ("A12" reads 12, "#7b" reads 7).
 */
export function tagNumber(tag: string, proposal: TagProposal | null): number | null {
  const text = asText(tag).trim();
  const prefix = proposal ? proposalPrefix(proposal) : '';
  const m = prefix && text.toLowerCase().startsWith(prefix.toLowerCase())
    ? NUMBER_AT_START.exec(text.slice(prefix.length))
    : LEADING_NUMBER.exec(text);
  return m ? Number(m[1]) : null;
}

/**
 * The display name (its name, else its tag) of another active, not removed animal of the species
 * carrying the tag (trimmed, case ignored), or null. An empty tag is never in use.
 */
export function tagInUse(state: AppState, species: string, tag: string, ignoreUid?: string): string | null {
  const carrier = carriedTags(state).get(species)?.get(tagKey(tag))?.find((unit) => unit.uid !== ignoreUid);
  return carrier ? carrier.name || carrier.tag : null;
}
