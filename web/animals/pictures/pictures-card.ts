// The "Pictures" card of the animal page: the animal's own slots, the gallery and the add button.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { Unit } from '../../core/state/unit-types';

export type PictureSlot = 'main' | 'id' | 'id2';

export interface SlotWords {
  slot: PictureSlot;
  caption: string;
  hint: string;
}

export function slotWords(unit: Unit): SlotWords[] {
  const main: SlotWords = { slot: 'main', caption: 'The animal', hint: 'Add photo' };
  if (unit.species === 'rabbit') {
    return [main, { slot: 'id', caption: 'Left ear - tattoo', hint: 'Breeder tattoo' }, { slot: 'id2', caption: 'Right ear', hint: 'Registration / GC number' }];
  }
  return [main, { slot: 'id', caption: 'ID marker', hint: 'Ear tag / Tattoo / Band' }];
}

function slotPicture(unit: Unit, slot: PictureSlot): string | null {
  if (slot === 'main') return unit.photo;
  return slot === 'id' ? unit.idPhoto : unit.idPhoto2;
}

function slotHtml(unit: Unit, words: SlotWords): string {
  const photo = slotPicture(unit, words.slot);
  const picture = photo
    ? `<img class="pbig" data-photo="${esc(photo)}" alt="">`
    : `<span class="psign">📷<small>${esc(words.hint)}</small></span>`;
  return `<label class="pslot">${picture}<b>${esc(words.caption)}</b>` +
    `<input type="file" accept="image/*" hidden data-slot="${words.slot}"></label>`;
}

const OFFICIAL_TITLE = 'Use this picture as the official head shot (pedigrees, sale sheets)';

function galleryHtml(unit: Unit, parentMode: boolean, today: string): string {
  if (unit.gallery.length === 0) return '';
  const figures = unit.gallery.map((p) => {
    const caption = p.caption || (p.date ? shortDate(p.date, today) : '');
    const official = parentMode && p.id !== unit.photo
      ? `<button type="button" class="pmain" data-id="${esc(p.id)}" title="${esc(OFFICIAL_TITLE)}">🏅</button>`
      : '';
    const buttons = official + `<button type="button" class="pout" data-id="${esc(p.id)}" title="Take out">×</button>`;
    return `<figure><img class="thumb" data-photo="${esc(p.id)}" alt=""><figcaption>${esc(caption)}</figcaption>${buttons}</figure>`;
  });
  return `<div class="gallery">${figures.join('')}</div>`;
}

export function picturesCard(unit: Unit, parentMode: boolean, today: string): string {
  return '<section class="card pics"><h3>Pictures</h3>' +
    `<div class="pslots">${slotWords(unit).map((w) => slotHtml(unit, w)).join('')}</div>` +
    galleryHtml(unit, parentMode, today) +
    '<label class="btn ghost pmore">+ More pictures (Show day, growth…)' +
    '<input type="file" id="pGalleryFile" accept="image/*" multiple hidden></label></section>';
}
