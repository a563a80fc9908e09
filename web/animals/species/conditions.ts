// Milestone conditions: comma-separated terms that must all hold for the animal.
//   key=value|value   one of the animal's values for the key is listed
//   key!=value|value  none of them is
//   never_bred        the animal is the dam of no breeding and no birth
//   caslick           always holds (the person judges it)

import { breedSlug } from './species-rules';
import type { AnimalFacts } from './types';

export const CONDITION_KEYS = ['sex', 'purpose', 'breed', 'subtype', 'season'] as const;
export type ConditionKey = (typeof CONDITION_KEYS)[number];

export type ConditionTerm =
  | { readonly type: 'match'; readonly key: ConditionKey; readonly negated: boolean; readonly values: readonly string[] }
  | { readonly type: 'never_bred' }
  | { readonly type: 'caslick' };

/** The animal as a condition sees it; `season` and `neverBred` come from the farm's records. */
export interface ConditionSubject extends AnimalFacts {
  readonly season?: string | null;
  readonly neverBred?: boolean;
}

const TERM = /^([a-z_]+)(!?=)(.+)$/;

function isConditionKey(key: string): key is ConditionKey {
  return (CONDITION_KEYS as readonly string[]).includes(key);
}

function parseTerm(text: string): ConditionTerm | null {
  if (text === 'never_bred') return { type: 'never_bred' };
  if (text === 'caslick') return { type: 'caslick' };
  const m = TERM.exec(text);
  if (!m || !isConditionKey(m[1]!)) return null;
  const values = m[3]!.split('|').map((v) => v.trim().toLowerCase());
  if (values.some((v) => v === '')) return null;
  return { type: 'match', key: m[1], negated: m[2] === '!=', values };
}

/** The terms of a condition (none for an empty one), or null when a term is malformed or names an unknown key. */
export function parseCondition(condition: string | null | undefined): ConditionTerm[] | null {
  const text = (condition ?? '').trim();
  if (text === '') return [];
  const terms: ConditionTerm[] = [];
  for (const part of text.split(',')) {
    const term = parseTerm(part.trim());
    if (!term) return null;
    terms.push(term);
  }
  return terms;
}

function valuesOf(subject: ConditionSubject, key: ConditionKey): string[] {
  const one = (v: string | null | undefined): string[] => (v ? [v.toLowerCase()] : []);
  switch (key) {
    case 'sex': return one(subject.sex);
    case 'purpose': return one(subject.purpose);
    case 'subtype': return one(subject.subtype);
    case 'season': return one(subject.season);
    case 'breed':
      return [subject.breed, ...(subject.breedMix ?? []).map((part) => part.breed)]
        .map((breed) => breedSlug(breed))
        .filter((slug) => slug !== '');
  }
}

function termHolds(term: ConditionTerm, subject: ConditionSubject): boolean {
  if (term.type === 'never_bred') return subject.neverBred === true;
  if (term.type === 'caslick') return true;
  const listed = valuesOf(subject, term.key).some((v) => term.values.includes(v));
  return term.negated ? !listed : listed;
}

// The packs hold a handful of distinct conditions, read for every animal on every redraw.
const parsedConditions = new Map<string, readonly ConditionTerm[] | null>();

function termsOf(condition: string | null | undefined): readonly ConditionTerm[] | null {
  const key = condition ?? '';
  let terms = parsedConditions.get(key);
  if (terms === undefined) {
    terms = parseCondition(key);
    if (parsedConditions.size < 1000) parsedConditions.set(key, terms);
  }
  return terms;
}

/** Whether a milestone's condition holds for the animal; a condition that does not parse never holds. */
export function conditionHolds(condition: string | null | undefined, subject: ConditionSubject): boolean {
  const terms = termsOf(condition);
  return terms !== null && terms.every((term) => termHolds(term, subject));
}
