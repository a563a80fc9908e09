// The fix form: the entry's fields, read back into a new entry that replaces the old one.
import { parseDate } from '../dates';
import { dIn } from '../kit/date-fields';
import { $ } from '../kit/dom';
import { esc } from '../kit/escape';
import { ask, closeModal, modal } from '../kit/modal';
import { isRefusal, refusal, type Refusal } from '../kit/refusal';
import { toast } from '../kit/toast';
import type { EventData, LogEvent } from '../log/event';
import { parseWeight, toDisplayWeight, weightUnit } from '../queries/weight-units';
import { asText, copyData, idOf, readNumber } from '../state/event-data';
import { SIGNED_AMOUNT, typedNumber } from '../../shared/typed-number';
import { appendEvents, appState } from '../store/records';
import { recordOf, type NewRecord } from '../log/new-record';
import { recVoid } from '../log/void-records';
import { moneySet } from '../records/money/money-entries';
import { requestChange } from './change-requests';
import type { FixMode } from './fix-mode';
import { animalWord, findEvent, fixLabel, fixTargetUnit, seriesIds } from './fix-targets';
import { fixHooks } from './fix-hooks';
import { fixFields, fixWord, moveSentence, type FixField } from './fix-words';
import { unitPicker } from './unit-picker';

function fieldValue(field: FixField, value: unknown): string {
  if (field.type === 'weight') {
    const kg = readNumber(value);
    return kg === null ? '' : String(Math.round(toDisplayWeight(kg, appState.farm.units) * 100) / 100);
  }
  return asText(value);
}

function fieldHtml(field: FixField, data: EventData): string {
  const id = `fx_${field.key}`;
  if (field.type === 'date') return `<label>${esc(field.label)}</label>${dIn(id, asText(data.date))}`;
  const label = field.type === 'weight' ? `${field.label} (${weightUnit(appState.farm.units)} - or type 12 oz / 2.3 kg)` : field.label;
  const mode = field.type === 'number' || field.type === 'weight' ? ' inputmode="decimal"' : '';
  return `<label for="${id}">${esc(label)}</label>` +
    `<input type="text" id="${id}"${mode} value="${esc(fieldValue(field, data[field.key]))}">`;
}

type Read = { ok: true; value: unknown } | Refusal;

/** The typed value of one field, or its refusal (the field named, to be focused). */
function readField(box: HTMLElement, field: FixField, old: unknown): Read {
  const selector = `#fx_${field.key}`;
  const input = $<HTMLInputElement>(selector, box);
  const typed = input?.value ?? '';
  if (field.optional && typed.trim() === '') return { ok: true, value: null };
  if (field.type === 'date') {
    const date = parseDate(typed);
    if (!date) return refusal('Type the date like 10/25/2026.', selector);
    return { ok: true, value: date };
  }
  if (field.type === 'weight') {
    // The weight as shown, untouched, keeps its stored kilograms (the field shows them rounded).
    if (typed.trim() !== '' && typed.trim() === fieldValue(field, old)) return { ok: true, value: old };
    const kg = parseWeight(typed, appState.farm.units);
    if (kg === null) return refusal('Type a weight, like 5.2 or 12 oz.', selector);
    return { ok: true, value: kg };
  }
  if (field.type === 'number') {
    const n = typedNumber(typed, SIGNED_AMOUNT) ?? Number.NaN;
    if (!Number.isFinite(n) || (n < 0 && field.key !== 'delta')) return refusal('Type a number.', selector);
    return { ok: true, value: n };
  }
  return { ok: true, value: typed };
}

interface FixResult {
  data: EventData;
  moveTo: string | null;
}

function readForm(box: HTMLElement, ev: LogEvent, fields: readonly FixField[], oldUid: string | null): FixResult | Refusal {
  const data = copyData(ev.data);
  let moveTo: string | null = null;
  for (const field of fields) {
    if (field.type === 'unit') {
      const picked = $<HTMLSelectElement>('#fx_uid', box)?.value ?? '';
      if (picked && picked !== oldUid) {
        moveTo = picked;
        if (Array.isArray(data.uids)) data.uids = [picked];
        else data.uid = picked;
      }
      continue;
    }
    const read = readField(box, field, ev.data[field.key]);
    if (isRefusal(read)) return read;
    fixHooks(ev.kind)?.fieldRead?.(data, ev.data, field.key, read.value);
    data[field.key] = read.value;
  }
  fixHooks(ev.kind)?.formRead?.(data);
  return { data, moveTo };
}

async function commit(ev: LogEvent, mode: FixMode, result: FixResult, after: () => void): Promise<void> {
  if (mode === 'request') {
    await requestChange(ev, 'edit', result.data, fixLabel(ev));
    after();
    return;
  }
  const ids = [ev.id, ...seriesIds(ev)];
  const records: NewRecord[] = ids.map((id) => recVoid({ id }));
  const hooks = fixHooks(ev.kind);
  const typed = copyData(result.data);
  if (hooks?.beforeWrite) hooks.beforeWrite(result.data, ids.map((id) => findEvent(id)?.data).filter((d): d is EventData => d !== undefined));
  records.push(recordOf(ev.kind, result.data));
  const tid = idOf(ev.data.tid);
  if (ev.kind === 'treat' && result.moveTo && tid !== null && appState.money.has(`treat-${tid}`)) {
    records.push(moneySet({ mid: `treat-${tid}`, uid: result.moveTo }));
  }
  await appendEvents(...records);
  toast(result.moveTo ? `Moved to ${animalWord(result.moveTo)}` : (hooks?.savedToast?.(typed, result.data) ?? 'Fixed'));
  after();
}

/** Opens the fix form of the entry. */
export function openFixForm(ev: LogEvent, mode: FixMode, after: () => void): void {
  const fields = fixFields(ev.kind);
  if (!fields) return;
  const word = fixWord(ev.kind);
  const oldUid = fixTargetUnit(ev);
  const oldUnit = oldUid === null ? undefined : appState.units.get(oldUid);
  const several = Array.isArray(ev.data.uids) && ev.data.uids.length > 1;
  const shown = fields.filter((f) => f.type !== 'unit' || (oldUnit !== undefined && !several));
  const body = shown.map((f) => (f.type === 'unit' && oldUnit
    ? `<label for="fx_uid">${esc(f.label)}</label>${unitPicker(appState, 'fx_uid', oldUnit)}`
    : fieldHtml(f, ev.data))).join('') +
    (fixHooks(ev.kind)?.formNote ? `<p class="note fixnote">${esc(fixHooks(ev.kind)!.formNote!)}</p>` : '') +
    '<p class="muted">The old one is kept in the record log; the fixed one is used from now on.</p>';
  const request = mode === 'request';
  modal(`Fix the ${word}${request ? ' (a parent approves)' : ''}`, body, async (box) => {
    const result = readForm(box, ev, shown, oldUid);
    if (isRefusal(result)) return result;
    if (result.moveTo) {
      closeModal();
      const oldName = animalWord(oldUid) ?? '?';
      const newName = animalWord(result.moveTo) ?? '?';
      const yes = await ask('Move it to another animal?',
        moveSentence(word, oldName, newName), `Yes, it was ${newName}`);
      if (!yes) {
        toast('Nothing changed');
        return true;
      }
    }
    await commit(ev, mode, result, after);
    return true;
  }, request ? 'Send to a parent' : 'Save the fix');
}
