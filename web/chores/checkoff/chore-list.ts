// Today's chore list of a person, and the wiring of every card under a root.
import { isParentMode } from '../../core/authority/parent-mode';
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, tell } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { choreUndo } from '../../core/records/chores/check-off';
import { choreSkip } from '../../core/records/chores/day-marks';
import { service } from '../../core/shell/service-registry';
import { chorePiece } from '../pieces';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { appendEvents, appState, deviceId } from '../../core/store/records';
import { fillPictures } from '../../core/store/fill-pictures';
import { choresForDay, clock12, splitByOpening, type ChoreDue } from '../../core/queries/chore-schedule';
import { donePhotoViewer } from '../sendback/photo-viewer';
import { choreNoteDialog } from '../sendback/note-dialog';
import { sendBackDialog } from '../sendback/send-back-dialog';
import { stepsDialog } from '../steps/steps-dialog';
import { lastTicker, stepProgress, stepsOf } from '../steps/steps';
import { wireTimerLines } from '../timers/timer-markup';
import { choreCard, type ChoreCardContext } from './chore-card';
import { doneForm } from './done-form';
import { confirmEarly, quickCheckOff } from './quick-check-off';
import { wireCheers } from '../cheers/cheer-dialog';
import { settle } from '../../core/kit/save';

export interface ListOptions {
  compact?: boolean;
  onlyAssigned?: boolean;
  onlyOpen?: boolean;
}

export function cardContext(state: AppState, compact: boolean, today = localToday(), now = clockNow()): ChoreCardContext {
  return { parent: isParentMode(state), person: currentPerson(), deviceId: deviceId(), today, now, compact };
}

/** The items the list shows, and what opens later today. */
export function listItems(state: AppState, person: string | null, today: string, now: number, options: ListOptions = {}) {
  let items = choresForDay(state, today, { person });
  if (options.onlyAssigned && person) items = items.filter((i) => i.chore.assign.includes(person));
  if (!options.onlyOpen) return { items, later: 0, next: null as string | null };
  const split = splitByOpening(state, items, today, now);
  return { items: split.shown, later: split.later, next: split.next };
}

export function todayChoreList(state: AppState, person: string | null, ctx: ChoreCardContext, options: ListOptions = {}): string {
  const { items, later, next } = listItems(state, person, ctx.today, ctx.now, options);
  let html = '';
  const missed = items.filter((i) => i.late && !i.done).length;
  if (ctx.parent && !ctx.compact && missed > 0) {
    html += `<div class="bar chmissed"><span class="bad">${missed} missed</span>` +
      `<button type="button" class="mini" id="chClearMissed">Clear all missed</button></div>`;
  }
  if (items.length === 0) html += `<p class="empty">${later > 0 ? 'Nothing to do right now 🙂' : 'No chores today.'}</p>`;
  html += items.map((item) => choreCard(state, item, ctx)).join('');
  if (later > 0) html += `<p class="muted">${esc(`🔒 ${later} more later today${next ? ` - the next one opens at ${clock12(next)}` : ''}`)}</p>`;
  return `<div class="chlist">${html}</div>`;
}

async function undoCheckOff(item: { chore: Chore; date: string }, by: string | null, dev: string): Promise<void> {
  const parent = isParentMode();
  if (parent && by !== currentPerson()) {
    sendBackDialog(item.chore, item.date);
    return;
  }
  if (!parent && dev !== deviceId()) {
    await tell('Not this phone', 'Only the phone that checked it off (or a parent) can undo it.');
    return;
  }
  if (await ask('Undo?', 'Undo this check-off?', 'Undo')) await appendEvents(choreUndo({ cid: item.chore.cid, date: item.date }));
}

async function checkOff(chore: Chore, date: string, person: string | null, also: string[] | null): Promise<void> {
  if (!(await confirmEarly(chore, date))) return;
  const p = stepProgress(appState, chore, date);
  if (stepsOf(chore).length > 0 && !p.all) {
    stepsDialog(chore, date, person, also, (by) => settle(quickCheckOff(chore, date, by)));
    return;
  }
  await quickCheckOff(chore, date, person ?? lastTicker(appState, chore.cid, date), also);
}

async function clearAllMissed(root: HTMLElement): Promise<void> {
  const late = $$<HTMLElement>('.chcard.late:not(.isdone)', root)
    .map((card) => ({ cid: card.dataset.cid ?? '', date: card.dataset.date ?? '' }))
    .filter((i) => i.cid && i.date && !appState.choreDone.has(`${i.cid}|${i.date}`));
  if (late.length === 0) return;
  const n = late.length;
  const yes = await ask('Clear all missed?',
    `Excuse ${n} missed chore${n > 1 ? 's' : ''}? They come off the list and don't count as missed (Shown as excused in the history).`, 'Clear them');
  if (!yes) return;
  const by = currentPerson();
  await appendEvents(...late.map((i) => choreSkip({ ...i, by })));
  toast(`Cleared ${n} missed`, () => appendEvents(...late.map((i) => choreSkip({ ...i, undo: true }))));
}

/** Wires every card under root; `person` is the list's person, `also` the other kids this device shows. */
export function wireChoreList(root: HTMLElement, person: string | null, also: string[] | null = null): void {
  const itemOf = (el: Element): ChoreDue | null => {
    const card = el.closest<HTMLElement>('.chcard');
    const chore = card ? appState.chores.get(card.dataset.cid ?? '') : undefined;
    const date = card?.dataset.date ?? '';
    if (!chore || !date) return null;
    const key = `${chore.cid}|${date}`;
    return { chore, date, key, done: appState.choreDone.get(key) ?? null, late: false, at: null, by: null };
  };
  const on = (selector: string, act: (item: ChoreDue, button: HTMLButtonElement) => unknown) => {
    for (const button of $$<HTMLButtonElement>(selector, root)) {
      button.addEventListener('click', () => {
        const item = itemOf(button);
        if (item) void act(item, button);
      });
    }
  };
  on('.chdone', (item) => item.done ? undoCheckOff(item, item.done.by, item.done.dev) : checkOff(item.chore, item.date, person, also));
  on('.chstepsbtn', async (item) => {
    if (!item.done && !(await confirmEarly(item.chore, item.date))) return;
    stepsDialog(item.chore, item.date, person, also, (by) => settle(quickCheckOff(item.chore, item.date, by)));
  });
  on('.chcam', async (item) => {
    if (await confirmEarly(item.chore, item.date)) doneForm(item.chore, item.date, person, true, null, also);
  });
  on('.chexcuse', async (item) => {
    const { cid } = item.chore;
    await appendEvents(choreSkip({ cid, date: item.date, by: currentPerson() }));
    toast(`Excused - ${item.chore.title}`, () => appendEvents(choreSkip({ cid, date: item.date, undo: true })));
  });
  on('.chfeed', (item) => {
    const pid = person ?? (also && also.length === 1 ? also[0] : null);
    service('logFeedingForm')?.({ cid: item.chore.cid, ...(pid ? { pid } : {}) });
  });
  on('.chnote', (item) => choreNoteDialog(item.chore, item.date));
  on('.chsendback', (item) => sendBackDialog(item.chore, item.date));
  on('.chedit', (item) => chorePiece('editChore')?.(item.chore.cid));
  on('.chalerts', (item) => chorePiece('choreAlerts')?.(item.chore.cid));
  for (const img of $$<HTMLImageElement>('.chdonephoto', root)) {
    img.addEventListener('click', () => {
      const item = itemOf(img);
      if (item) donePhotoViewer(item.chore.cid, item.date);
    });
  }
  $('#chClearMissed', root)?.addEventListener('click', () => settle(clearAllMissed(root)));
  wireTimerLines(root, () => appState, () => undefined);
  wireCheers(root);
  fillPictures(root);
}
