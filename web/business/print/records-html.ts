// A printed document as an HTML block: on screen as it will print.
import { esc } from '../../core/kit/escape';
import type { FarmSettings } from '../../core/state/farm-settings';
import type { PrintDoc, PrintSection } from './print-doc';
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

function sectionHtml(s: PrintSection): string {
  let body: string;
  if (s.kv && s.kv.length > 0) {
    body = '<dl class="rkv">' + s.kv.map(([k, v]) => `<dt>${esc(k)}</dt><dd>${esc(v)}</dd>`).join('') + '</dl>';
  } else if (s.table && s.table.rows.length > 0) {
    const head = s.table.cols.map((c) => `<th>${esc(c)}</th>`).join('');
    const rows = s.table.rows.map((r) => '<tr>' + r.map((c) => `<td>${esc(c)}</td>`).join('') + '</tr>').join('');
    body = `<table><thead><tr>${head}</tr></thead><tbody>${rows}</tbody></table>`;
  } else {
    body = s.empty ? `<p class="muted">${esc(s.empty)}</p>` : '';
  }
  return `<section class="rsec" data-sec="${esc(s.id)}"><h3>${esc(s.title)}</h3>${body}</section>`;
}

/** One document: its header with the farm's block, its sections and the footer line. */
export function recordsHtml(doc: PrintDoc, logo: string | null, pageBreak: boolean, farm: PrintFarm, today: string): string {
  const farmName = farm.name || 'Barnlow';
  const breeder = (logo ? `<img class="plogo" alt="" src="data:image/jpeg;base64,${esc(logo)}">` : '') +
    (farm.name ? `<div><b>${esc(farm.name)}</b></div>` : '') +
    (farm.phone ? `<div>${esc(farm.phone)}</div>` : '') + (farm.email ? `<div>${esc(farm.email)}</div>` : '');
  return `<div class="report recpage${pageBreak ? ' pbreak' : ''}">` +
    `<div class="phead2"><div><h2>${esc(doc.title)}</h2>${doc.sub.map((l) => `<p>${esc(l)}</p>`).join('')}</div>` +
    `<div class="pbreeder">${breeder}</div></div>` +
    doc.sections.map(sectionHtml).join('') +
    `<p class="rfoot">${esc(`From ${farmName}'s Barnlow records · printed ${printDate(today)}`)}</p></div>`;
}
