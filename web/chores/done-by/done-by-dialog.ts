// The leaving-early dialog and the banner's buttons: write today's done-by record or take it off.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { ask, modal, tell } from '../../core/kit/modal';
import { refusal, type Refusal } from '../../core/kit/refusal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { choreDoneBy } from '../../core/records/chores/day-marks';
import { appendEvents, appState } from '../../core/store/records';
import { doneByText, type ChoreSlot } from '../../core/queries/chore-schedule';
import { activeKids, nextQuarterHour } from './done-by-model';
import { doneByDialogBody, NO_KIDS } from './done-by-markup';
import { readDoneByChoice } from './done-by-read';
import { settle } from '../../core/kit/save';

function wireParts(box: HTMLElement): void {
  for (const tick of $$<HTMLInputElement>('input[data-dbytick]', box)) {
    const time = $<HTMLInputElement>(`input[data-dbytime="${tick.dataset.dbytick}"]`, box);
    tick.addEventListener('change', () => {
      if (tick.checked && time && !time.value) time.value = nextQuarterHour();
    });
    time?.addEventListener('input', () => {
      if (time.value && !tick.disabled) tick.checked = true;
    });
  }
}

async function save(box: HTMLElement, today: string, after: () => void): Promise<boolean | Refusal> {
  const parts = $$<HTMLInputElement>('input[data-dbytick]', box).filter((t) => t.checked).map((t) => ({
    part: (t.dataset.dbytick ?? 'any') as ChoreSlot,
    time: $<HTMLInputElement>(`input[data-dbytime="${t.dataset.dbytick}"]`, box)?.value ?? '',
  }));
  const kidTicks = $$<HTMLInputElement>('input[data-dbykid]', box);
  const draft = readDoneByChoice({
    parts, kids: kidTicks.filter((k) => k.checked).map((k) => k.dataset.dbykid ?? ''), allKids: kidTicks.length,
    note: $<HTMLInputElement>('#dbyNote', box)?.value ?? '',
  });
  if (!draft.ok) return refusal(draft.text, draft.field);
  const label = doneByText({ date: today, by: null, at: '', ...draft.record });
  await appendEvents(choreDoneBy({ date: today, ...draft.record, by: currentPerson(), label }));
  toast(`Sent - ${label}`);
  after();
  return true;
}

/** Parent mode only. */
export function doneByDialog(after: () => void = () => undefined): void {
  if (!isParentMode()) return;
  const today = localToday();
  if (activeKids(appState).length === 0) {
    settle(tell(NO_KIDS[0], NO_KIDS[1]));
    return;
  }
  const box = modal("Leaving early / change today's times", doneByDialogBody(appState, today), (b) => save(b, today, after), 'Send it');
  wireParts(box);
}

async function cancelToday(rerender: () => void): Promise<void> {
  if (!(await ask('Cancel it?', "Take the done-by time off today's chores?", 'Cancel it'))) return;
  await appendEvents(choreDoneBy({ date: localToday(), undo: true }));
  toast('Done-by time taken off');
  rerender();
}

/** The leaving-early button and the banner's Change and Cancel it. */
export function wireDoneBy(root: ParentNode, rerender: () => void): void {
  for (const b of $$<HTMLButtonElement>('.dbyopen', root)) b.addEventListener('click', () => doneByDialog(rerender));
  for (const b of $$<HTMLButtonElement>('.dbycancel', root)) b.addEventListener('click', () => settle(cancelToday(rerender)));
}
