// The money dialog: type, change or remove one entry, split a bill between children's projects,
// or ask a parent to approve an expense. The checks and records are in `moneySave`.
import { sentenceCase } from '../../animals';
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday, parseDate, usDate } from '../../core/dates';
import { errorText } from '../../core/error-text';
import { $, $$ } from '../../core/kit/dom';
import { ask, closeModalRender, modal } from '../../core/kit/modal';
import { currentPerson, personName } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { moneySet } from '../../core/records/money/money-entries';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind, MoneyRow } from '../../core/state/types/money';
import { shrinkPicture } from '../../core/store/picture-images';
import { pictureUrl, savePicture } from '../../core/store/pictures';
import { appendEvents, appState, newId } from '../../core/store/records';
import { cameraScreen } from '../../documents';
import { bookCategory } from './book-categories';
import { itemById } from './catalogue';
import { centsOf, centsText, dollars, fromCents } from '../../shared/money/cents';
import { categoryOptions, itemOptions, moneyFormHtml, projectOptions, speciesTitle, splitBoxHtml, taxLineText, type FormView, type ShareRow } from './money-form-markup';
import { moneySave, NEW_PROJECT, type SaveIds } from './money-save';
import { readMoneyForm, type MoneyFields, type MoneyParts } from './money-form-read';
import { evenShares, typedCents } from './split';
import { SIGNED_AMOUNT, typedOrNull } from '../../shared/typed-number';
import { moneyCategories, productUnit } from './tax-lines';
import { saveRecords, settle } from '../../core/kit/save';
import { isRefusal } from '../../core/kit/refusal';

export interface MoneyFormOptions {
  mid?: string;
  kind?: MoneyKind;
  category?: string;
  pid?: string | null;
  prj?: string;
  uid?: string | null;
  item?: string;
  photo?: string | null;
  lockPid?: boolean;
  request?: boolean;
  restore?: Record<string, unknown> | null;
}

/** The fields collected before the camera takes the page away. */
type Restore = Partial<Record<'kind' | 'date' | 'item' | 'qty' | 'per' | 'each' | 'category' | 'amount' | 'uid' | 'species' | 'note' | 'prj' | 'paidBy', string>>;

const RECEIPT_SIDE = 1600;

/** A new record id of letters, digits and "-" only. */
const cleanId = (prefix: string): string => prefix + newId().replace(/[^A-Za-z0-9-]/g, '');

const moneyText = (amount: number | null | undefined): string => (amount ? centsText(centsOf(amount) ?? 0) : '');

function startView(state: AppState, o: MoneyFormOptions, stored: MoneyRow | null, today: string): FormView {
  const kids = [...state.people.values()].filter((p) => p.active && p.role === 'youth');
  const youth = kids.length === 0 ? 'hidden' : o.lockPid ? 'locked' : isParentMode(state) ? 'shown' : 'hidden';
  const pid = stored ? stored.pid : (o.pid ?? null);
  const kind: MoneyKind = stored?.kind ?? o.kind ?? 'expense';
  const item = stored?.item ?? o.item ?? '';
  const picked = pid && kids.some((k) => k.pid === pid) ? [pid] : [];
  const found = itemById(state, item);
  const qty = stored?.qty ?? null;
  return {
    title: stored ? 'Edit entry' : o.kind === 'income' ? 'Money in' : o.kind === 'expense' ? 'Money out' : 'Money in / out',
    kind, date: stored?.date || today, youth, youthOn: picked.length > 0, canSplit: !stored && !o.lockPid, kids, picked,
    prj: stored?.prj ?? o.prj ?? '', paidBy: stored?.paidBy === 'member' ? 'member' : 'family', item,
    qty: qty ? String(qty) : '', per: found?.unit || stored?.per || '',
    each: stored && qty && stored.amount ? centsText(centsOf(stored.amount / qty) ?? 0) : moneyText(found?.price),
    category: found ? (picked.length ? bookCategory(found.cat, kind) : found.cat) : (stored?.category ?? o.category ?? 'feed'),
    amount: moneyText(stored?.amount), uid: stored?.uid ?? o.uid ?? '', species: (found?.sp || stored?.species) ?? '',
    note: stored?.note ?? '', photo: stored ? (o.photo ?? stored.photo) : (o.photo ?? null), src: stored?.src ?? '',
    existing: stored !== null,
  };
}

export function moneyForm(options: MoneyFormOptions = {}, state: AppState = appState, today: string = localToday()): HTMLElement {
  const stored = options.mid ? state.money.get(options.mid) ?? null : null;
  const mid = stored?.mid ?? options.mid ?? newId();
  const view = startView(state, options, stored, today);
  let photo = view.photo;
  // Ids of this dialog's records, made once: a retry after a refused write replaces what it wrote.
  const shareIds = new Map<string, string>();
  const ids: SaveIds = {
    shareId: (pid) => shareIds.get(pid) ?? (shareIds.set(pid, newId()).get(pid)!),
    splitId: cleanId('sp'), projectId: cleanId('pj'), requestId: newId(),
  };
  const typedShares = new Map<string, string>();
  const keptPrj = new Map<string, string>();
  let handTyped = false;

  const parts: MoneyParts = {
    mid, stored, youth: view.youth, ownPid: view.youth === 'locked' ? (view.picked[0] ?? null) : (stored?.pid ?? options.pid ?? null),
    photo: null, request: Boolean(options.request), by: null,
  };
  const box = modal(view.title, moneyFormHtml(state, view), async (b) => {
    const result = moneySave(state, readMoneyForm({ ...parts, photo, by: currentPerson() }, fieldsOf(b)), ids, today);
    if (isRefusal(result)) return result;
    await saveRecords(result.records, { toast: result.toast });
    return true;
  });
  const el = <T extends HTMLElement>(id: string): T => $<T>(`#${id}`, box)!;
  const kindNow = (): MoneyKind => (el<HTMLSelectElement>('mType').value === 'income' ? 'income' : 'expense');
  const youthOn = (): boolean => view.youth !== 'hidden' && Boolean($<HTMLInputElement>('#mYouth', box)?.checked);
  const picked = (): string[] => (youthOn() ? $$<HTMLButtonElement>('[data-kid].on', box).map((c) => c.dataset.kid ?? '') : []);
  const child = (): boolean => picked().length > 0;

  function fieldsOf(b: HTMLElement): MoneyFields {
    const v = (id: string): string => $<HTMLInputElement>(`#${id}`, b)?.value ?? '';
    return {
      kind: kindNow(), date: v('mDate'), category: v('mCat'), amount: v('mAmt'), unit: v('mUnit'), species: v('mSp'), note: v('mNote'),
      qty: v('mQty'), per: v('mPer'), item: v('mItem'), prj: v('mPrj'), newProject: v('mNewPrj'), paidBy: v('mPaid'), pids: picked(),
      shares: $$<HTMLElement>('[data-share]', b).map((row) => ({
        pid: row.dataset.share ?? '', text: $<HTMLInputElement>('.mShare', row)?.value ?? '', prj: $<HTMLSelectElement>('.mSharePrj', row)?.value ?? '',
      })),
    };
  }

  const showQtyRow = (): void => {
    const income = kindNow() === 'income';
    el('mQtyRow').hidden = !((income && productUnit(el<HTMLSelectElement>('mCat').value)) || el<HTMLInputElement>('mQty').value.trim() !== '' || el<HTMLSelectElement>('mItem').value !== '');
  };
  const showTax = (): void => {
    el('mTax').textContent = taxLineText(state, el<HTMLSelectElement>('mCat').value, kindNow(), child());
  };
  const fillCategories = (keep: string): void => {
    const select = el<HTMLSelectElement>('mCat');
    select.innerHTML = categoryOptions(kindNow(), child(), keep);
    showQtyRow();
    showTax();
  };
  const fillItems = (): void => {
    const html = itemOptions(state, kindNow(), el<HTMLSelectElement>('mItem').value);
    el<HTMLSelectElement>('mItem').innerHTML = html;
    el('mItemRow').hidden = html === '';
  };

  // Split box.
  const amountCents = (): number => typedCents(el<HTMLInputElement>('mAmt').value) ?? 0;
  const splitEvenly = (): void => {
    const inputs = $$<HTMLInputElement>('.mShare', box);
    const c = amountCents();
    evenShares(c, inputs.length).forEach((share, i) => {
      inputs[i]!.value = c > 0 ? centsText(share) : '';
    });
    handTyped = false;
    showSum();
  };
  const showSum = (): void => {
    const sum = $('#mSum', box);
    if (!sum) return;
    const c = amountCents();
    const shares = $$<HTMLInputElement>('.mShare', box).reduce((s, i) => s + (typedCents(i.value) ?? 0), 0);
    const ok = shares === c;
    sum.textContent = ok ? `Adds up to ${dollars(fromCents(c))} ✓` : `Shares ${dollars(fromCents(shares))} of ${dollars(fromCents(c))}`;
    sum.classList.toggle('bad', !ok);
  };
  const drawSplit = (): void => {
    const kids = picked();
    for (const row of $$<HTMLElement>('[data-share]', box)) {
      const pid = row.dataset.share ?? '';
      typedShares.set(pid, $<HTMLInputElement>('.mShare', row)?.value ?? '');
      keptPrj.set(pid, $<HTMLSelectElement>('.mSharePrj', row)?.value ?? '');
    }
    const rows: ShareRow[] = kids.map((pid) => ({
      pid, name: personName(pid), prj: keptPrj.get(pid) ?? '', share: typedShares.get(pid) ?? '',
    }));
    el('mSplit').innerHTML = splitBoxHtml(state, rows);
    el('mPrjRow').hidden = kids.length >= 2;
    if (kids.length >= 2) el('mNewPrjRow').hidden = true;
    else el('mNewPrjRow').hidden = el<HTMLSelectElement>('mPrj').value !== NEW_PROJECT;
    if (kids.length < 2) return;
    $('#mEven', box)?.addEventListener('click', splitEvenly);
    for (const input of $$<HTMLInputElement>('.mShare', box)) {
      input.addEventListener('input', () => {
        handTyped = true;
        showSum();
      });
    }
    if (!handTyped || rows.some((r) => !typedShares.has(r.pid) || r.share === '')) splitEvenly();
    else showSum();
  };
  const fillProjects = (): void => {
    const first = picked()[0];
    el<HTMLSelectElement>('mPrj').innerHTML = projectOptions(state, first, el<HTMLSelectElement>('mPrj').value, true);
  };
  const childChanged = (): void => {
    fillProjects();
    drawSplit();
    fillCategories(categoryFor(el<HTMLSelectElement>('mCat').value));
  };
  /** The current category in the list now offered: a farm category becomes its record-book one. */
  const categoryFor = (category: string): string => (child() ? bookCategory(category, kindNow()) : category);

  // Live behaviour.
  el('mType').addEventListener('change', () => {
    fillItems();
    const current = el<HTMLSelectElement>('mCat').value;
    const offered = moneyCategories(child(), kindNow());
    fillCategories(offered.includes(current) ? current : (offered[0] ?? current));
  });
  el('mCat').addEventListener('change', () => {
    const unit = productUnit(el<HTMLSelectElement>('mCat').value);
    if (unit?.unit && el<HTMLInputElement>('mPer').value.trim() === '') el<HTMLInputElement>('mPer').value = unit.unit;
    showQtyRow();
    showTax();
  });
  el('mItem').addEventListener('change', () => {
    const item = itemById(state, el<HTMLSelectElement>('mItem').value);
    if (item) {
      fillCategories(child() ? bookCategory(item.cat, kindNow()) : item.cat);
      el<HTMLInputElement>('mPer').value = item.unit;
      if (item.sp) setSpecies(item.sp);
      el<HTMLInputElement>('mEach').value = moneyText(item.price);
      if (el<HTMLInputElement>('mNote').value === '') el<HTMLInputElement>('mNote').placeholder = item.title;
      setAmountFromQty();
    }
    showQtyRow();
  });
  const setAmountFromQty = (): void => {
    const qty = typedOrNull(el<HTMLInputElement>('mQty').value, SIGNED_AMOUNT) ?? 0;
    const each = fromCents(typedCents(el<HTMLInputElement>('mEach').value) ?? 0);
    if (qty > 0 && each > 0) {
      el<HTMLInputElement>('mAmt').value = centsText(centsOf(qty * each) ?? 0);
      amountChanged();
    }
  };
  const amountChanged = (): void => {
    if (picked().length >= 2) {
      if (handTyped) showSum();
      else splitEvenly();
    }
  };
  el('mQty').addEventListener('input', setAmountFromQty);
  el('mEach').addEventListener('input', setAmountFromQty);
  el('mAmt').addEventListener('input', amountChanged);
  el('mUnit').addEventListener('change', () => {
    const sp = state.units.get(el<HTMLSelectElement>('mUnit').value)?.species;
    if (sp) setSpecies(sp);
  });
  const setSpecies = (sp: string): void => {
    const select = el<HTMLSelectElement>('mSp');
    if (![...select.options].some((o) => o.value === sp)) select.insertAdjacentHTML('beforeend', `<option></option>`);
    if (![...select.options].some((o) => o.value === sp)) {
      const last = select.options[select.options.length - 1]!;
      last.value = sp;
      last.textContent = speciesTitle(sp);
    }
    select.value = sp;
  };
  $('#mYouth', box)?.addEventListener('change', () => {
    const on = youthOn();
    el('mYouthPart').hidden = !on;
    if (on && picked().length === 0) $<HTMLButtonElement>('[data-kid]', box)?.classList.add('on');
    childChanged();
  });
  for (const chip of $$<HTMLButtonElement>('[data-kid]', box)) {
    chip.addEventListener('click', () => {
      if (view.canSplit) chip.classList.toggle('on');
      else for (const c of $$<HTMLButtonElement>('[data-kid]', box)) c.classList.toggle('on', c === chip);
      childChanged();
    });
  }
  $('#mPrj', box)?.addEventListener('change', () => {
    const prj = el<HTMLSelectElement>('mPrj').value;
    el('mNewPrjRow').hidden = prj !== NEW_PROJECT;
    const sp = state.projects.get(prj)?.species;
    if (sp) setSpecies(sp);
  });

  // Receipt picture.
  const showPhoto = async (): Promise<void> => {
    el('mPicBox').hidden = !photo;
    el('mCam').textContent = photo ? '📷 Retake' : '📷 Take a picture';
    if (photo) {
      const url = await pictureUrl(photo, true).catch(() => null);
      if (url) el<HTMLImageElement>('mPic').src = url;
    }
  };
  el('mPicX').addEventListener('click', () => {
    photo = null;
    settle(showPhoto());
  });
  el('mChoose').addEventListener('click', () => el<HTMLInputElement>('mFile').click());
  el('mFile').addEventListener('change', async () => {
    const file = el<HTMLInputElement>('mFile').files?.[0];
    if (!file) return;
    try {
      photo = await savePicture(await shrinkPicture(file, RECEIPT_SIDE));
      settle(showPhoto());
    } catch (err) {
      toast(errorText(err));
    }
  });
  el('mCam').addEventListener('click', async () => {
    const v = (id: string): string => el<HTMLInputElement>(id).value;
    const restore: Restore = {
      kind: kindNow(), date: v('mDate'), item: v('mItem'), qty: v('mQty'), per: v('mPer'), each: v('mEach'), category: v('mCat'),
      amount: v('mAmt'), uid: v('mUnit'), species: v('mSp'), note: v('mNote'), prj: v('mPrj'), paidBy: v('mPaid'),
    };
    const line = v('mNote').trim() || sentenceCase(v('mCat'));
    const draft = { t: 'money', o: { ...options, mid: stored ? mid : null, pid: picked()[0] ?? null, restore } };
    try {
      const shot = await cameraScreen('Receipt', line, draft);
      if (!shot) return;
      photo = await savePicture(shot);
      settle(showPhoto());
    } catch (err) {
      toast(errorText(err));
    }
  });

  $('#mRemove', box)?.addEventListener('click', async () => {
    if (!(await ask('Remove', 'Remove this entry?', 'Remove'))) return;
    try {
      await appendEvents(moneySet({ mid, removed: true }));
    } catch (err) {
      toast(`Couldn't save: ${errorText(err)}`);
      return;
    }
    closeModalRender();
    toast('Entry removed');
  });

  // Start: the lists for the entry as it opens, then anything brought back from the camera.
  if (options.restore && typeof options.restore === 'object') putBack(options.restore as Restore);
  else {
    showQtyRow();
    showTax();
  }
  if (view.picked.length) childChanged();
  settle(showPhoto());

  function putBack(r: Restore): void {
    const set = (id: string, value: string | undefined): void => {
      if (value !== undefined) el<HTMLInputElement>(id).value = value;
    };
    if (r.kind) el<HTMLSelectElement>('mType').value = r.kind === 'income' ? 'income' : 'expense';
    fillItems();
    set('mItem', r.item);
    fillCategories(r.category ?? el<HTMLSelectElement>('mCat').value);
    set('mDate', r.date && parseDate(r.date) ? usDate(parseDate(r.date)) : r.date);
    for (const [id, key] of [['mQty', 'qty'], ['mPer', 'per'], ['mEach', 'each'], ['mAmt', 'amount'], ['mUnit', 'uid'], ['mNote', 'note'], ['mPaid', 'paidBy']] as const) set(id, r[key]);
    if (r.species) setSpecies(r.species);
    if (r.prj !== undefined && $('#mPrj', box)) el<HTMLSelectElement>('mPrj').value = r.prj;
    showQtyRow();
    showTax();
    toast(photo ? '📷 The receipt is in - Check it and press Save' : 'Your entry is back - Finish it and press Save');
  }
  return box;
}
