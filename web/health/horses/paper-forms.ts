// The forms of the horse card's papers half: a paper, a farrier visit, the farrier cycle, a fecal
// egg count and the emergency card. Each save is one append.
import { COUNT, typedNumber } from '../../shared/typed-number';
import { dIn, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { ask, closeModalRender, modal } from '../../core/kit/modal';
import { isRefusal, refusal } from '../../core/kit/refusal';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { horseSet } from '../../core/records/health/horse-care';
import { horsePaper } from '../../core/records/health/horse-lists';
import { moneySet } from '../../core/records/money/money-entries';
import { dated } from '../../core/records/production/dated-entries';
import type { AppState } from '../../core/state/app-state';
import type { HorsePaper } from '../../core/state/types/animals';
import type { Unit } from '../../core/state/unit-types';
import { appendEvents, newId } from '../../core/store/records';
import { PAPER_KINDS, paperWord } from '../care/care-words';
import { readFarrierWeeks, weeksText } from './farrier-cycle';
import { readAmount, readHorseDate } from './form-reading';
import { horseName } from './horse-list';
import { CARD_CONTACTS, FARRIER_WORK, PAPER_KIND_ORDER } from './horse-words';
import { photoPickerField, pickedPhoto, wirePhotoPicker } from './photo-picker';
import { datedOf, eggDrop, previousCount } from './worm-counts';

const COGGINS_HINT = "Coggins: how long it's good for depends on your state and where you're going (often 6 or 12 months) - type the date on the paper. Barnlow reminds you a month before.";

const textField = (label: string, id: string, value: string, extra = ''): string =>
  `<label>${label}<input id="${id}" type="text" value="${esc(value)}"${extra}></label>`;

/** The paper's date label and hint for a kind. */
function showKind(box: HTMLElement, kind: string): void {
  box.querySelector('#hpIssuedWord')!.textContent = kind === 'coggins' ? 'Blood drawn' : 'Issued';
  box.querySelector('#hpHint')?.classList.toggle('hidden', kind !== 'coggins');
}

export function paperForm(unit: Unit, paper: HorsePaper | null): void {
  const kind = paper?.kind ?? 'coggins';
  const options = PAPER_KIND_ORDER.map((k) => `<option value="${esc(k)}"${k === kind ? ' selected' : ''}>${esc(PAPER_KINDS[k] ?? k)}</option>`).join('');
  const body = `<label>What is it<select id="hpKind">${options}</select></label>` +
    textField(`Number <span class="muted">(Accession #, registration #...)</span>`, 'hpNum', paper?.number ?? '') +
    textField('Vet / Office', 'hpVet', paper?.vet ?? '') +
    `<label><span id="hpIssuedWord">Issued</span>${dIn('hpIssued', paper?.issued ?? '')}</label>` +
    `<label>Expires${dIn('hpExpires', paper?.expires ?? '')}</label>` +
    `<p class="muted" id="hpHint">${esc(COGGINS_HINT)}</p>` +
    textField('Note', 'hpNote', paper?.note ?? '') + photoPickerField('hpPhoto', paper?.photo ?? null) +
    (paper ? '<p><button type="button" class="btn ghost danger" id="hpRemove">Remove this paper</button></p>' : '');
  const box = modal(paper ? `Edit - ${paperWord(paper.kind)}` : 'Add a paper', body, async (b) => {
    const issued = readHorseDate(b, '#hpIssued', false);
    if (isRefusal(issued)) return issued;
    const expires = readHorseDate(b, '#hpExpires', false);
    if (isRefusal(expires)) return expires;
    if (issued && expires && expires < issued) {
      return refusal('It expires before it was issued.', '#hpExpires');
    }
    await appendEvents(horsePaper({
      uid: unit.uid, id: paper?.id ?? newId(), kind: val(b, '#hpKind'), number: val(b, '#hpNum'), vet: val(b, '#hpVet'),
      issued: issued || null, expires: expires || null, note: val(b, '#hpNote'), photo: pickedPhoto(b, 'hpPhoto'),
    }));
    toast('Saved');
    return true;
  });
  const select = box.querySelector<HTMLSelectElement>('#hpKind')!;
  showKind(box, select.value);
  select.addEventListener('change', () => showKind(box, select.value));
  wirePhotoPicker(box, 'hpPhoto');
  box.querySelector('#hpRemove')?.addEventListener('click', async () => {
    if (!paper) return;
    const what = paperWord(paper.kind) + (paper.number ? ` #${paper.number}` : '');
    if (!(await ask('Remove this paper?', `${what} comes off ${horseName(unit)}'s papers.`, 'Remove'))) return;
    await appendEvents(horsePaper({ uid: unit.uid, id: paper.id, removed: true }));
    toast('Removed');
    closeModalRender();
  });
}

export function farrierVisitForm(state: AppState, unit: Unit, parent: boolean, today: string): void {
  const last = datedOf(state, unit.uid, 'farrier')[0];
  const lastWork = String(last?.d.work ?? '');
  const body = `<label>Date${dIn('hvDate', today)}</label>` + textField('Farrier', 'hvWho', String(last?.d.who ?? '')) +
    `<label>What was done<select id="hvWork">${FARRIER_WORK.map((w) => `<option${w === lastWork ? ' selected' : ''}>${esc(w)}</option>`).join('')}</select></label>` +
    (parent ? textField('Cost $ <span class="muted">(Goes in Money)</span>', 'hvCost', '', ' inputmode="decimal"') +
      '<p class="muted">Bill:</p>' + photoPickerField('hvBill', null) : '') +
    textField('Note <span class="muted">(Hoof condition, next time...)</span>', 'hvNote', '');
  const box = modal(`Farrier visit - ${horseName(unit)}`, body, async (b) => {
    const date = readHorseDate(b, '#hvDate');
    if (isRefusal(date)) return date;
    const cost = parent ? readAmount(val(b, '#hvCost')) : null;
    if (cost !== null && !(cost >= 0)) {
      return refusal('Type a number.', '#hvCost');
    }
    const bill = parent ? pickedPhoto(b, 'hvBill') : null;
    const vid = newId();
    const mid = (cost !== null && cost > 0) || bill ? `farr-${vid}` : null;
    const who = val(b, '#hvWho');
    const work = val(b, '#hvWork');
    const records: NewRecord[] = [dated({ uid: unit.uid, date, type: 'farrier', d: { vid, who, work, note: val(b, '#hvNote'), ...(mid ? { mid } : {}) } })];
    if (mid) {
      records.push(moneySet({
        mid, pid: unit.owner ?? null, date, kind: 'expense', category: 'farrier / hoof care', amount: cost ?? 0, uid: unit.uid,
        note: work + (who ? ` - ${who}` : ''), photo: bill, src: 'farrier',
      }));
    }
    await appendEvents(...records);
    toast('Farrier visit saved');
    return true;
  });
  if (parent) wirePhotoPicker(box, 'hvBill');
}

export function farrierCycleForm(unit: Unit): void {
  const days = unit.horse?.farrierDays ?? null;
  const quick = [5, 6, 7, 8, 10, 12].map((w) => `<button type="button" class="mini" data-fill="hyWeeks" data-v="${w}">${w}</button>`).join(' ');
  const body = textField('Every how many weeks', 'hyWeeks', days === null ? '' : weeksText(days), ' inputmode="decimal" placeholder="7"') +
    `<p>${quick}</p><p class="muted">Leave it empty for the usual 7 weeks. The reminder counts from the last visit.</p>`;
  modal(`Farrier cycle - ${horseName(unit)}`, body, async (b) => {
    const read = readFarrierWeeks(val(b, '#hyWeeks'));
    if (read === 'bad') {
      return refusal('A number of weeks from 2 to 25.', '#hyWeeks');
    }
    await appendEvents(horseSet({ uid: unit.uid, farrierDays: read }));
    toast('Saved');
    return true;
  });
}

export function fecalCountForm(state: AppState, unit: Unit, today: string): void {
  const last = datedOf(state, unit.uid, 'fec')[0];
  const body = `<label>Sample date${dIn('hfDate', today)}</label>` + textField('Eggs per gram (EPG)', 'hfEpg', '', ' inputmode="numeric"') +
    textField('Lab / Vet', 'hfLab', String(last?.d.lab ?? '')) +
    '<label class="tick"><input type="checkbox" id="hfAfter"> This is the check 10-14 days after deworming</label>' +
    textField('Note', 'hfNote', '');
  modal(`Fecal egg count - ${horseName(unit)}`, body, async (b) => {
    const epg = typedNumber(val(b, '#hfEpg'), COUNT) ?? Number.NaN;
    if (Number.isNaN(epg)) {
      return refusal('Type the eggs per gram from the result (0 if none).', '#hfEpg');
    }
    const date = readHorseDate(b, '#hfDate');
    if (isRefusal(date)) return date;
    const after = b.querySelector<HTMLInputElement>('#hfAfter')?.checked === true;
    const drop = after ? eggDrop(previousCount(state, unit.uid, date), epg) : null;
    await appendEvents(dated({ uid: unit.uid, date, type: 'fec', d: {
      epg, lab: val(b, '#hfLab'), note: val(b, '#hfNote'), ...(after ? { after: true } : {}), ...(drop !== null ? { drop } : {}),
    } }));
    toast(`${epg} EPG saved`);
    return true;
  });
}

export function emergencyCardForm(unit: Unit): void {
  const card = unit.horse?.card ?? {};
  const text = (key: string): string => String(card[key] ?? '');
  const contacts = CARD_CONTACTS.map((c) =>
    `<label>${esc(c.label)}<input id="hk-${c.key}" type="${c.phone ? 'tel' : 'text'}"${c.phone ? ' inputmode="tel"' : ''} value="${esc(text(c.key))}"></label>`).join('');
  const body = contacts +
    textField('Allergies / Reactions', 'hk-allergies', text('allergies'), ' placeholder="E.g. Penicillin - hives; none known"') +
    textField("Medications it's on", 'hk-meds', text('meds')) +
    `<label>Other notes <span class="muted">(Colic history, quirks, how to catch / load)</span><textarea id="hk-notes" rows="2">${esc(text('notes'))}</textarea></label>` +
    '<h3>Signed forms (Photos)</h3><p class="muted">Consent to treat:</p>' + photoPickerField('hkConsent', card.consentPhoto ?? null) +
    '<p class="muted">Financial responsibility:</p>' + photoPickerField('hkFinance', card.financePhoto ?? null) +
    '<p class="muted">Need blank ones? <a href="#/horseforms">Sample forms to print</a> (Samples only - have a lawyer review them).</p>';
  const box = modal(`Emergency card - ${horseName(unit)}`, body, async (b) => {
    const next: Record<string, string | null> = {};
    for (const key of [...CARD_CONTACTS.map((c) => c.key), 'allergies', 'meds', 'notes']) next[key] = val(b, `#hk-${key}`);
    next.consentPhoto = pickedPhoto(b, 'hkConsent');
    next.financePhoto = pickedPhoto(b, 'hkFinance');
    await appendEvents(horseSet({ uid: unit.uid, card: next }));
    toast('Emergency card saved');
    return true;
  });
  wirePhotoPicker(box, 'hkConsent');
  wirePhotoPicker(box, 'hkFinance');
}

