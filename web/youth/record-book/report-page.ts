// The record book page: the book of the 4-H / FFA page's member, printed or saved with its files.
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { BOOK_FOOTER } from '../../core/kit/disclaimers';
import { esc } from '../../core/kit/escape';
import { exportWindow } from '../../core/kit/export-window';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { navigate } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import { pictureUrl } from '../../core/store/pictures';
import { appState } from '../../core/store/records';
import { recordsState } from '../records-state';
import { BOOK_PRINT_CSS } from './book-print-css';
import { buildRecordBook, type BuiltRecordBook } from './build-book';
import { settle } from '../../core/kit/save';

export const REPORT_ROOT_ID = 'reportPg';
export const BOOK_FILES_NOTE = 'record-book.html opens in any web browser - print it from there; the CSV files open in Excel / Google Sheets.';

/** Where the last save of each book went, shown again when the page is drawn anew. */
const savedTo = new Map<string, string>();

/** Letters, digits, underscore, blank and hyphen only. */
export const folderSafe = (text: string): string => text.replace(/[^\p{L}\p{N}_ -]/gu, '');

export function reportHtml(book: BuiltRecordBook, saved = ''): string {
  return `<section id="${REPORT_ROOT_ID}"><div class="bar noprint"><a class="btn ghost" href="#/records">‹ 4-H / FFA</a>` +
    '<button type="button" class="btn ghost" id="rbPrint">Print / Save as PDF</button><button type="button" class="btn" id="rbSave">Save files</button>' +
    `<span id="rbSaved" class="muted">${esc(saved ? `Saved to ${saved}` : '')}</span></div><div class="report book">${book.html}<p class="disclaimer muted"><small>${esc(BOOK_FOOTER)}</small></p></div></section>`;
}

/** The saved web page: the report and the disclaimer under the book's own style sheet. */
export function savedBookPage(book: BuiltRecordBook): string {
  return `<!DOCTYPE html>\n<html><head><meta charset="UTF-8"><title>${esc(book.title)}</title><style>${BOOK_PRINT_CSS}</style></head>` +
    `<body>${book.html}<p class="disclaimer">${esc(BOOK_FOOTER)}</p></body></html>\n`;
}

export function recordBookFiles(book: BuiltRecordBook): Record<string, string> {
  return { 'record-book.html': savedBookPage(book), ...book.csv };
}

export function wireReportPage(root: HTMLElement, book: BuiltRecordBook, today: string): void {
  $('#rbPrint', root)?.addEventListener('click', () => window.print());
  $('#rbSave', root)?.addEventListener('click', async () => {
    const place = await exportWindow('Save the record book', `Record book ${today} ${folderSafe(book.title)}`, recordBookFiles(book), { photos: false, note: BOOK_FILES_NOTE });
    const line = $('#rbSaved', appRoot());
    if (!place) return;
    savedTo.set(book.title, place);
    if (line) line.textContent = `Saved to ${place}`;
  });
}

let drawing = 0;

export async function drawRecordBook(shell: PageShell, state: AppState, today: string): Promise<void> {
  const mine = ++drawing;
  shell(`<section id="${REPORT_ROOT_ID}"><p class="muted">Building…</p></section>`, 'records');
  const book = await buildRecordBook(state, recordsState, today, (id) => pictureUrl(id));
  if (mine !== drawing) return;
  if (!book) {
    navigate('records');
    return;
  }
  shell(reportHtml(book, savedTo.get(book.title)), 'records');
  const root = appRoot().querySelector<HTMLElement>(`#${REPORT_ROOT_ID}`);
  if (root) wireReportPage(root, book, today);
}

export function recordBookPage(shell: PageShell): void {
  settle(drawRecordBook(shell, appState, localToday()));
}
