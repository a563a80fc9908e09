// Changes to the farm's grass condition words: each gives the events to write, or what to tell.
import type { NewRecord } from '../../core/log/new-record';
import { farmSet } from '../../core/records/farm-settings';
import type { AppState } from '../../core/state/app-state';
import { grassWordList } from '../pastures/measure';

export const MAX_WORD = 40;

export type WordsChange =
  | { evs: NewRecord[]; toast?: string }
  | { tell: [title: string, text: string] }
  | { toast: string; evs?: undefined }
  | null;

export function removeWord(state: AppState, word: string): WordsChange {
  const words = grassWordList(state);
  const rest = words.filter((w) => w !== word);
  if (rest.length === words.length) return null;
  if (rest.length === 0) return { tell: ['Keep one', 'Keep at least one word (or go back to the starter words).'] };
  return { evs: [farmSet({ grassWords: rest })] };
}

export function addWord(state: AppState, typed: string): WordsChange {
  const word = typed.trim().slice(0, MAX_WORD).trim();
  if (word === '') return null;
  const words = grassWordList(state);
  if (words.some((w) => w.toLowerCase() === word.toLowerCase())) return { toast: 'That word is already on the list' };
  return { evs: [farmSet({ grassWords: [...words, word] })] };
}

export function starterWords(): WordsChange {
  return { evs: [farmSet({ grassWords: [] })], toast: 'Back to Short, Grazed, Recovering, Ready' };
}
