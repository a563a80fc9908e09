// The money dialog's Remove: asked first, then the entry taken off through the kit's save path.
import { $ } from '../../core/kit/dom';
import { ask, closeModalRender } from '../../core/kit/modal';
import { saveNow, settle } from '../../core/kit/save';
import { moneySet } from '../../core/records/money/money-entries';
import type { MoneyDialog } from './money-form-dialog';

async function removeEntry(mid: string): Promise<void> {
  if (!(await ask('Remove', 'Remove this entry?', 'Remove'))) return;
  if (!(await saveNow([moneySet({ mid, removed: true })], { toast: 'Entry removed' }))) return;
  closeModalRender();
}

/** Wires Remove, drawn for an entry already saved. */
export function wireRemove(d: MoneyDialog, mid: string): void {
  $('#mRemove', d.box)?.addEventListener('click', () => settle(removeEntry(mid)));
}
