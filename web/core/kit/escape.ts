import { plainText } from '../plain-text';

const ENTITIES: Record<string, string> = {
  '&': '&amp;',
  '<': '&lt;',
  '>': '&gt;',
  '"': '&quot;',
  "'": '&#39;',
};

/**
 * HTML-escapes any value; null and undefined become the empty text, and a value that can't be
 * turned into text shows its type. Never throws. Every value put into a page goes through it.
 */
export function esc(value: unknown): string {
  return plainText(value).replace(/[&<>"']/g, (ch) => ENTITIES[ch] ?? ch);
}
