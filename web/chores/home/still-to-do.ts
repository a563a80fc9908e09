// "Still to do": what is left today (from the ring) or in one part of the day (from its chip).
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import type { AppState } from '../../core/state/app-state';
import { onChange } from '../../core/store/records';
import type { ChoreCardContext } from '../checkoff/chore-card';
import { choreSlot, effectiveChoreTime, type ChoreDue } from '../../core/queries/chore-schedule';
import { homeChoreCard, whoText } from './home-card';
import { DAY_PARTS, type DayPartKey } from './tables';

export interface StillToDo {
  title: string;
  empty: string;
  groups: { who: string; items: ChoreDue[] }[];
}

function sortText(state: AppState, item: ChoreDue): string {
  return item.by ?? effectiveChoreTime(state, item.chore, item.date) ?? '99';
}

/** The items left, late first then by deadline or time, grouped by who they are for. */
export function stillToDo(state: AppState, items: readonly ChoreDue[], today: string, part: DayPartKey | null): StillToDo {
  const def = part ? DAY_PARTS.find((p) => p.k === part) : undefined;
  const left = items.filter((i) => !i.done && (def ? i.date === today && choreSlot(state, i.chore) === def.k : i.date === today || i.late))
    .map((i) => ({ i, t: sortText(state, i) }))
    .sort((a, b) => Number(b.i.late) - Number(a.i.late) || (a.t < b.t ? -1 : a.t > b.t ? 1 : 0))
    .map((x) => x.i);
  const groups = new Map<string, ChoreDue[]>();
  for (const item of left) {
    const who = whoText(state, item);
    const list = groups.get(who);
    if (list) list.push(item);
    else groups.set(who, [item]);
  }
  const head = def ? `${def.icon} ${def.name} chores` : 'Still to do today';
  return {
    title: left.length > 0 ? `${head} - ${left.length} left` : head,
    empty: def ? `All the ${def.name.toLowerCase()} chores are done 👍` : 'Everything\'s done for today 👍',
    groups: [...groups].map(([who, list]) => ({ who, items: list })),
  };
}

export function stillToDoMarkup(state: AppState, list: StillToDo, ctx: ChoreCardContext): string {
  if (list.groups.length === 0) return `<p>${esc(list.empty)}</p>`;
  return list.groups.map((g) => `<h4>${esc(g.who)} <small>${g.items.length}</small></h4>` +
    g.items.map((i) => homeChoreCard(state, i, { short: true }, ctx)).join('')).join('');
}

/** The open dialog's redraw, run after every change to the farm while the dialog stands. */
let openRedraw: (() => void) | null = null;
let listening = false;

/**
 * Opens the dialog; `wire` wires the cards in it, and closing it draws the page again. `read` gives
 * the list afresh: a check-off, skip or excuse made in the dialog takes its card out at once.
 */
export function stillToDoDialog(read: () => { state: AppState; list: StillToDo }, ctx: ChoreCardContext, wire: (root: HTMLElement) => void): void {
  const { state, list } = read();
  const box = modal(list.title, `<div class="hstill">${stillToDoMarkup(state, list, ctx)}</div>`, () => true, 'Close');
  const cancel = $('#mCancel', box);
  if (cancel) cancel.hidden = true;
  box.classList.add('hstillbox');
  const body = $<HTMLElement>('.hstill', box);
  if (!body) return;
  wire(body);
  openRedraw = () => {
    if (!body.isConnected) {
      openRedraw = null;
      return;
    }
    const now = read();
    const head = $('h2', box);
    if (head) head.textContent = now.list.title;
    body.innerHTML = stillToDoMarkup(now.state, now.list, ctx);
    wire(body);
  };
  if (!listening) {
    listening = true;
    onChange(() => openRedraw?.());
  }
}
