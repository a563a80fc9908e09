// A feed's measures (its own measure, its unit, a bag) and amounts written in them.
import type { Feed } from '../../core/state/types/feed';
import { numText, roundTo } from '../numbers';
import { packWord } from './pack-word';

export type MeasureKey = 'per' | 'unit' | 'bag';
/** [key, name, weight in the feed's unit]. */
export type Measure = [MeasureKey, string, number];

export function feedMeasures(feed: Feed): Measure[] {
  const list: Measure[] = [];
  if (feed.per && feed.per.size > 0) list.push(['per', feed.per.name, feed.per.size]);
  list.push(['unit', feed.unit, 1]);
  if (feed.bagSize > 0) list.push(['bag', 'bag / bale', feed.bagSize]);
  return list;
}

export function measurePlural(word: string, n: number): string {
  if (n === 1 || word.endsWith('s') || word === 'lb' || word === 'kg') return word;
  if (word.endsWith('f')) return `${word.slice(0, -1)}ves`;
  if (word.endsWith('y')) return `${word.slice(0, -1)}ies`;
  return `${word}s`;
}

/** The measure of that key, or the unit when the feed has none such. */
export function measureOf(feed: Feed, key: string): Measure {
  const list = feedMeasures(feed);
  return list.find((m) => m[0] === key) ?? list.find((m) => m[0] === 'unit')!;
}

/** "10 lb", or "2 flakes (10 lb)". */
export function measureText(feed: Feed, count: number, key: string): string {
  const [k, name, weight] = measureOf(feed, key);
  const amount = numText(roundTo(count * weight, 2));
  if (k === 'unit') return `${amount} ${feed.unit}`;
  const word = k === 'bag' ? packWord(feed) : name;
  return `${numText(count)} ${measurePlural(word, count)} (${amount} ${feed.unit})`;
}
