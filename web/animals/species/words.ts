// The one way stored codes and lower-case words are shown as labels.

const UPPER_WORDS: ReadonlySet<string> = new Set(['cae', 'cl', 'rhdv2', 'gi', 'e', 'cwd', 'pmv', 'cdt']);

/**
 * First character upper case, also the letter after " / " and " - ", and the first letter after a
 * "(" that starts the text or follows white space when at least two more lower-case letters follow.
 */
export function sentenceCase<T extends string | null | undefined>(text: T): T {
  if (!text) return text;
  const s = text as string;
  return (s.charAt(0).toUpperCase() + s.slice(1))
    .replace(/( \/ | - )(.)/gu, (_all, sep: string, ch: string) => sep + ch.toUpperCase())
    .replace(/(^|\s)\((\p{Ll})(?=\p{Ll}{2})/gu, (_all, before: string, ch: string) => `${before}(${ch.toUpperCase()}`) as T;
}

/** A unit status as words; processed animals are stored as `butchered`. */
export function statusLabel(status: string): string {
  return status === 'butchered' ? 'Processed' : sentenceCase(status);
}

/** A reason code as words: `gi_stasis` reads "GI stasis", `breeding_stock` "Breeding stock". */
export function reasonWords(code: string): string {
  const words = code
    .replace(/_/g, ' ')
    .split(' ')
    .map((word) => (UPPER_WORDS.has(word) ? word.toUpperCase() : word));
  return sentenceCase(words.join(' '));
}
