// Reading dialog fields for the batch records: a date field as read, and the save of one append.
import { $, badDate, toast, val } from '../../../core/kit';
import type { NewRecord } from '../../../core/log/new-record';
import { appendEvents } from '../../../core/store/records';
import { refuseWith, type Refusal } from './batch-fields';

/** The field's date, "" when empty, null when typed but not a date. */
export function readDate(root: HTMLElement, selector: string): string | null {
  return badDate(root, selector) ? null : val(root, selector);
}

/** The raw text of a field ("" without it). */
export const raw = (root: HTMLElement, selector: string): string => $<HTMLInputElement>(selector, root)?.value ?? '';

/** Appends the records of one save with its toast, or shows the refusal and keeps the dialog. */
export async function saveOrRefuse(result: NewRecord[] | Refusal, toastText: string | ((records: NewRecord[]) => string)): Promise<boolean> {
  if (!Array.isArray(result)) return refuseWith(result);
  await appendEvents(...result);
  toast(typeof toastText === 'string' ? toastText : toastText(result));
  return true;
}
