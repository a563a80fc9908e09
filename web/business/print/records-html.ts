// A printed document as an HTML block: on screen as it will print.
import { esc } from '../../core/kit/escape';
import { firstRowsPage, ROWS_PER_PAGE, wireRowPages } from '../../core/kit/paged-rows';
import type { FarmSettings } from '../../core/state/farm-settings';
import { tableRow, tableSize, type PrintDoc, type PrintSection } from './print-doc';
import { printDate } from './shown-values';

export interface PrintFarm {
  name: string;
  phone: string;
  email: string;
}

export function printFarm(farm: FarmSettings): PrintFarm {
  const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : '');
  return { name: text(farm.name), phone: text(farm.phone), email: text(farm.email) };
}

const rowHtml = (row: readonly string[]): string => '<tr>' + row.map((c) => `<td>${esc(c)}</td>`).join('') + '</tr>';

/** The name of a table's row pages: the document's list name and the section's place. */
const tableList = (list: string, at: number): string => `${list}-${at}`;

/** A section; with a list name, a table shows its first page of rows and a button for the rest. */
function sectionHtml(s: PrintSection, list?: string): string {
  let body: string;
  if (s.kv && s.kv.length > 0) {
    body = '<dl class="rkv">' + s.kv.map(([k, v]) => `<dt>${esc(k)}</dt><dd>${esc(v)}</dd>`).join('') + '</dl>';
  } else if (s.table && tableSize(s.table) > 0) {
    const t = s.table;
    const head = t.cols.map((c) => `<th>${esc(c)}</th>`).join('');
    const table = (rows: string): string => `<table><thead><tr>${head}</tr></thead><tbody>${rows}</tbody></table>`;
    const rows = list ? firstRowsPage(list, tableSize(t), (i) => rowHtml(tableRow(t, i)), ROWS_PER_PAGE, table) : table(t.rows.map(rowHtml).join(''));
    // A table too wide for a phone scrolls in its own box, its button with it.
    body = `<div class="hscroll">${rows}</div>`;
  } else {
    body = s.empty ? `<p class="muted">${esc(s.empty)}</p>` : '';
  }
  return `<section class="rsec" data-sec="${esc(s.id)}"><h3>${esc(s.title)}</h3>${body}</section>`;
}

/**
 * One document: its header with the farm's block, its sections and the footer line. With a list name
 * (on screen) each long table shows a page of rows at a time; `tablePages` wires their buttons.
 */
export function recordsHtml(doc: PrintDoc, logo: string | null, pageBreak: boolean, farm: PrintFarm, today: string, list?: string): string {
  const farmName = farm.name || 'Barnlow';
  const breeder = (logo ? `<img class="plogo" alt="" src="data:image/jpeg;base64,${esc(logo)}">` : '') +
    (farm.name ? `<div><b>${esc(farm.name)}</b></div>` : '') +
    (farm.phone ? `<div>${esc(farm.phone)}</div>` : '') + (farm.email ? `<div>${esc(farm.email)}</div>` : '');
  return `<div class="report recpage${pageBreak ? ' pbreak' : ''}">` +
    `<div class="phead2"><div><h2>${esc(doc.title)}</h2>${doc.sub.map((l) => `<p>${esc(l)}</p>`).join('')}</div>` +
    `<div class="pbreeder">${breeder}</div></div>` +
    doc.sections.map((s, at) => sectionHtml(s, list === undefined ? undefined : tableList(list, at))).join('') +
    `<p class="rfoot">${esc(`From ${farmName}'s Barnlow records · printed ${printDate(today)}`)}</p></div>`;
}

/** Wires the row pages of the document's tables as `recordsHtml` drew them with the list name. */
export function wireTablePages(root: ParentNode, doc: PrintDoc, list: string): void {
  doc.sections.forEach((s, at) => {
    const t = s.table;
    if (!t || tableSize(t) <= ROWS_PER_PAGE || (s.kv && s.kv.length > 0)) return;
    wireRowPages(root, { list: tableList(list, at), rows: () => ({ total: tableSize(t), row: (i) => rowHtml(tableRow(t, i)) }), wire: () => {}, wrapped: true });
  });
}
