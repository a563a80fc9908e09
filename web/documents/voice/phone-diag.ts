// Short trouble lines of the phone-only features, kept in the farm's record log for a parent's PC.
import { couldntSaveText } from '../../core/kit/save';
import { troubleLog } from '../../core/kit/trouble-log';
import { phoneBridge } from '../../core/bridge';
import { clockIso, clockNow } from '../../core/clock';
import { errorText } from '../../core/error-text';
import { recordMaker } from '../../core/log/new-record';
import { appendEvents } from '../../core/store/records';

/** A trouble line; it changes no farm state and only stays in the log. */
export const diagLine = recordMaker<{ what: string; detail: string; at: string }>('diag');

export const DIAG_DAY_LIMIT = 40;
const DETAIL_MAX = 200;

let day = '';
let written = 0;

/** Writes one line on a phone (nothing elsewhere); at most 40 a UTC day; a failing write goes to the trouble log. */
export function phoneDiag(what: string, detail: unknown): void {
  if (!phoneBridge()) return;
  const today = new Date(clockNow()).toISOString().slice(0, 10);
  if (today !== day) {
    day = today;
    written = 0;
  }
  if (written >= DIAG_DAY_LIMIT) return;
  written += 1;
  const text = typeof detail === 'string' ? detail : errorText(detail);
  // A diagnostic line that can't be written goes to the trouble log: nothing on screen for it.
  appendEvents(diagLine({ what, detail: Array.from(text).slice(0, DETAIL_MAX).join(''), at: clockIso() }))
    .catch((err: unknown) => troubleLog(couldntSaveText(err)));
}
