// What a feed comes in: hay, straw and anything measured in bales come in bales, the rest in bags.
import type { Feed } from '../../core/state/types/feed';
import { BALE_WORDS } from './constants';

export type PackWord = 'bag' | 'bale';

export function packWord(feed: Pick<Feed, 'name' | 'per'> | undefined): PackWord {
  if (!feed) return 'bag';
  return BALE_WORDS.test(feed.name) || (feed.per !== null && BALE_WORDS.test(feed.per.name)) ? 'bale' : 'bag';
}

/** "1 bale", "3 bags": the word after a count. */
export function packCount(word: PackWord, n: number): string {
  return n === 1 ? word : `${word}s`;
}
