// Which chores ask for a count, from their own setting or the words of their title.
import type { Chore } from '../../state/types/chores';

/** A collecting word and then egg(s) in one sentence, or egg(s) and then collect or gather. */
export const EGG_WORDS = /\b(collect|gather|pick up|check)\b[^.]*\beggs?\b|\beggs?\b[^.]*\b(collect|gather)/i;

/** A title starting with milk or milking (not a place or a tool), or a time of day and then milking. */
export const MILK_WORDS =
  /^\s*milk(ing)?\b(?!\s*(room|parlou?r|pail|pan|string|equipment|machine|stand|filters?|replacer))|\b(morning|evening|night|noon|midday|afternoon|am|pm|daily|twice.a.day)\s+milking\b(?!\s*(equipment|parlou?r|pan|room|machine|stand))/i;

/** Words that make a milk title something other than a milking. */
export const MILK_NOT = /bottle|replacer|feed|bucket.?calf|colostrum|wash|saniti[sz]|clean|disinfect|\bfilter|\bchill|equipment|parlou?r/i;

export const FEED_WORDS = /\b(feed|feeder|feeding|grain|pellet|hay|ration|scratch|mash|forage|bale)/i;

/** A top-up or a look rather than a feeding. */
export const CHECK_WORDS = /\b(check|fill|refill|top off|top up|look at)\b/i;

export function countsEggs(chore: Chore): boolean {
  return chore.count === 'eggs' || (chore.count !== 'milk' && chore.count !== 'off' && EGG_WORDS.test(chore.title));
}

export function countsMilk(chore: Chore): boolean {
  return chore.count === 'milk' ||
    (chore.count === '' && MILK_WORDS.test(chore.title) && !MILK_NOT.test(chore.title) && !EGG_WORDS.test(chore.title));
}
