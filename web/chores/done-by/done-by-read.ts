// What the done-by dialog's ticks and times make: the record of today, or why it can't be sent.
import type { DoneBy } from '../../core/state/types/chores';
import type { ChoreSlot } from '../../core/queries/chore-schedule';
import { DONE_BY_PARTS } from './done-by-parts';

export interface DoneByChoice {
  /** Ticked parts with the time typed for each (empty when none). */
  parts: Array<{ part: ChoreSlot; time: string }>;
  kids: string[];
  allKids: number;
  note: string;
}

export type DoneByDraft = { ok: true; record: Pick<DoneBy, 'time' | 'pids' | 'note'> & { slots: NonNullable<DoneBy['slots']> } }
  | { ok: false; title: string; text: string; field: string };

const TIME = /^\d\d:\d\d$/;

export function readDoneByChoice(choice: DoneByChoice): DoneByDraft {
  for (const { part, time } of choice.parts) {
    if (!TIME.test(time)) {
      const name = DONE_BY_PARTS.find(([p]) => p === part)?.[1] ?? '';
      return { ok: false, title: 'Pick a time', text: `Pick the new time for the ${name.toLowerCase()}.`, field: `input[data-dbytime="${part}"]` };
    }
  }
  if (choice.parts.length === 0) {
    return {
      ok: false, title: 'Which chores?',
      text: 'Tick Morning, Afternoon or Evening chores (or more than one) and pick the new time. Only those move - the rest of the day stays the same.',
      field: 'input[data-dbytick]:not(:disabled)',
    };
  }
  if (choice.kids.length === 0) return { ok: false, title: 'Which kids', text: 'Tick at least one kid.', field: 'input[data-dbykid]' };
  const slots: NonNullable<DoneBy['slots']> = {};
  for (const { part, time } of choice.parts) slots[part] = time;
  const time = choice.parts.map((p) => p.time).sort()[0]!;
  return { ok: true, record: { time, slots, pids: choice.kids.length === choice.allKids ? [] : choice.kids, note: choice.note.trim().slice(0, 300) } };
}
