// Mending the texts read off printed papers, whose words a PDF may hand over in pieces.
import { isDate } from '../../core/dates';
import type { ImportedAnimal } from './import-types';

/** The text with every blank removed. */
export const squeeze = (text: string): string => text.replace(/\s+/g, '');

const CAPITALS = /^\p{Lu}+$/u;

function joinsPrevious(piece: string, previous: string): boolean {
  if (/^[\p{Ll}'’]/u.test(piece)) return true;
  return CAPITALS.test(piece) && CAPITALS.test(previous) && piece.length + previous.length <= 6;
}

/**
 * Mends words split into pieces: a piece that begins with a lower-case letter or an apostrophe
 * joins the piece before it, and so do two pieces of capitals only of at most 6 letters together.
 */
export function joinWords(text: string): string {
  const pieces = text.split(/\s+/).filter((piece) => piece !== '');
  const words: string[] = [];
  for (let i = 0; i < pieces.length; i++) {
    const piece = pieces[i]!;
    if (i > 0 && joinsPrevious(piece, pieces[i - 1]!)) words[words.length - 1] += piece;
    else words.push(piece);
  }
  return words.join(' ');
}

/** "Hill Top's Bella" -> prefix "Hill Top's", name "Bella". */
export function splitPrefix(text: string): { prefix: string; name: string } {
  const hit = /^(.+?['’]s)\s+(.*)$/su.exec(text);
  return hit ? { prefix: hit[1]!.trim(), name: hit[2]!.trim() } : { prefix: '', name: text.trim() };
}

/** A value as the papers mean it: words mended, "-" as nothing, the first letter in upper case. */
export function cleanPapersText(text: string): string {
  const joined = joinWords(text);
  if (joined === '-') return '';
  return joined.charAt(0).toUpperCase() + joined.slice(1);
}

/** An id, GC or registration number: blanks removed; "-" or only "_", ",", "." and "-" as nothing. */
export function cleanIdText(text: string): string {
  const value = squeeze(text);
  return /^[_,.-]*$/.test(value) ? '' : value;
}

/** The first M/D/YYYY in the value as YYYY-MM-DD, else null. */
export function papersDate(text: string): string | null {
  const hit = /(\d{1,2})\/(\d{1,2})\/(\d{4})/.exec(squeeze(text));
  if (!hit) return null;
  const date = `${hit[3]}-${hit[1]!.padStart(2, '0')}-${hit[2]!.padStart(2, '0')}`;
  return isDate(date) ? date : null;
}

/** A weight as the papers write it, with a blank between a number and its unit: "9lbs4oz" -> "9 lbs4 oz". */
export function papersWeight(text: string): string {
  return cleanPapersText(text).replace(/(\d)\s*(lbs|lb|oz|kg|g)(?![a-z])/gi, '$1 $2');
}

/** The prefix and name, else the id, else "(No name)". */
export function importDisplayName(a: Pick<ImportedAnimal, 'prefix' | 'name' | 'id'>): string {
  if (a.name) return a.prefix ? `${a.prefix} ${a.name}` : a.name;
  return a.id || '(No name)';
}
