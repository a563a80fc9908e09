// The Settings card of the grass condition words a grass check offers.
import { $, $$ } from '../../core/kit/dom';
import { holdTyping } from '../../core/kit/held-typing';
import { esc } from '../../core/kit/escape';
import { tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { AppState } from '../../core/state/app-state';
import { appendEvents } from '../../core/store/records';
import { grassWordList } from '../pastures/measure';
import { addWord, MAX_WORD, removeWord, starterWords, type WordsChange } from './grass-words';
import { settle } from '../../core/kit/save';

export function grassWordsCard(state: AppState, parent: boolean): string {
  const own = Array.isArray(state.farm.grassWords) && state.farm.grassWords.length > 0;
  const chips = grassWordList(state)
    .map(
      (w) =>
        `<span class="chip">${esc(w)}` +
        (parent ? ` <button type="button" class="mini" data-gw-off="${esc(w)}" title="Take it off">✕</button>` : '') +
        `</span>`,
    )
    .join('');
  const editor = parent
    ? `<div class="bar"><input id="gwNew" type="text" maxlength="${MAX_WORD}" placeholder="Add a word (Tall, Bare, Weedy…)">` +
      `<button class="btn" type="button" id="gwAdd">+ Add</button>` +
      (own ? `<button class="mini" type="button" id="gwStarter">Back to the starter words</button>` : '') +
      `</div>`
    : '<p class="muted">🔒 Changed on the PC or a parent phone.</p>';
  return (
    `<section class="card" id="gwCard"><h2>🌱 Pastures: grass condition words</h2>` +
    `<p class="muted">The words a grass check offers. Use your own.</p><div class="bar">${chips}</div>${editor}` +
    `<p><a href="#/pastures">🌱 Open Pastures ›</a></p></section>`
  );
}

async function apply(change: WordsChange, redraw: () => void): Promise<void> {
  if (change === null) return;
  if ('tell' in change) {
    await tell(...change.tell);
    return;
  }
  if (change.evs) await appendEvents(...change.evs);
  if (change.toast) toast(change.toast);
  if (change.evs) redraw();
}

export function wireGrassWordsCard(root: ParentNode, current: () => AppState, redraw: () => void): void {
  const card = $<HTMLElement>('#gwCard', root);
  if (!card) return;
  holdTyping(card);
  for (const b of $$<HTMLElement>('[data-gw-off]', card)) {
    b.addEventListener('click', () => settle(apply(removeWord(current(), b.dataset.gwOff ?? ''), redraw)));
  }
  const field = $<HTMLInputElement>('#gwNew', card);
  const add = (): void => settle(apply(addWord(current(), field?.value ?? ''), redraw));
  $('#gwAdd', card)?.addEventListener('click', add);
  field?.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      add();
    }
  });
  $('#gwStarter', card)?.addEventListener('click', () => settle(apply(starterWords(), redraw)));
}
