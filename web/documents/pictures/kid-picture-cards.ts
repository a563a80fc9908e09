// The smaller views of the children's pictures: "📷 Pictures of me" on the kids' home and
// "🐾 From the kids" on an animal's page, with the parents' head-shot and keep buttons.
import { shortDate } from '../../core/dates';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { saveNow } from '../../core/kit/save';
import { photoKeep } from '../../core/records/pictures/picture-store';
import { unitPhoto } from '../../core/records/animals/unit-photos';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { fillPictures } from '../../core/store/fill-pictures';
import { picturesOf, whoAndWhat } from './farm-pictures-model';
import { photoKeepLimits } from './keep-limits';

const SHOWN_OF_ME = 6;
const nameOf = (state: AppState, pid: unknown): string => (typeof pid === 'string' ? state.people.get(pid)?.name ?? '' : '');

/** The kids' home card of the pictures naming the person; "" when there are none. */
export function picturesOfMe(state: AppState, person: string | null): string {
  if (!person) return '';
  const pics = picturesOf(state, person);
  if (pics.length === 0) return '';
  return `<div class="card picsofme"><b>📷 Pictures of me</b> <span class="badge">${pics.length}</span><div class="picgrid">` +
    pics.slice(0, SHOWN_OF_ME).map((p) => {
      const from = p.by && p.by !== person ? nameOf(state, p.by) : '';
      return `<div class="farmpic"><img class="thumb" data-pic="${esc(p.photo)}" alt=""><div class="muted">${esc(`${shortDate(p.date)}${from ? ` · from ${from}` : ''}`)}</div>` +
        `<div>${esc(whoAndWhat(state, p))}</div></div>`;
    }).join('') + '</div></div>';
}

/** The animal page's strip of its fun pictures, newest first; "" when there are none. */
export function funPicturesStrip(state: AppState, unit: Unit, parent: boolean): string {
  const pics = (unit.funPhotos ?? []).filter((p) => !state.photoGone.has(p.id)).reverse();
  if (pics.length === 0) return '';
  const items = pics.map((p) => {
    const by = nameOf(state, p.by);
    const kept = state.photoKept.has(p.id);
    return `<div class="funpic"><img class="thumb" data-pic="${esc(p.id)}" alt=""><div class="muted">${esc(`${shortDate(p.date)}${by ? ` · ${by}` : ''}`)}</div>` +
      (parent ? `<button type="button" class="mini" data-fofficial="${esc(p.id)}" title="Use it as the official head shot (pedigrees, sale sheets)">🏅 Official</button>` +
        `<button type="button" class="mini${kept ? ' on' : ''}" data-fkeep="${esc(p.id)}" data-kept="${kept ? '1' : ''}" title="⭐ Keep - the cleanup never takes it">⭐</button>` : '') + '</div>';
  }).join('');
  return `<div class="card funstrip"><b>🐾 From the kids</b> <span class="muted">${esc(`${pics.length} · the newest shows on ${unit.name ? `${unit.name}'s` : 'its'} chores`)}</span>` +
    `<div class="chips">${items}</div><p class="muted">${esc(`The newest ${photoKeepLimits(state).fun} are kept (⭐ keeps one for good).`)}</p></div>`;
}

export function wireFunPictures(root: ParentNode, unit: Unit, redraw: () => void): void {
  for (const b of $$<HTMLElement>('[data-fofficial]', root)) {
    b.addEventListener('click', async () => {
      const photo = b.dataset.fofficial ?? '';
      await saveNow([unitPhoto({ uid: unit.uid, photo, keepOld: true }), photoKeep({ photo, keep: true })], { toast: 'Now the official head shot' });
      redraw();
    });
  }
  for (const b of $$<HTMLElement>('[data-fkeep]', root)) {
    b.addEventListener('click', async () => {
      const keep = !b.dataset.kept;
      await saveNow([photoKeep({ photo: b.dataset.fkeep ?? '', keep })], { toast: keep ? '⭐ Kept for good' : 'Not kept - the cleanup may take it' });
      redraw();
    });
  }
  fillPictures(root, { within: '.funstrip' });
}

