// The copy-paste worksheet: a member's records as plain text, one box per part with Copy.
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { BOOK_FOOTER } from '../../core/kit/disclaimers';
import { esc } from '../../core/kit/escape';
import { exportWindow } from '../../core/kit/export-window';
import { rerender } from '../../core/kit/render-hook';
import { saveNow } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { notesSet } from '../../core/records/people/youth-records';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { navigate } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import { appState } from '../../core/store/records';
import { yearDate } from '../book-format';
import { folderSafe } from '../record-book/report-page';
import { worksheetState, type WorksheetState } from '../records-state';
import { worksheetRtf, worksheetTitle, worksheetTxt } from './worksheet-files';
import { boxRows, editsAfterSave, shownParts, worksheetView, worksheetYear, type WorksheetView } from './worksheet-model';
import { NA, WORKSHEET_TIPS } from './worksheet-tips';

export const WORKSHEET_ROOT_ID = 'worksheetPg';
export const WORKSHEET_NOTE = 'worksheet.rtf opens in Word, Google Docs or LibreOffice.';

/** Text typed in a box and not saved yet, by member, period start and part: a redraw keeps it. */
const drafts = new Map<string, string>();
const draftKey = (ws: WorksheetState, id: string): string => `${ws.pid}|${ws.from}|${id}`;
let savedTo = '';

function dropDrafts(ws: WorksheetState): void {
  const prefix = `${ws.pid}|${ws.from}|`;
  for (const key of [...drafts.keys()]) if (key.startsWith(prefix)) drafts.delete(key);
}

export function worksheetHtml(view: WorksheetView, ws: WorksheetState): string {
  const n = view.data.units.length;
  const parts = shownParts(view.parts, ws).map((p) => {
    const edited = view.edits[p.id];
    const text = drafts.get(draftKey(ws, p.id)) ?? edited ?? p.text;
    return `<div class="card wspart" data-part="${esc(p.id)}"><div class="bar"><h3>${esc(p.title)}</h3>` +
      `<button type="button" class="btn ghost" data-wscopy>Copy</button>` +
      (edited !== undefined ? '<button type="button" class="btn ghost" data-wsreset title="Go back to what the records say">Reset</button>' : '') + '</div>' +
      (p.hint ? `<p class="muted">${esc(p.hint)}</p>` : '') +
      `<textarea rows="${boxRows(text)}" aria-label="${esc(p.title)}">${esc(text)}</textarea></div>`;
  }).join('');
  return `<section id="${WORKSHEET_ROOT_ID}" class="worksheet"><div class="bar noprint"><a class="btn ghost" href="#/records">‹ 4-H / FFA</a>` +
    `<label class="tick"><input type="checkbox" id="wsH4"${ws.h4 ? ' checked' : ''}> 4-H</label>` +
    `<label class="tick"><input type="checkbox" id="wsFfa"${ws.ffa ? ' checked' : ''}> FFA</label>` +
    '<button type="button" class="btn" id="wsSave">Save my edits</button><button type="button" class="btn ghost" id="wsDoc">Save as a document</button>' +
    `<span id="wsSaved" class="muted">${esc(savedTo ? `Saved to ${savedTo}` : '')}</span></div>` +
    `<h1>${esc(`Copy-paste worksheet - ${view.data.person.name}`)}</h1>` +
    `<p class="muted">${esc(`${yearDate(view.data.from)} - ${yearDate(view.data.to)} · ${n} animal${n === 1 ? '' : 's'}`)}</p>` +
    `<div class="card"><h2>Before you copy</h2><ul>${WORKSHEET_TIPS.map((t) => `<li>${esc(t)}</li>`).join('')}</ul><p class="muted">${esc(BOOK_FOOTER)}</p></div>` +
    parts + '</section>';
}

/** Puts the text on the clipboard; when that is refused, selects the box's text and gives the copy command. */
export async function copyText(text: string, box: HTMLTextAreaElement | null): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    try {
      box?.focus();
      box?.select();
      document.execCommand('copy');
    } catch {
      // Nothing more can be done; the text is selected for the person to copy.
    }
  }
}

function typedTexts(root: HTMLElement): Record<string, string> {
  const out: Record<string, string> = {};
  for (const card of $$<HTMLElement>('[data-part]', root)) {
    const box = $<HTMLTextAreaElement>('textarea', card);
    if (box) out[card.dataset.part ?? ''] = box.value;
  }
  return out;
}

async function saveEdits(view: WorksheetView, ws: WorksheetState, typed: Record<string, string>, message?: string): Promise<boolean> {
  const extra = editsAfterSave(view.edits, shownParts(view.parts, ws), typed);
  const saved = await saveNow([notesSet({ pid: ws.pid, year: worksheetYear(ws.from), extra })], message ? { toast: message } : {});
  if (saved) dropDrafts(ws);
  return saved;
}

export function wireWorksheetPage(root: HTMLElement, view: WorksheetView, ws: WorksheetState, today: string): void {
  for (const card of $$<HTMLElement>('[data-part]', root)) {
    const id = card.dataset.part ?? '';
    const box = $<HTMLTextAreaElement>('textarea', card);
    box?.addEventListener('input', () => drafts.set(draftKey(ws, id), box.value));
    $('[data-wscopy]', card)?.addEventListener('click', async () => {
      await copyText(box?.value.trim() ? box.value : NA, box);
      toast('Copied - Paste it into your form.');
    });
    $('[data-wsreset]', card)?.addEventListener('click', async () => {
      const part = view.parts.find((p) => p.id === id);
      if (!part || !box) return;
      box.value = part.text;
      if (await saveEdits(view, ws, typedTexts(root))) rerender();
    });
  }
  const programBox = (selector: string, field: 'h4' | 'ffa'): void => {
    $<HTMLInputElement>(selector, root)?.addEventListener('change', (e) => {
      ws[field] = (e.target as HTMLInputElement).checked;
      dropDrafts(ws);
      rerender();
    });
  };
  programBox('#wsH4', 'h4');
  programBox('#wsFfa', 'ffa');
  $('#wsSave', root)?.addEventListener('click', async () => {
    if (await saveEdits(view, ws, typedTexts(root), 'Edits saved')) rerender();
  });
  $('#wsDoc', root)?.addEventListener('click', async () => {
    const typed = typedTexts(root);
    if (!(await saveEdits(view, ws, typed))) return;
    const parts = shownParts(view.parts, ws).map((p) => ({ title: p.title, text: typed[p.id]?.trim() ? typed[p.id]! : NA }));
    const title = worksheetTitle(view.data.person.name, ws.h4, ws.ffa, ws.from, ws.to);
    const place = await exportWindow('Save the worksheet', `Worksheet ${today} ${folderSafe(view.data.person.name)}`,
      { 'worksheet.rtf': worksheetRtf(title, parts), 'worksheet.txt': worksheetTxt(title, parts) }, { photos: false, note: WORKSHEET_NOTE });
    if (!place) return;
    savedTo = place;
    const line = $('#wsSaved', appRoot());
    if (line) line.textContent = `Saved to ${place}`;
  });
}

export function drawWorksheet(shell: PageShell, state: AppState, today: string): void {
  const ws = worksheetState;
  const view = state.people.has(ws.pid) ? worksheetView(state, ws, today) : null;
  if (!view) {
    navigate('records');
    return;
  }
  shell(worksheetHtml(view, ws), 'records');
  const root = appRoot().querySelector<HTMLElement>(`#${WORKSHEET_ROOT_ID}`);
  if (root) wireWorksheetPage(root, view, ws, today);
}

export function worksheetPage(shell: PageShell): void {
  drawWorksheet(shell, appState, localToday());
}
