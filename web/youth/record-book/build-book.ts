// Builds a member's record book from the records: the report, its title and its three CSV files.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { BookNotes } from '../../core/state/types/people';
import { csvText } from '../../documents';
import { bookCsv } from '../book-csv';
import { bookData } from '../book-data';
import { bookDivision, bookYear } from '../book-year';
import { recordBook } from '../record-books';
import type { RecordsPageState } from '../records-state';
import { bookSection } from './book-sections';
import { findPictures } from './book-photos';
import { bookDate } from './book-tables';

export interface BuiltRecordBook {
  html: string;
  title: string;
  csv: Record<'journal.csv' | 'money.csv' | 'animals.csv', string>;
}

export const BOOK_CLOSING = "Check this against your county / Chapter's own form and rules.";

/** The member's goals-and-story record for the book: of the record-year label, else the start's year, else the end's. */
export function bookNotes(state: AppState, pid: string, label: string, from: string, to: string): BookNotes | null {
  for (const year of [label, from.slice(0, 4), to.slice(0, 4)]) {
    const notes = state.notes.get(`${pid}|${year}`);
    if (notes) return notes;
  }
  return null;
}

/** The record book of the page's member, layout, period, animals and project; null for an unknown member or layout. */
export async function buildRecordBook(
  state: AppState, page: RecordsPageState, today: string, lookUp: (id: string) => Promise<string | null>,
): Promise<BuiltRecordBook | null> {
  const layout = recordBook(page.tpl);
  if (!layout || !page.from || !page.to) return null;
  const data = bookData(state, page.pid, page.from, page.to, page.uids, today, page.prj);
  if (!data) return null;
  const year = bookYear(layout, data.from);
  const notes = bookNotes(state, data.person.pid, year.label, data.from, data.to);
  const division = bookDivision(layout, data.person, data.from);
  const needsPictures = layout.sections.some((s) => s.id === 'photos');
  const pictures = needsPictures ? await findPictures(data.units, lookUp) : [];
  const context = { state, layout, data, notes, division, today, pictures };
  const sections = layout.sections.map((s) => {
    const body = bookSection(s.id, context);
    return body ? `<section><h2>${esc(s.title)}</h2>${body}</section>` : '';
  }).join('');
  const html = `<h1>${esc(layout.name)}</h1>` +
    `<p class="sub">${esc(`${data.person.name} · ${bookDate(data.from, today)} - ${bookDate(data.to, today)}` + (division ? ` · ${division}` : ''))}</p>` +
    sections + `<p class="closing">${esc(`Made with Barnlow Farm Manager on ${bookDate(today, today)}. ${BOOK_CLOSING}`)}</p>`;
  const tables = bookCsv(state, data);
  return {
    html,
    title: `${layout.name} - ${data.person.name} ${year.label}`,
    csv: { 'journal.csv': csvText(tables.journal), 'money.csv': csvText(tables.money), 'animals.csv': csvText(tables.animals) },
  };
}
