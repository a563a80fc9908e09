// The farm's own words for its parent devices and helper phones, and the
// rewriting of the pages' texts with them.
import type { FarmSettings, RoleWords } from '../state/farm-settings';
import { isRecord } from '../state/event-data';
import { appState } from '../store/records';

export type { RoleWords };

export const DEFAULT_ROLE_WORDS: RoleWords = {
  parent: { one: 'parent', many: 'parents' },
  helper: { one: 'helper', many: 'helpers' },
};

export const ROLE_CHOICES = {
  parent: ['Parent', 'Owner', 'Manager', 'Boss', 'Admin', 'Grown-up'],
  helper: ['Helper', 'Hand', 'Worker', 'Farmhand', 'Kid', 'Crew member'],
} as const;

/** The plural of the last word: boss -> bosses, pony -> ponies, crew member -> crew members. */
export function pluralWord(word: string): string {
  const w = String(word ?? '').trim();
  if (w === '') return '';
  if (/(s|x|z|ch|sh)$/i.test(w)) return `${w}es`;
  if (/[^aeiou]y$/i.test(w)) return `${w.slice(0, -1)}ies`;
  return `${w}s`;
}

const AN_WORDS = ['hour', 'honest', 'honor', 'heir'];
const A_WORDS = ['uni', 'use', 'usu', 'eu', 'one', 'once', 'ewe'];

export function articleFor(word: string): 'a' | 'an' {
  const w = String(word ?? '').trim().toLowerCase();
  if (AN_WORDS.some((start) => w.startsWith(start))) return 'an';
  if (A_WORDS.some((start) => w.startsWith(start))) return 'a';
  return /^[aeiou]/.test(w) ? 'an' : 'a';
}

type Role = keyof RoleWords;

function roleOf(farmWords: unknown, role: Role): RoleWords[Role] {
  const given = isRecord(farmWords) ? farmWords[role] : undefined;
  const one = isRecord(given) && typeof given.one === 'string' ? given.one.trim().toLowerCase() : '';
  if (!one || !isRecord(given)) return { ...DEFAULT_ROLE_WORDS[role] };
  const many = typeof given.many === 'string' ? given.many.trim().toLowerCase() : '';
  return { one, many: many || pluralWord(one).toLowerCase() };
}

/** The farm's role words, each role not given keeping its default. */
export function roleWords(farm: FarmSettings = appState.farm): RoleWords {
  return { parent: roleOf(farm.words, 'parent'), helper: roleOf(farm.words, 'helper') };
}

export function defaultRoleWords(words: RoleWords = roleWords()): boolean {
  const d = DEFAULT_ROLE_WORDS;
  return words.parent.one === d.parent.one && words.parent.many === d.parent.many
    && words.helper.one === d.helper.one && words.helper.many === d.helper.many;
}

/** The replacement in the case of what it replaces. */
function matchCase(original: string, replacement: string): string {
  if (original.length > 1 && original === original.toUpperCase() && original !== original.toLowerCase()) {
    return replacement.toUpperCase();
  }
  const first = original.charAt(0);
  if (first !== first.toLowerCase()) return replacement.charAt(0).toUpperCase() + replacement.slice(1);
  return replacement.toLowerCase();
}

const roleFor = (word: string): Role => (word.charAt(0).toLowerCase() === 'p' ? 'parent' : 'helper');

function possessive(many: string): string {
  return many.endsWith('s') ? `${many}'` : `${many}'s`;
}

interface Rule {
  re: RegExp;
  replace: (m: RegExpExecArray, w: RoleWords) => string;
}

const ARTICLE = '(a|an|A|An|AN)';
const NON_PARENT = '(?:\\(non-parent\\)\\s+)?';
const ONE = '(parent|Parent|PARENT|helper|Helper)';
const MANY = '(parents|Parents|PARENTS|helpers|Helpers)';

// Tried in this order at each place of the text; the first that matches wins.
const RULES: readonly Rule[] = [
  {
    re: new RegExp(`\\b${ARTICLE}\\s+regular\\s+${NON_PARENT}phone\\b`, 'y'),
    replace: (m, w) => `${matchCase(m[1]!, articleFor(w.helper.one))} ${w.helper.one} phone`,
  },
  {
    re: new RegExp(`\\b(regular|Regular)\\s+${NON_PARENT}phone\\b`, 'y'),
    replace: (m, w) => `${matchCase(m[1]!, w.helper.one)} phone`,
  },
  {
    re: new RegExp(`\\b${ARTICLE}\\s+(parent|Parent|helper|Helper)(?![a-z])`, 'y'),
    replace: (m, w) => {
      const one = w[roleFor(m[2]!)].one;
      return `${matchCase(m[1]!, articleFor(one))} ${matchCase(m[2]!, one)}`;
    },
  },
  {
    re: /\b(non-)(parent|helper)\b/iy,
    replace: (m, w) => `${m[1]}${matchCase(m[2]!, w[roleFor(m[2]!)].one)}`,
  },
  {
    re: new RegExp(`\\b${MANY}'(?!s)`, 'y'),
    replace: (m, w) => matchCase(m[1]!, possessive(w[roleFor(m[1]!)].many)),
  },
  {
    re: new RegExp(`\\b${ONE}'s\\b`, 'y'),
    replace: (m, w) => `${matchCase(m[1]!, w[roleFor(m[1]!)].one)}'s`,
  },
  { re: new RegExp(`\\b${MANY}\\b`, 'y'), replace: (m, w) => matchCase(m[1]!, w[roleFor(m[1]!)].many) },
  { re: new RegExp(`\\b${ONE}\\b`, 'y'), replace: (m, w) => matchCase(m[1]!, w[roleFor(m[1]!)].one) },
];

const MAY_HOLD = /parent|helper|regular/i;
/** Every rule's match starts a word with one of these. */
const START_LETTERS: ReadonlySet<string> = new Set([...'aArRnNpPhH']);

/** The text with the role words in place of parent(s), helper(s) and "regular phone". */
export function rewriteRoleWords(text: string, words: RoleWords): string {
  if (!MAY_HOLD.test(text)) return text;
  let out = '';
  let i = 0;
  outer: while (i < text.length) {
    const starts = START_LETTERS.has(text.charAt(i)) && (i === 0 || !/\w/.test(text.charAt(i - 1)));
    for (const rule of starts ? RULES : []) {
      rule.re.lastIndex = i;
      const m = rule.re.exec(text);
      if (m) {
        out += rule.replace(m, words);
        i += m[0].length;
        continue outer;
      }
    }
    out += text.charAt(i);
    i += 1;
  }
  return out;
}

/** The text in the farm's role words (unchanged while they are the defaults). */
export function applyRoleWords(text: string): string {
  if (!text) return text;
  const words = roleWords();
  if (defaultRoleWords(words) || !MAY_HOLD.test(text)) return text;
  return rewriteRoleWords(text, words);
}
