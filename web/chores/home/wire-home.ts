// The home screen's cards and put-away buttons: check-offs through the chore list's wiring with the
// card's sole assignee, skips with UNDO, and putting done chores away until tomorrow.
import { $, $$ } from '../../core/kit/dom';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { choreSkip } from '../../core/records/chores/day-marks';
import { appendEvents, appState } from '../../core/store/records';
import { wireChoreList } from '../checkoff/chore-list';
import { chorePiece } from '../pieces';
import { putAwayKeys, savePutAway } from './prefs';

/** Adds keys to today's put-away set and toasts with UNDO back to the earlier set. */
export function putAway(today: string, keys: readonly string[], message: string, redraw: () => void): void {
  if (keys.length === 0) return;
  const before = putAwayKeys(today);
  savePutAway(today, new Set([...before, ...keys]));
  redraw();
  toast(message, () => {
    savePutAway(today, before);
    redraw();
  });
}

function keysOf(button: HTMLElement): string[] {
  return (button.dataset.keys ?? '').split(' ').filter(Boolean);
}

export function wireHomeCards(root: HTMLElement, today: string, redraw: () => void): void {
  for (const card of $$<HTMLElement>('.hcard', root)) {
    wireChoreList(card, card.dataset.pid || null);
    const chore = appState.chores.get(card.dataset.cid ?? '');
    const date = card.dataset.date ?? '';
    if (!chore) continue;
    $('.hskip', card)?.addEventListener('click', async () => {
      await appendEvents(choreSkip({ cid: chore.cid, date, by: currentPerson() }));
      toast(`Skipped - ${chore.title}`, () => appendEvents(choreSkip({ cid: chore.cid, date, undo: true })));
    });
    $('.hedit', card)?.addEventListener('click', () => chorePiece('editChore')?.(chore.cid));
    $('.hputaway', card)?.addEventListener('click', () => putAway(today, [card.dataset.key ?? ''], 'Put away - back tomorrow', redraw));
  }
  for (const button of $$<HTMLElement>('.hlaneaway', root)) {
    button.addEventListener('click', () => {
      const keys = keysOf(button);
      putAway(today, keys, keys.length === 1 ? 'Put away - back tomorrow' : `Put away ${keys.length} - back tomorrow`, redraw);
    });
  }
  const all = $<HTMLElement>('#hPutAll', root);
  all?.addEventListener('click', () => {
    const keys = keysOf(all);
    putAway(today, keys, `Put away ${keys.length} done chore${keys.length > 1 ? 's' : ''} - back tomorrow`, redraw);
  });
  $('#hShowAway', root)?.addEventListener('click', () => {
    savePutAway(today, []);
    redraw();
  });
}
