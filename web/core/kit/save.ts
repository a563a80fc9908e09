// The one way a page saves: one batch of records; a failure is shown ("Couldn't save: …") and
// logged, never dropped; the toast afterwards may offer UNDO, which saves the undoing records.
import type { NewRecord } from '../log/new-record';
import { appendEvents } from '../store/records';
import { errorText } from '../error-text';
import { refusal, refuseOnPage } from './refusal';
import { toast } from './toast';
import { troubleLog } from './trouble-log';

/** The words for a failed save. */
export function couldntSaveText(err: unknown): string {
  return "Couldn't save: " + errorText(err);
}

/** Shows a failed save outside a dialog and logs it. */
export function reportSaveFailure(err: unknown): void {
  const text = couldntSaveText(err);
  troubleLog(text);
  toast(text);
}

export interface SaveOptions {
  /** The toast after the save. */
  toast?: string;
  /** The records that undo it, offered as UNDO on the toast. */
  undo?: () => NewRecord[];
}

/**
 * Saves the records as one batch. A failure is rethrown, so that a dialog's save shows it and
 * stays open; use `saveNow` where no dialog is open.
 */
export async function saveRecords(records: readonly NewRecord[], options: SaveOptions = {}): Promise<void> {
  if (records.length > 0) await appendEvents(...records);
  if (options.toast !== undefined) {
    const undo = options.undo;
    toast(options.toast, undo ? () => settle(saveNow(undo())) : undefined);
  }
}

/** Saves from a button or a listener outside a dialog: true when saved, else the failure is shown. */
export async function saveNow(records: readonly NewRecord[], options: SaveOptions = {}): Promise<boolean> {
  try {
    await saveRecords(records, options);
    return true;
  } catch (err) {
    reportSaveFailure(err);
    return false;
  }
}

/**
 * Saves from a page's own Save (not a dialog): true when saved, else "Couldn't save: …" is shown
 * on the page where its refusals show, and logged.
 */
export async function saveOnPage(root: HTMLElement, records: readonly NewRecord[], options: SaveOptions = {}): Promise<boolean> {
  try {
    await saveRecords(records, options);
    return true;
  } catch (err) {
    const text = couldntSaveText(err);
    troubleLog(text);
    refuseOnPage(root, refusal(text));
    return false;
  }
}

/**
 * Lets an action started from a listener or a timer run on without awaiting it: its failure is
 * shown ("Couldn't save: …") and logged, never dropped.
 */
export function settle(action: PromiseLike<unknown> | null | undefined): void {
  if (action) Promise.resolve(action).catch(reportSaveFailure);
}
