// Reading dialog fields for the batch records: a date field as read, and the save of one append.
import { $, $$, badDate, refusal, toast, val, type Refusal as DialogRefusal } from '../../../core/kit';
import type { NewRecord } from '../../../core/log/new-record';
import { appendEvents } from '../../../core/store/records';
import type { Refusal } from './batch-fields';

/** The field's date, "" when empty, null when typed but not a date. */
export function readDate(root: HTMLElement, selector: string): string | null {
  return badDate(root, selector) ? null : val(root, selector);
}

/** The raw text of a field ("" without it). */
export const raw = (root: HTMLElement, selector: string): string => $<HTMLInputElement>(selector, root)?.value ?? '';

/** The field a refusal is about: its label's field in the dialog, a date field typed wrong or left blank. */
function refusedField(root: HTMLElement, r: Refusal, fields: Readonly<Record<string, string>>): string | null {
  const dates = $$<HTMLInputElement>('input.dtext', root).filter((box) => box.id && (box.value.trim() === '' || badDate(root, `#${box.id}`)));
  const bad = dates.find((box) => badDate(root, `#${box.id}`)) ?? dates[0];
  if (r.title === 'Date' && bad) return `#${bad.id}`;
  return fields[r.title] ?? null;
}

/**
 * Appends the records of one save with its toast, or answers the refusal, shown in the dialog at
 * the field named by the refusal's title in `fields` (a date refusal: the date field at fault).
 */
export async function saveOrRefuse(
  root: HTMLElement,
  result: NewRecord[] | Refusal,
  toastText: string | ((records: NewRecord[]) => string),
  fields: Readonly<Record<string, string>> = {},
): Promise<true | DialogRefusal> {
  if (!Array.isArray(result)) return refusal(result.text, refusedField(root, result, fields));
  await appendEvents(...result);
  toast(typeof toastText === 'string' ? toastText : toastText(result));
  return true;
}
