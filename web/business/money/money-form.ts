// The money dialog: type, change or remove one entry, split a bill between children's projects,
// or ask a parent to approve an expense. Its markup is in money-form-markup.ts, what Save reads,
// checks and writes in money-form-read.ts and money-save.ts, and each part's wiring in its own
// money-form-*.ts file.
import { localToday } from '../../core/dates';
import { modal } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { isRefusal, type Refusal } from '../../core/kit/refusal';
import { saveRecords } from '../../core/kit/save';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import { appState, newId } from '../../core/store/records';
import { wireAmount } from './money-form-amount';
import { wireChildren } from './money-form-children';
import { moneyDialog, typedFields, type MoneyDialog } from './money-form-dialog';
import { showQtyRow, showTax, wireLists } from './money-form-lists';
import { moneyFormHtml } from './money-form-markup';
import { readMoneyForm, type MoneyParts } from './money-form-read';
import { wireReceipt } from './money-form-receipt';
import { wireRemove } from './money-form-remove';
import { collectRestore, putBack, type Restore } from './money-form-restore';
import { splitBox } from './money-form-split';
import { dialogIds, startView, type MoneyFormOptions } from './money-form-view';
import { moneySave, type SaveIds } from './money-save';

export type { MoneyFormOptions } from './money-form-view';

/** Save: the fields read and checked, then one batch; a refusal keeps the dialog open at its field. */
async function saveEntry(d: MoneyDialog, parts: MoneyParts, ids: SaveIds, today: string): Promise<true | Refusal> {
  const result = moneySave(d.state, readMoneyForm({ ...parts, photo: d.photo, by: currentPerson() }, typedFields(d)), ids, today);
  if (isRefusal(result)) return result;
  await saveRecords(result.records, { toast: result.toast });
  return true;
}

export function moneyForm(options: MoneyFormOptions = {}, state: AppState = appState, today: string = localToday()): HTMLElement {
  const stored = options.mid ? (state.money.get(options.mid) ?? null) : null;
  const mid = stored?.mid ?? options.mid ?? newId();
  const view = startView(state, options, stored, today);
  const ids = dialogIds();
  const parts: MoneyParts = {
    mid, stored, youth: view.youth, ownPid: view.youth === 'locked' ? (view.picked[0] ?? null) : (stored?.pid ?? options.pid ?? null),
    photo: null, request: Boolean(options.request), by: null,
  };
  const box = modal(view.title, moneyFormHtml(state, view), () => saveEntry(d, parts, ids, today));
  const d = moneyDialog(box, state, view);

  const split = splitBox(d);
  wireLists(d, wireAmount(d, split));
  const childChanged = wireChildren(d, split);
  const draft = (): CameraDraft => ({ t: 'money', o: { ...options, mid: stored ? mid : null, pid: d.picked()[0] ?? null, restore: collectRestore(d) } });
  wireRemove(d, mid);

  // Start: the lists for the entry as it opens, then anything brought back from the camera.
  if (options.restore && typeof options.restore === 'object') putBack(d, options.restore as Restore);
  else {
    showQtyRow(d);
    showTax(d);
  }
  if (view.picked.length) childChanged();
  wireReceipt(d, draft);
  return box;
}
