// Removing an entry entered by mistake, or taking back a status, move, tick or 'missed'.
import { shortDate } from '../dates';
import { ask } from '../kit/modal';
import { toast } from '../kit/toast';
import { errorText } from '../error-text';
import type { LogEvent } from '../log/event';
import { asText, idOf } from '../state/event-data';
import { appendEvents, appState } from '../store/records';
import type { NewRecord } from '../log/new-record';
import { recVoid } from '../log/void-records';
import { moneySet } from '../records/money/money-entries';
import { requestChange } from './change-requests';
import type { FixMode } from './fix-mode';
import { animalWord, entryDate, fixLabel, fixTargetUnit, seriesIds } from './fix-targets';
import { fixWord, undoText } from './fix-words';

const OLD_ENTRY = "It's more than 24 hours old (or another device entered it), so a parent approves it. ";
const OLD_REMOVAL = "It's more than 24 hours old (or another device entered it), so a parent approves the removal. ";

/** The money entries that leave with a taken-back status change. */
function statusMoney(ev: LogEvent): NewRecord[] {
  const uid = idOf(ev.data.uid);
  if (uid === null) return [];
  const status = asText(ev.data.status);
  if (status === 'butchered') {
    const mid = `proc1-${uid}`;
    return appState.money.has(mid) ? [moneySet({ mid, removed: true })] : [];
  }
  if (status !== 'sold') return [];
  const date = asText(ev.data.date);
  return [...appState.money.values()]
    .filter((m) => m.src === 'sale' && m.uid === uid && m.date === date)
    .map((m) => moneySet({ mid: m.mid, removed: true }));
}

async function takeBack(ev: LogEvent, mode: FixMode, after: () => void): Promise<void> {
  const undo = undoText(ev.kind)!;
  const name = animalWord(fixTargetUnit(ev));
  const request = mode === 'request';
  const text = (request ? OLD_ENTRY : '') + undo.text(name, asText(ev.data.status)) +
    ' Use this only if it was entered by mistake - the first entry stays in the record log.';
  if (!(await ask(undo.title, text, request ? 'Send to a parent' : 'Yes, take it back'))) return;
  if (request) {
    await requestChange(ev, 'remove', null, fixLabel(ev));
  } else {
    const extra = ev.kind === 'unit.status' ? statusMoney(ev) : [];
    await appendEvents(recVoid({ id: ev.id }), ...extra);
    toast('Taken back');
  }
  after();
}

async function remove(ev: LogEvent, mode: FixMode, after: () => void): Promise<void> {
  const request = mode === 'request';
  const tid = idOf(ev.data.tid);
  const costs = ev.kind === 'treat' && tid !== null && appState.money.has(`treat-${tid}`);
  const text = (request ? OLD_REMOVAL : '') +
    `Remove this ${fixWord(ev.kind)} (${shortDate(entryDate(ev))})? ` +
    (costs ? ' Its cost in Money is removed with it.' : '') +
    (ev.kind === 'batch.proc' ? ' The birds go back on the head count, and its fee / supplies in Money are removed with it.' : '') +
    " Use this for something entered by mistake - it's kept in the record log, but no longer counted anywhere.";
  if (!(await ask(request ? 'Ask a parent to remove it?' : 'Remove it?', text, 'Remove'))) return;
  if (request) {
    await requestChange(ev, 'remove', null, fixLabel(ev));
    after();
    return;
  }
  const ids = [ev.id, ...seriesIds(ev)];
  await appendEvents(...ids.map((id) => recVoid({ id })));
  toast('Removed', () => {
    void appendEvents(...ids.map((id) => recVoid({ id, undo: true }))).then(after, (err: unknown) => {
      toast("Couldn't undo it: " + errorText(err));
    });
  });
  after();
}

/** The ✕ or take-back action of an entry. */
export function removeOrTakeBack(ev: LogEvent, mode: FixMode, after: () => void): Promise<void> {
  return undoText(ev.kind) ? takeBack(ev, mode, after) : remove(ev, mode, after);
}
