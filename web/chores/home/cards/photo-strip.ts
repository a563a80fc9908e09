// "Today's chore photos": the done items of the home list that have a photo, all of them, one
// person's, or grouped by chore.
import { esc } from '../../../core/kit/escape';
import type { AppState } from '../../../core/state/app-state';
import type { ChoreDue } from '../../../core/queries/chore-schedule';
import { localTime } from '../../checkoff/when';

/** "all", "chore" or a person id. */
export type PhotoFilter = string;

function figure(state: AppState, i: ChoreDue): string {
  const name = i.done!.by ? state.people.get(i.done!.by)?.name ?? '' : '';
  const caption = [name, i.chore.title, localTime(i.done!.at)].filter(Boolean).join(' · ');
  return `<figure class="hphoto" data-by="${esc(i.done!.by ?? '')}" data-title="${esc(i.chore.title)}">` +
    `<img class="thumb hstripphoto" data-pic="${esc(i.done!.photo!)}" data-cid="${esc(i.chore.cid)}" data-date="${esc(i.date)}" alt="">` +
    `<figcaption>${esc(caption)}</figcaption></figure>`;
}

function byChore(state: AppState, items: readonly ChoreDue[]): string {
  const groups = new Map<string, ChoreDue[]>();
  for (const i of items) {
    const list = groups.get(i.chore.title);
    if (list) list.push(i);
    else groups.set(i.chore.title, [i]);
  }
  return [...groups].sort(([a], [b]) => a.localeCompare(b))
    .map(([title, list]) => `<h4>${esc(title)}</h4><div class="hphotorow">${list.map((i) => figure(state, i)).join('')}</div>`).join('');
}

/** The strip with `filter` chosen; a person who has no photo today reads as "all". */
export function photoStrip(state: AppState, items: readonly ChoreDue[], parent: boolean, filter: PhotoFilter = 'all'): string {
  const withPhoto = items.filter((i) => i.done?.photo);
  if (withPhoto.length === 0) return '';
  const people = [...new Set(withPhoto.map((i) => i.done!.by).filter((p): p is string => !!p))];
  const chosen = filter === 'chore' || people.includes(filter) ? filter : 'all';
  const chip = (value: string, label: string) =>
    `<button type="button" class="chip${value === chosen ? ' on' : ''}" data-pf="${esc(value)}">${esc(label)}</button>`;
  const chips = [chip('all', 'All'), ...people.map((pid) => chip(pid, state.people.get(pid)?.name ?? '?')), chip('chore', 'By chore')].join('');
  const shown = chosen === 'chore' ? byChore(state, withPhoto)
    : `<div class="hphotorow">${withPhoto.filter((i) => chosen === 'all' || i.done!.by === chosen).map((i) => figure(state, i)).join('')}</div>`;
  return `<div class="card hphotos"><h3>📷 Today's chore photos</h3><p class="muted">Click one to see it big${parent ? ' · Not done = send it back' : ''}</p>` +
    `<div class="chips">${chips}</div>${shown}</div>`;
}
