// The Goals + story tab: a member's goals, story, what was learned and the quality-assurance notes of one year.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { BookNotes, Person } from '../../core/state/types/people';

/** Fields typed and not saved yet, per member and year: a redraw while records arrive keeps them. */
const drafts = new Map<string, Partial<Record<'goals' | 'story' | 'learned' | 'qa', string>>>();
let chosenYear = '';

export const draftKey = (pid: string, year: string): string => `${pid}|${year}`;

export function goalsDraft(pid: string, year: string): Partial<Record<'goals' | 'story' | 'learned' | 'qa', string>> {
  let d = drafts.get(draftKey(pid, year));
  if (!d) drafts.set(draftKey(pid, year), (d = {}));
  return d;
}

export function dropGoalsDraft(pid: string, year: string): void {
  drafts.delete(draftKey(pid, year));
}

/** The year the tab shows; today's year unless another was picked since. */
export function goalsYear(today: string): string {
  return chosenYear || today.slice(0, 4);
}

export function setGoalsYear(year: string): void {
  chosenYear = year;
}

/** Runs of non-blank characters. */
export function wordCount(text: string): number {
  return (text.match(/\S+/g) ?? []).length;
}

const isWorksheetYear = (n: BookNotes): boolean => String(n.year).startsWith('ws-');

/** Today's year and every year of the member's records (worksheet records left out), each once, newest first. */
export function goalsYears(state: AppState, pid: string, today: string): string[] {
  const years = new Set([today.slice(0, 4)]);
  for (const n of state.notes.values()) if (n.pid === pid && !isWorksheetYear(n)) years.add(String(n.year));
  return [...years].sort((a, b) => (a > b ? -1 : a < b ? 1 : 0));
}

export const goalLines = (goals: readonly unknown[]): string[] => goals.filter((g): g is string => typeof g === 'string');

export function goalsTab(state: AppState, member: Person, today: string): string {
  const year = goalsYear(today);
  const stored = state.notes.get(`${member.pid}|${year}`);
  const draft = goalsDraft(member.pid, year);
  const goals = draft.goals ?? goalLines(stored?.goals ?? []).join('\n');
  const story = draft.story ?? stored?.story ?? '';
  const years = goalsYears(state, member.pid, today);
  if (!years.includes(year)) years.push(year);
  return `<div class="card"><label>Record year <select id="ygYear">${years.map((y) => `<option${y === year ? ' selected' : ''}>${esc(y)}</option>`).join('')}</select></label>` +
    `<label>Goals (One per line - Ohio asks for at least 5; FFA: SAE learning outcomes) <textarea id="ygGoals" rows="5">${esc(goals)}</textarea></label>` +
    `<label>My story <span id="ygWords" class="muted">(${wordCount(story)} words)</span> <textarea id="ygStory" rows="10">${esc(story)}</textarea></label>` +
    `<label>What I learned / Reflection / Annual review <textarea id="ygLearned" rows="5">${esc(draft.learned ?? stored?.learned ?? '')}</textarea></label>` +
    `<label>Quality Assurance training and good production practices (Ohio) <textarea id="ygQa" rows="3">${esc(draft.qa ?? stored?.qa ?? '')}</textarea></label>` +
    `<button type="button" class="btn" id="ygSave">Save</button></div>`;
}
