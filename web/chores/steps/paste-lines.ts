// Step rows from typed values and pasted lists, apart from the form that shows them.
import type { ChoreStep } from '../../core/state/types/chores';
import { MAX_TIMER_MINUTES, MIN_TIMER_MINUTES } from '../timers/time-texts';
import { MAX_CHORE_STEPS } from './steps';

const BULLET = /^\s*(?:[-*•☐☑✓]|\d+[.)])\s*/;

/** A pasted list: one text a non-empty line, its bullet or number and blanks stripped. */
export function pastedSteps(text: string): string[] {
  return text
    .split(/\r?\n/)
    .map((line) => line.replace(BULLET, '').trim())
    .filter((line) => line !== '');
}

export interface PastePlan {
  /** The box's new text. */
  box: string;
  /** Texts of the rows added below it, in order. */
  rows: string[];
  /** Lines left out for the step limit. */
  dropped: number;
}

/** What pasting a list into a step box does, with `rowCount` rows on the form; null: an ordinary paste. */
export function pastePlan(boxText: string, pasted: string, rowCount: number): PastePlan | null {
  const lines = pastedSteps(pasted);
  if (lines.length < 2) return null;
  const room = Math.max(0, MAX_CHORE_STEPS - rowCount);
  const rest = lines.slice(1);
  return {
    box: boxText.trim() ? `${boxText} ${lines[0]}` : lines[0]!,
    rows: rest.slice(0, room),
    dropped: Math.max(0, rest.length - room),
  };
}

export interface StepRowValues {
  id: string;
  text: string;
  photo: boolean;
  who: string;
  mins: number;
  msg: string;
}

/** The step of a form row; null for a row without text. */
export function stepOfRow(row: StepRowValues): ChoreStep | null {
  const text = row.text.trim().slice(0, 200);
  if (!text) return null;
  const step: ChoreStep = { id: row.id, text };
  if (row.photo) step.photo = true;
  if (row.who) step.who = row.who;
  if (Number.isInteger(row.mins) && row.mins >= MIN_TIMER_MINUTES && row.mins <= MAX_TIMER_MINUTES) {
    const msg = row.msg.trim().slice(0, 140);
    step.timer = msg ? { mins: row.mins, msg } : { mins: row.mins };
  }
  return step;
}
