// Words, form fields and take-back texts of the entries that can be fixed.

/** The word for an entry of each voidable kind. */
export const FIX_WORDS: Readonly<Record<string, string>> = {
  'batch.proc': 'processing day',
  'task.done': 'care reminder',
  'breed.miss': "'missed'",
  'unit.status': 'status change',
  'unit.edit': 'move',
  breed: 'breeding',
  weight: 'weight',
  note: 'note',
  health: 'health check',
  treat: 'treatment',
  eggs: 'egg count',
  inspect: 'inspection',
  mite: 'mite check',
  dated: 'entry',
  'group.count': 'head count change',
  'feed.buy': 'purchase',
  'feed.log': 'feeding',
  'feed.count': 'recount',
  'feed.bag': 'new bag',
  'equip.meter': 'meter reading',
};

export function fixWord(kind: string): string {
  return Object.hasOwn(FIX_WORDS, kind) ? FIX_WORDS[kind]! : 'entry';
}

/** What moving an entry to another animal does, in words. */
export function moveSentence(word: string, oldName: string, newName: string): string {
  return `This ${word} comes off ${oldName}'s record and goes on ${newName}'s.`;
}

export type FixFieldType = 'unit' | 'date' | 'weight' | 'number' | 'text';

export interface FixField {
  key: string;
  label: string;
  type: FixFieldType;
  optional?: boolean;
}

const UNIT: FixField = { key: 'uid', label: 'This was for', type: 'unit' };
const DATE: FixField = { key: 'date', label: 'Date', type: 'date' };

/** The fields the fix form offers for each kind, in order. */
export const FIX_FIELDS: Readonly<Record<string, readonly FixField[]>> = {
  weight: [UNIT, DATE, { key: 'kg', label: 'Weight', type: 'weight' }, { key: 'note', label: 'Note', type: 'text' }],
  eggs: [UNIT, DATE, { key: 'count', label: 'Eggs', type: 'number' },
    { key: 'broken', label: 'Cracked / Dirty / Thrown out', type: 'number' }],
  'batch.proc': [DATE,
    { key: 'liveKg', label: 'Live weight, all together', type: 'weight', optional: true },
    { key: 'dressedKg', label: 'Dressed weight, all together', type: 'weight', optional: true },
    { key: 'hours', label: 'Hours of work', type: 'number', optional: true },
    { key: 'who', label: 'Processor', type: 'text' }, { key: 'note', label: 'Note', type: 'text' }],
  'group.count': [UNIT, DATE, { key: 'delta', label: 'Change in head count (+ or -)', type: 'number' },
    { key: 'reason', label: 'Why', type: 'text' }],
  note: [UNIT, DATE, { key: 'text', label: 'Note', type: 'text' }],
  health: [UNIT, DATE, { key: 'kind', label: 'What kind', type: 'text' },
    { key: 'text', label: 'What you saw / did', type: 'text' }],
  treat: [UNIT, DATE, { key: 'product', label: 'Product', type: 'text' }, { key: 'dose', label: 'Dose', type: 'text' },
    { key: 'reason', label: 'Why', type: 'text' },
    { key: 'meat_days', label: 'Meat withdrawal (Days)', type: 'number', optional: true },
    { key: 'milk_hours', label: 'Milk withdrawal (Hours)', type: 'number', optional: true },
    { key: 'egg_days', label: 'Egg withdrawal (Days)', type: 'number', optional: true }],
  mite: [UNIT, DATE, { key: 'mites', label: 'Mites counted', type: 'number' },
    { key: 'sampled', label: 'Bees sampled', type: 'number' }],
  inspect: [UNIT, DATE],
  dated: [UNIT, DATE],
  'feed.buy': [DATE, { key: 'bags', label: 'Bags', type: 'number' }, { key: 'size', label: 'Size of a bag', type: 'number' },
    { key: 'price', label: 'Price paid ($)', type: 'number' }],
  'feed.log': [DATE, { key: 'amount', label: 'Amount fed', type: 'number' }],
  'feed.count': [DATE, { key: 'amount', label: 'Amount left', type: 'number' }],
  'feed.bag': [{ key: 'date', label: 'Date the bag was opened', type: 'date' }],
};

export function fixFields(kind: string): readonly FixField[] | null {
  return Object.hasOwn(FIX_FIELDS, kind) ? FIX_FIELDS[kind]! : null;
}

export interface UndoText {
  button: string;
  title: string;
  /** The confirmation text; name is the entry's animal, or null without one. */
  text: (name: string | null, status: string) => string;
}

/** The kinds that are taken back rather than removed. */
export const UNDO_TEXTS: Readonly<Record<string, UndoText>> = {
  'task.done': {
    button: '↩ Untick',
    title: 'Untick it?',
    text: (name) => `It will show as NOT done${name ? ` for ${name}` : ''}.`,
  },
  'breed.miss': {
    button: "Undo 'missed'",
    title: "Undo 'missed'?",
    text: (name) => `${name ? `${name}'s` : 'The'} breeding goes back to open, and her due date and reminders come back.`,
  },
  'unit.status': {
    button: 'Undo',
    title: 'Undo this status change?',
    text: (name, status) => `${name ?? 'The animal'} goes back to how it was before "${status}"` +
      `${status === 'sold' ? ', and the sale price comes out of Money' : ''}. It's taken out of the history.`,
  },
  'unit.edit': {
    button: 'Undo move',
    title: 'Undo this move?',
    text: (name) => `${name ?? 'The animal'} goes back to where it was, and the move comes out of its move history.`,
  },
};

export function undoText(kind: string): UndoText | null {
  return Object.hasOwn(UNDO_TEXTS, kind) ? UNDO_TEXTS[kind]! : null;
}
