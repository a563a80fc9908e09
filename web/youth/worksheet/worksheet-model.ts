// What the worksheet page shows: its member's parts, the stored edits and the drafts typed since.
import type { AppState } from '../../core/state/app-state';
import type { BookNotes } from '../../core/state/types/people';
import { bookData, type RecordBookData } from '../book-data';
import type { WorksheetState } from '../records-state';
import { worksheetSections } from './worksheet-sections';
import type { WorksheetSection } from './worksheet-tips';

export const worksheetYear = (from: string): string => `ws-${from}`;

/** The member's goals-and-story record of today's year, else of the other years' records the one written last. */
export function worksheetNotes(state: AppState, pid: string, today: string): BookNotes | null {
  const own = state.notes.get(`${pid}|${today.slice(0, 4)}`);
  if (own) return own;
  let last: BookNotes | null = null;
  for (const n of state.notes.values()) if (n.pid === pid && !String(n.year).startsWith('ws-')) last = n;
  return last;
}

/** The stored edits of the member and period: part id -> text. */
export function worksheetEdits(state: AppState, pid: string, from: string): Record<string, string> {
  const extra = state.notes.get(`${pid}|${worksheetYear(from)}`)?.extra ?? {};
  const out: Record<string, string> = {};
  for (const [id, text] of Object.entries(extra)) if (typeof text === 'string') out[id] = text;
  return out;
}

/** The parts shown for the programme boxes. */
export const shownParts = (parts: readonly WorksheetSection[], ws: Pick<WorksheetState, 'h4' | 'ffa'>): WorksheetSection[] =>
  parts.filter((p) => p.prog === 'both' || (p.prog === '4-H' && ws.h4) || (p.prog === 'FFA' && ws.ffa));

/**
 * The edits after saving the boxes on the page: a text unlike the records' is kept, one equal to them dropped;
 * the edits of parts not on the page stay.
 */
export function editsAfterSave(stored: Readonly<Record<string, string>>, onPage: readonly WorksheetSection[], typed: Readonly<Record<string, string>>): Record<string, string> {
  const out: Record<string, string> = { ...stored };
  for (const part of onPage) {
    const text = typed[part.id];
    if (text === undefined) continue;
    if (text === part.text) delete out[part.id];
    else out[part.id] = text;
  }
  return out;
}

export interface WorksheetView {
  data: RecordBookData;
  parts: WorksheetSection[];
  edits: Record<string, string>;
}

export function worksheetView(state: AppState, ws: WorksheetState, today: string): WorksheetView | null {
  const data = bookData(state, ws.pid, ws.from, ws.to, ws.uids, today);
  if (!data || !ws.from || !ws.to) return null;
  return { data, parts: worksheetSections(state, data, worksheetNotes(state, ws.pid, today), today), edits: worksheetEdits(state, ws.pid, ws.from) };
}

/** The rows of a box: its text's lines plus one, at least 3 and at most 14. */
export const boxRows = (text: string): number => Math.min(14, Math.max(3, text.split('\n').length + 1));
