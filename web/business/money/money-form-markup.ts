// The money form's markup: the fields in order, the item and category lists, the split box and the
// tax line. Every value goes through `esc`.
import { sentenceCase } from '../../animals';
import { speciesPack } from '../../animals';
import { dIn } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import type { Person } from '../../core/state/types/people';
import { projectsOf } from '../../core/queries/projects';
import { itemGroupName, itemById, itemsByGroup, itemsOn, type ItemEntry } from './catalogue';
import { dollars } from '../../shared/money/cents';
import { NEW_PROJECT } from './money-save';
import { LEFT_OFF } from './tax-line-data';
import { moneyCategories, taxLine } from './tax-lines';

export const NO_PROJECT = '';

/** What the form shows; the wiring keeps it and draws parts of it again. */
export interface FormView {
  title: string;
  kind: MoneyKind;
  date: string;
  /** The child part: hidden, shown, or shown with one fixed person. */
  youth: 'hidden' | 'shown' | 'locked';
  youthOn: boolean;
  canSplit: boolean;
  kids: Person[];
  picked: string[];
  prj: string;
  paidBy: 'family' | 'member';
  item: string;
  qty: string;
  per: string;
  each: string;
  category: string;
  amount: string;
  uid: string;
  species: string;
  note: string;
  photo: string | null;
  /** An existing entry's source, or "". */
  src: string;
  existing: boolean;
}

const option = (value: string, label: string, on: boolean): string =>
  `<option value="${esc(value)}"${on ? ' selected' : ''}>${esc(label)}</option>`;

/** A species' pack label ("Goats"), else its id in sentence case. */
export function speciesTitle(species: string): string {
  return speciesPack(species)?.label ?? sentenceCase(species);
}

/** The items offered for the kind, grouped; an edited entry's own item is listed even when off. */
export function itemOptions(state: AppState, kind: MoneyKind, current: string): string {
  const items: ItemEntry[] = itemsOn(state, kind);
  const own = current ? itemById(state, current) : null;
  if (own && own.kind === kind && !items.some((i) => i.id === own.id)) items.push(own);
  if (items.length === 0) return '';
  let html = option('', '- None (Pick a category below) -', !current);
  for (const [group, list] of itemsByGroup(items)) {
    html += `<optgroup label="${esc(itemGroupName(kind, group))}">` + list.map((i) =>
      option(i.id, i.price !== null ? `${i.title} - ${dollars(i.price)} / ${i.unit}` : i.title, i.id === current)).join('') + '</optgroup>';
  }
  return html;
}

/** The categories of the kind (the youth list for a child's entry), with the entry's own added. */
export function categoryOptions(kind: MoneyKind, youth: boolean, current: string): string {
  const list = [...moneyCategories(youth, kind)];
  if (current && !list.includes(current)) list.push(current);
  return list.map((c) => option(c, sentenceCase(c), c === current)).join('');
}

export function projectOptions(state: AppState, pid: string | undefined, current: string, withNew: boolean): string {
  const list = pid ? projectsOf(state, pid) : [];
  return list.map((p) => option(p.prj, p.program ? `${p.name} (${p.program})` : p.name, p.prj === current)).join('') +
    option(NO_PROJECT, '- No project / General -', !list.some((p) => p.prj === current) && current !== NEW_PROJECT) +
    (withNew ? option(NEW_PROJECT, '+ New project…', current === NEW_PROJECT) : '');
}

/** "Year-end records: …" for a farm entry; nothing for a child's. */
export function taxLineText(state: AppState, category: string, kind: MoneyKind, child: boolean): string {
  if (child) return '';
  const line = taxLine(state, category, kind);
  return `Year-end records: ${line === LEFT_OFF ? 'left off the totals' : line} (Your choice - Settings › Money & feed).`;
}

const SOURCES: Readonly<Record<string, string>> = {
  sale: "the animal's sale", buy: "the animal's purchase", treat: 'a treatment', equip: 'a machine (Equipment)',
};

export interface ShareRow {
  pid: string;
  name: string;
  prj: string;
  share: string;
}

export function splitBoxHtml(state: AppState, rows: readonly ShareRow[]): string {
  if (rows.length < 2) return '';
  return `<div class="mSplitBox"><p><b>Split between ${rows.length}</b> <button type="button" class="btn ghost" id="mEven">Split evenly</button></p>` +
    '<p id="mSum" class="muted"></p>' +
    rows.map((r) => `<div class="row2" data-share="${esc(r.pid)}"><label>${esc(r.name)}<select class="mSharePrj">` +
      projectOptions(state, r.pid, r.prj, false) + '</select></label>' +
      `<label>$<input class="mShare" inputmode="decimal" value="${esc(r.share)}"></label></div>`).join('') + '</div>';
}

function unitOptions(state: AppState, current: string): string {
  const units = [...state.units.values()]
    .filter((u) => !u.removedAt && u.status !== 'reference' && u.kind !== 'eggs')
    .map((u) => ({ uid: u.uid, label: u.status === 'active' ? unitName(u) : `${unitName(u)} (${u.status})` }))
    .sort((a, b) => a.label.localeCompare(b.label));
  return option('', '-', !current) + units.map((u) => option(u.uid, u.label, u.uid === current)).join('');
}

function speciesOptions(state: AppState, current: string): string {
  const all = new Set<string>(state.farm.species ?? []);
  for (const u of state.units.values()) {
    if (!u.removedAt && u.status !== 'reference' && u.kind !== 'eggs' && u.species) all.add(u.species);
  }
  if (current) all.add(current);
  return option('', 'Whole farm', !current) + [...all].map((sp) => option(sp, speciesTitle(sp), sp === current)).join('');
}

export function moneyFormHtml(state: AppState, v: FormView): string {
  const child = v.youth !== 'hidden' && v.youthOn && v.picked.length > 0;
  const items = itemOptions(state, v.kind, v.item);
  const kids = v.youth === 'locked' ? v.kids.filter((k) => v.picked.includes(k.pid)) : v.kids;
  const youthPart = v.youth === 'hidden' ? '' :
    `<label class="switch"><input type="checkbox" id="mYouth"${v.youthOn ? ' checked' : ''}${v.youth === 'locked' ? ' disabled' : ''}> 🎗 4-H / FFA project</label>` +
    `<div id="mYouthPart"${v.youthOn ? '' : ' hidden'}><p class="chips">` +
    kids.map((k) => `<button type="button" class="chip${v.picked.includes(k.pid) ? ' on' : ''}" data-kid="${esc(k.pid)}"${v.youth === 'locked' ? ' disabled' : ''}>${esc(k.name)}</button>`).join('') +
    '</p>' + (v.canSplit ? '<p class="muted">Tap more than one name to split it between them (e.g. feed for everyone\'s project animals).</p>' : '') +
    '<div id="mSplit"></div>' +
    `<label id="mPrjRow">Project<select id="mPrj">${projectOptions(state, v.picked[0], v.prj, true)}</select></label>` +
    `<label>Paid by<select id="mPaid">${option('family', 'The family', v.paidBy === 'family')}${option('member', 'Their own money', v.paidBy === 'member')}</select></label>` +
    `<label id="mNewPrjRow"${v.prj === NEW_PROJECT ? '' : ' hidden'}>New project name<input id="mNewPrj" placeholder="E.g. Market Steer 2027, Rabbit Breeding"></label></div>`;
  return '<div class="mform">' +
    `<div class="row2"><label>Type<select id="mType">${option('expense', 'Expense (Money out)', v.kind === 'expense')}${option('income', 'Income (Money in)', v.kind === 'income')}</select></label>` +
    `<label>Date${dIn('mDate', v.date)}</label></div>` +
    youthPart +
    `<label id="mItemRow"${items ? '' : ' hidden'}>Item<select id="mItem">${items}</select></label>` +
    `<div class="row3" id="mQtyRow"><label>How many<input id="mQty" inputmode="decimal" value="${esc(v.qty)}"></label>` +
    `<label>Of what<input id="mPer" placeholder="Dozen, lb, head" value="${esc(v.per)}"></label>` +
    `<label>Price each ($)<input id="mEach" inputmode="decimal" value="${esc(v.each)}"></label></div>` +
    `<div class="row2"><label>Category<select id="mCat">${categoryOptions(v.kind, child, v.category)}</select></label>` +
    `<label>Amount ($)<input id="mAmt" inputmode="decimal" value="${esc(v.amount)}"></label></div>` +
    `<div class="row2"><label>For an animal / Group (Optional)<select id="mUnit">${unitOptions(state, v.uid)}</select></label>` +
    `<label>Or a species<select id="mSp">${speciesOptions(state, v.species)}</select></label></div>` +
    `<label>Note<input id="mNote" placeholder="E.g. 10 bales of hay from Smith's, county fair premium" value="${esc(v.note)}"></label>` +
    `<p class="mReceipt"><span id="mPicBox"${v.photo ? '' : ' hidden'}><img id="mPic" class="thumb" alt="Receipt"> <button type="button" class="mini" id="mPicX" aria-label="Drop the picture">✕</button></span> ` +
    `<button type="button" class="btn ghost" id="mCam">${v.photo ? '📷 Retake' : '📷 Take a picture'}</button> ` +
    `<button type="button" class="btn ghost" id="mChoose">🖼 Choose a photo</button><input type="file" id="mFile" accept="image/*" hidden></p>` +
    `<p class="muted" id="mTax">${esc(taxLineText(state, v.category, v.kind, child))}</p>` +
    (v.existing && v.src ? `<p class="muted">Saved from ${esc(SOURCES[v.src] ?? v.src)}.</p>` : '') +
    (v.existing ? '<p><button type="button" class="btn ghost bad" id="mRemove">Remove</button></p>' : '') +
    '</div>';
}
