// The Print page's markup: the choices (left off the paper) and the documents as they will print.
import { esc } from '../../core/kit/escape';
import { dIn } from '../../core/kit/date-fields';
import type { Unit } from '../../core/state/unit-types';
import { unitName } from '../../core/queries';
import { PRINT_SECTIONS } from './print-doc';
import type { PrintLayout, PrintOptions } from './print-options';
import type { PrintFarm } from './records-html';
import { recordsHtml, wireTablePages } from './records-html';
import { firstRowsPage, ROWS_PER_PAGE, wireRowPages } from '../../core/kit/paged-rows';
import type { PrintJob } from './print-docs';

export interface PrintChoices {
  /** Species ids with their labels, in the registry's order. */
  species: Array<{ id: string; label: string }>;
  places: string[];
}

const LAYOUTS: ReadonlyArray<[PrintLayout, string]> = [['list', 'Summary list'], ['full', 'Full records'], ['log', 'Treatment log']];

const option = (value: string, label: string, chosen: boolean): string =>
  `<option value="${esc(value)}"${chosen ? ' selected' : ''}>${esc(label)}</option>`;

function scopeControls(o: PrintOptions, choices: PrintChoices): string {
  const species = `<select id="prSpecies" aria-label="Species">${option('', 'All animals', o.species === '')}` +
    choices.species.map((s) => option(s.id, s.label, s.id === o.species)).join('') + '</select>';
  const places = choices.places.length === 0 ? '' :
    `<select id="prLoc" aria-label="Location">${option('', '📍 All locations', o.loc === '')}` +
    choices.places.map((p) => option(p, `📍 ${p}`, p === o.loc)).join('') + '</select>';
  const archived = `<label class="tick"><input type="checkbox" id="prArch"${o.archived ? ' checked' : ''}> Sold / died too</label>`;
  const layouts = LAYOUTS.map(([id, label]) =>
    `<button type="button" class="chip${o.layout === id ? ' on' : ''}" data-layout="${id}" aria-pressed="${o.layout === id}">${esc(label)}</button>`).join('');
  const dates = o.layout === 'log'
    ? `<label>From${dIn('prFrom', o.from)}</label><label>To${dIn('prTo', o.to)}</label>`
    : '';
  return `<div class="prrow">${species}${places}${archived}</div><div class="prrow">${layouts}</div>` +
    (dates ? `<div class="prrow">${dates}</div>` : '');
}

const sectionTicks = (o: PrintOptions): string => '<div class="prrow prsecs">' + PRINT_SECTIONS.map((s) =>
  `<label class="tick"><input type="checkbox" data-sec="${s.id}"${o.secs.includes(s.id) ? ' checked' : ''}> ${esc(s.title)}</label>`).join('') + '</div>';

function outputButtons(share: boolean): string {
  if (share) return '<button type="button" class="btn" data-out="share">Share / Email PDF</button>';
  return '<button type="button" class="btn" data-out="print">🖨 Print</button>' +
    '<button type="button" class="btn" data-out="save">Save PDF</button>' +
    '<button type="button" class="btn" data-out="mail">Email…</button>';
}

export interface PrintView {
  options: PrintOptions;
  one: Unit | null;
  choices: PrintChoices;
  job: PrintJob;
  logo: string | null;
  farm: PrintFarm;
  today: string;
  share: boolean;
  message: string;
}

/** The list name of the shown documents; each document's tables are paged under its own name. */
export const PRINT_DOCS = 'print-docs';

const docList = (i: number): string => `${PRINT_DOCS}-${i}`;

/** Document i as shown: each after the first with a page break before it, long tables a page at a time. */
export function shownDoc(v: Pick<PrintView, 'job' | 'logo' | 'farm' | 'today'>, i: number): string {
  return recordsHtml(v.job.docAt(i), v.logo, i > 0, v.farm, v.today, docList(i));
}

/** Wires the "Show more" buttons of the documents and of their tables, those of documents added later too. */
export function wirePrintDocs(root: HTMLElement, v: Pick<PrintView, 'job' | 'logo' | 'farm' | 'today'>): void {
  const shown = Math.min(v.job.count, ROWS_PER_PAGE);
  for (let i = 0; i < shown; i++) wireTablePages(root, v.job.docAt(i), docList(i));
  let next = shown;
  wireRowPages(root, {
    list: PRINT_DOCS,
    rows: () => ({ total: v.job.count, row: (i) => shownDoc(v, i) }),
    wire: (holder) => {
      const upTo = Math.min(v.job.count, next + ROWS_PER_PAGE);
      for (let i = next; i < upTo; i++) wireTablePages(holder, v.job.docAt(i), docList(i));
      next = upTo;
    },
  });
}

export function printPageHtml(v: PrintView): string {
  const back = v.one
    ? `<a class="back" href="#/animal/${esc(encodeURIComponent(v.one.uid))}">‹ ${esc(unitName(v.one))}</a>`
    : '<a class="back" href="#/animals">‹ Animals</a>';
  const controls = (v.one ? '' : scopeControls(v.options, v.choices)) +
    (v.one || v.options.layout === 'full' ? sectionTicks(v.options) : '');
  const docs = !v.one && !v.job.any
    ? '<p class="card">No animals match.</p>'
    : firstRowsPage(PRINT_DOCS, v.job.count, (i) => shownDoc(v, i));
  return `<section class="printpg"><div class="noprint prbar card"><p>${back}</p>${controls}` +
    `<div class="prrow">${outputButtons(v.share)}</div><p class="prmsg" id="prMsg" role="status">${esc(v.message)}</p></div>` +
    `<div class="prdocs">${docs}</div></section>`;
}
