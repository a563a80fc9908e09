// The position cell of a pedigree sheet: "Sire's dam", "SD", "mother's father" or "The animal".
import { SELF_WORDS, STEP_WORDS } from './import-words';

const SELF = new RegExp(`^(?:the )?(?:${SELF_WORDS.join('|')})$`);

/** The position code ("" for the animal itself), or null when the cell can't be read. */
export function readPosition(cell: string): string | null {
  const text = cell.trim().toLowerCase();
  if (text === '' || SELF.test(text)) return '';
  if (/^[sd]{1,6}$/.test(text)) return text.toUpperCase();
  const words = text.replace(/['’]s/g, ' ').split(/[^\p{L}]+/u).filter((word) => word !== '');
  if (words.length === 0) return null;
  let code = '';
  for (const word of words) {
    if (!Object.hasOwn(STEP_WORDS, word)) return null;
    code += STEP_WORDS[word];
  }
  return code;
}
