// The one way a page saves: one batch of records; a failure is shown ("Couldn't save: …") where the
// save was asked for (a toast, the open dialog, the page) and logged, never dropped; the toast
// afterwards may offer UNDO, which saves the undoing records.
import type { NewRecord } from '../log/new-record';
import { appendEvents } from '../store/records';
import { errorText } from '../error-text';
import { refusal, refuseOnPage, showRefusal } from './refusal';
import { toast } from './toast';
import { troubleLog } from './trouble-log';

/** The words for a failed save. */
export function couldntSaveText(err: unknown): string {
  return "Couldn't save: " + errorText(err);
}

/**
 * Where a failed save shows: a toast (outside any dialog); a dialog's refusal line under its
 * fields, or a toast once that dialog is gone; a page's refusal line, where its own refusals show.
 */
export type FailureShown = 'toast' | { dialog: HTMLElement } | { page: HTMLElement };

/** Shows a failed save where it was asked for, and logs it. */
export function showSaveFailure(err: unknown, where: FailureShown): void {
  const text = couldntSaveText(err);
  troubleLog(text);
  if (where === 'toast') toast(text);
  else if ('page' in where) refuseOnPage(where.page, refusal(text));
  else if (where.dialog.isConnected) showRefusal(where.dialog, refusal(text));
  else toast(text);
}

/** Shows a failed save outside a dialog and logs it. */
export function reportSaveFailure(err: unknown): void {
  showSaveFailure(err, 'toast');
}

export interface SaveOptions {
  /** The toast after the save. */
  toast?: string;
  /** The records that undo it, offered as UNDO on the toast. */
  undo?: () => NewRecord[];
}

/**
 * Saves the records as one batch, then shows the options' toast. A failure is shown where `where`
 * says and answers false; with 'thrown' it is passed on to the caller instead (a dialog's Save
 * shows it in the dialog, which stays open).
 */
export async function saveShowing(where: FailureShown | 'thrown', records: readonly NewRecord[], options: SaveOptions = {}): Promise<boolean> {
  try {
    if (records.length > 0) await appendEvents(...records);
    if (options.toast !== undefined) {
      const undo = options.undo;
      toast(options.toast, undo ? () => settle(saveNow(undo())) : undefined);
    }
    return true;
  } catch (err) {
    if (where === 'thrown') throw err;
    showSaveFailure(err, where);
    return false;
  }
}

/** Saves inside a dialog: a failure is rethrown, so that the dialog's Save shows it and stays open. */
export async function saveRecords(records: readonly NewRecord[], options: SaveOptions = {}): Promise<void> {
  await saveShowing('thrown', records, options);
}

/** Saves from a button or a listener outside a dialog: true when saved, else the failure is shown as a toast. */
export function saveNow(records: readonly NewRecord[], options: SaveOptions = {}): Promise<boolean> {
  return saveShowing('toast', records, options);
}

/** Saves from a page's own Save (not a dialog): true when saved, else the failure shows on the page where its refusals show. */
export function saveOnPage(root: HTMLElement, records: readonly NewRecord[], options: SaveOptions = {}): Promise<boolean> {
  return saveShowing({ page: root }, records, options);
}

/**
 * Lets an action started from a listener or a timer run on without awaiting it: its failure is
 * shown ("Couldn't save: …") and logged, never dropped.
 */
export function settle(action: PromiseLike<unknown> | null | undefined): void {
  if (action) Promise.resolve(action).catch(reportSaveFailure);
}
