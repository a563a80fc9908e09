// "Today's chore photos": the done items of the home list that have a photo.
import { esc } from '../../../core/kit/escape';
import type { AppState } from '../../../core/state/app-state';
import type { ChoreDue } from '../../engine';
import { localTime } from '../../checkoff/when';

export function photoStrip(state: AppState, items: readonly ChoreDue[], parent: boolean): string {
  const withPhoto = items.filter((i) => i.done?.photo);
  if (withPhoto.length === 0) return '';
  const people = [...new Set(withPhoto.map((i) => i.done!.by).filter((p): p is string => !!p))];
  const chips = ['<button type="button" class="chip on" data-pf="all">All</button>',
    ...people.map((pid) => `<button type="button" class="chip" data-pf="${esc(pid)}">${esc(state.people.get(pid)?.name ?? '?')}</button>`),
    '<button type="button" class="chip" data-pf="chore">By chore</button>'].join('');
  const photos = withPhoto.map((i) => {
    const name = i.done!.by ? state.people.get(i.done!.by)?.name ?? '' : '';
    const caption = [name, i.chore.title, localTime(i.done!.at)].filter(Boolean).join(' · ');
    return `<figure class="hphoto" data-by="${esc(i.done!.by ?? '')}" data-title="${esc(i.chore.title)}">` +
      `<img class="thumb hstripphoto" data-pic="${esc(i.done!.photo!)}" data-cid="${esc(i.chore.cid)}" data-date="${esc(i.date)}" alt="">` +
      `<figcaption>${esc(caption)}</figcaption></figure>`;
  }).join('');
  return `<div class="card hphotos"><h3>📷 Today's chore photos</h3><p class="muted">Click one to see it big${parent ? ' · Not done = send it back' : ''}</p>` +
    `<div class="chips">${chips}</div><div class="hphotorow">${photos}</div></div>`;
}
