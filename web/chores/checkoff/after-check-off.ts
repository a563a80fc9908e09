// After a check-off: the pasture's move-out question, then the toast (with UNDO and a note for a quick one).
import { toast } from '../../core/kit/toast';
import { choreUndo } from '../../core/records/chores/check-off';
import type { Chore } from '../../core/state/types/chores';
import { appendEvents } from '../../core/store/records';
import { askMoveOut } from '../../places';
import { grazing } from '../../places';
import { choreNoteDialog } from '../sendback/note-dialog';

export function afterCheckOff(chore: Chore, date: string, text: string, quick: boolean): void {
  askMoveOut(grazing, chore.cid);
  if (!quick) {
    toast(text);
    return;
  }
  toast(text, () => appendEvents(choreUndo({ cid: chore.cid, date })), { label: '🎤 NOTE', fn: () => choreNoteDialog(chore, date, true) });
}
