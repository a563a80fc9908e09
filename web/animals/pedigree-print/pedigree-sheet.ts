// The printed pedigree on screen: the bar of choices (left off the paper) and the sheet as it prints.
import { usDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { pathWords, type ExtraChart } from '../pedigree';
import { PEDIGREE_BOX_FIELDS, type BoxField } from '../pedigree-card/box-fields';
import { GENERATION_CHOICES } from '../pedigree-card/pedigree-card';
import { pedigreeChart } from '../pedigree-card/pedigree-chart';
import { pedigreeName } from '../pedigree-card/pedigree-name';
import { CSV_TITLE } from './pedigree-csv';
import {
  farmContactLines, farmName, generationHeading, nameOrTag, pedigreeFarmName, pedigreeHeaderLines, secondFarmName,
} from './pedigree-texts';

export const FIELDS_NOTE = 'Always in this order, so the far-back boxes drop the last ones first when they run out of room. ' +
  'For everything on every box, use 4 gen - older generations go on the extra pages.';

export interface PedigreeView {
  state: AppState;
  unit: Unit;
  gens: number;
  showInbreeding: boolean;
  extraPages: boolean;
  fields: readonly BoxField[];
  /** Extra pages of older ancestors, as they would print. */
  extra: ExtraChart[][];
  logo: string | null;
  today: string;
  share: boolean;
  fieldsOpen: boolean;
  message: string;
}

const tick = (id: string, label: string, on: boolean, attr = ''): string =>
  `<label class="tick"><input type="checkbox" id="${id}"${attr}${on ? ' checked' : ''}> ${esc(label)}</label>`;

function bar(v: PedigreeView): string {
  const chips = GENERATION_CHOICES.map((n) =>
    `<button type="button" class="chip${n === v.gens ? ' on' : ''}" data-gens="${n}" aria-pressed="${n === v.gens}">${n} gen</button>`).join('');
  const fieldTicks = PEDIGREE_BOX_FIELDS.map((f) =>
    `<label class="tick"><input type="checkbox" data-field="${f.key}"${v.fields.includes(f.key) ? ' checked' : ''}> ${esc(f.label)}</label>`).join('');
  const pages = v.extra.length;
  const more = pages > 0 ? tick('pedMore', `Older generations on ${pages} extra ${pages === 1 ? 'page' : 'pages'}`, v.extraPages) : '';
  const csv = v.share ? ['share', 'Share spreadsheet (CSV)'] : ['save', 'Save spreadsheet (CSV)'];
  const buttons = (v.share
    ? '<button type="button" class="btn" data-out="share">Share / Email PDF</button>'
    : '<button type="button" class="btn" data-out="print">Print</button><button type="button" class="btn" data-out="save">Save PDF</button>' +
      '<button type="button" class="btn" data-out="mail">Email…</button>') +
    `<button type="button" class="btn" data-csv="${csv[0]}" title="${esc(CSV_TITLE)}">${esc(csv[1])}</button>`;
  const f = v.state.farm;
  const tip = !f.address && !f.phone && !f.logo
    ? '<p class="muted">Tip: add your address, phone, email and logo in <a href="#/settings/farm">Settings › Farm &amp; places › Farm</a> - they print at the top.</p>'
    : '';
  return `<div class="noprint card pedprbar"><p><a class="back" href="#/animal/${esc(encodeURIComponent(v.unit.uid))}">‹ ${esc(unitName(v.unit))}</a></p>` +
    `<div class="prrow">${chips}${tick('pedCoi', 'Inbreeding %', v.showInbreeding)}</div>` +
    `<details id="pedFields"${v.fieldsOpen ? ' open' : ''}><summary>What each box shows ▾</summary><div class="prrow">${fieldTicks}</div>` +
    `<p class="muted">${esc(FIELDS_NOTE)}</p></details>` +
    (more ? `<div class="prrow">${more}</div>` : '') +
    `<div class="prrow">${buttons}</div><p class="prmsg" id="pedMsg" role="status">${esc(v.message)}</p>${tip}</div>`;
}

function breederHtml(v: PedigreeView, first: boolean): string {
  const second = secondFarmName(v.state);
  const lines = first ? [second, ...farmContactLines(v.state)].filter((l) => l !== '') : [];
  return `<div class="pbreeder">${first && v.logo ? `<img class="plogo" alt="" src="data:image/jpeg;base64,${esc(v.logo)}">` : ''}` +
    `<div><b>${esc(pedigreeFarmName(v.state))}</b></div>${lines.map((l) => `<div>${esc(l)}</div>`).join('')}</div>`;
}

const headings = (g: number): string => `<div class="pgens" style="grid-template-columns:repeat(${g},minmax(9rem,1fr))">` +
  Array.from({ length: g }, (_, i) => `<div>${esc(generationHeading(i + 1))}</div>`).join('') + '</div>';

function extraSheet(v: PedigreeView, entries: readonly ExtraChart[]): string {
  const blocks = entries.map((e) => {
    const u = v.state.units.get(e.uid);
    if (!u) return '';
    const where = `- ${pathWords(e.path)}` + (u.tag ? ` · Ear / ID ${u.tag}` : '');
    return `<div class="pedextra"><p><b>${esc(pedigreeName(v.state, u))}</b> <span class="muted">${esc(where)}</span></p>` +
      `<div class="pedscroll">${headings(e.gens)}${pedigreeChart(v.state, u, e.gens, true, v.fields)}</div></div>`;
  }).join('');
  return `<div class="report pedsheet pbreak"><div class="phead2"><div><h2>${esc(`Continued: ${nameOrTag(v.unit)}'s pedigree`)}</h2></div>` +
    `${breederHtml(v, false)}</div>${blocks}</div>`;
}

export function pedigreePageHtml(v: PedigreeView): string {
  const lines = pedigreeHeaderLines(v.state, v.unit, v.showInbreeding);
  const certify = `Pedigree from ${farmName(v.state) || 'Barnlow'}'s Barnlow records, printed ${usDate(v.today)}. ` +
    'The breeder certifies it is correct to the best of their knowledge.';
  const sheet = `<div class="report pedsheet"><div class="phead2"><div><h2>${esc(pedigreeName(v.state, v.unit))}</h2>` +
    `${lines.map((l) => `<p>${esc(l)}</p>`).join('')}</div>${breederHtml(v, true)}</div>` +
    `<div class="pedscroll">${headings(v.gens)}${pedigreeChart(v.state, v.unit, v.gens, true, v.fields)}</div>` +
    `<p class="rfoot">${esc(certify)}</p><p class="pedsign">${esc(`Signed: ${'_'.repeat(20)} Date: ${'_'.repeat(10)}`)}</p></div>`;
  const extra = v.extraPages ? v.extra.map((entries) => extraSheet(v, entries)).join('') : '';
  return `<section class="pedprint">${bar(v)}${sheet}${extra}</section>`;
}
