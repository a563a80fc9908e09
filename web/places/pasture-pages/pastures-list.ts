// The Pastures page (#/pastures): a card per paddock, or the planned move-out days.
import { esc } from '../../core/kit/escape';
import { paddockList, paddockStatus } from '../pastures/queries';
import { moveOutCalendar } from './move-out-calendar';
import { paddockCard } from './paddock-card';
import { PASTURES_ROOT } from './paddock-page';
import type { PastureView } from './pasture-view';

export type PasturesTab = 'cards' | 'days';

export const PASTURES_LINE = 'A record of moves and grass checks. Barnlow counts the days - the planned days and rest targets are your own numbers.';

function noPaddocks(parent: boolean): string {
  return (
    `<p class="empty">No paddocks yet. ` +
    (parent
      ? 'Tap <b>+ Set up a paddock</b> and pick one of your places (add places in <a href="#/settings/farm">Settings › Farm &amp; places › 📍 Locations</a> - Farm › Pasture › Paddock).'
      : 'A parent sets them up on the PC or a parent phone.') +
    `</p>`
  );
}

export function pasturesList(view: PastureView, tab: PasturesTab): string {
  const state = view.state();
  const paddocks = paddockList(state);
  const parent = view.parent();
  const chips =
    `<div class="bar"><button type="button" class="chip${tab === 'cards' ? ' on' : ''}" data-tab="cards">▦ Paddocks</button>` +
    `<button type="button" class="chip${tab === 'days' ? ' on' : ''}" data-tab="days">📅 Move-out days</button>` +
    (parent ? `<button class="btn" type="button" data-pa="setup">+ Set up a paddock</button>` : '') +
    `<a href="#/locations">📍 Locations</a></div>`;
  let body: string;
  if (paddocks.length === 0) body = noPaddocks(parent);
  else if (tab === 'days') body = moveOutCalendar(view);
  else body = `<div class="atiles">${paddocks.map((p) => paddockCard(view, paddockStatus(state, p.loc, view.today()), true)).join('')}</div>`;
  return `<section id="${PASTURES_ROOT}" class="pastPg"><h1>🌱 Pastures</h1>${chips}<p class="muted">${esc(PASTURES_LINE)}</p>${body}</section>`;
}
