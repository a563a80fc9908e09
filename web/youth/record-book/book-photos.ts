// The pictures block of a record book: each chosen animal's pictures that can be found, captioned.
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries/units';
import type { Unit } from '../../core/state/unit-types';
import { yearDate } from '../book-format';

export interface BookPicture {
  /** A data address of the JPEG picture. */
  src: string;
  caption: string;
}

export const NO_PICTURES = "Add pictures on each animal's page (Main picture, ID picture, more pictures with captions).";

/** The pictures of the animals, in book order, with their captions (not looked up yet). */
export function pictureList(units: readonly Unit[]): { id: string; caption: string }[] {
  const out: { id: string; caption: string }[] = [];
  for (const u of units) {
    const name = unitName(u);
    if (u.photo) out.push({ id: u.photo, caption: name });
    if (u.idPhoto) out.push({ id: u.idPhoto, caption: `${name} - ID` });
    if (u.idPhoto2) out.push({ id: u.idPhoto2, caption: `${name} - right ear` });
    for (const g of u.gallery ?? []) {
      out.push({ id: g.id, caption: g.caption ? `${name} - ${g.caption} (${yearDate(g.date)})` : `${name} (${yearDate(g.date)})` });
    }
  }
  return out;
}

/** Looks each picture up (the full picture, else its preview); one that cannot be found is left out. */
export async function findPictures(units: readonly Unit[], lookUp: (id: string) => Promise<string | null>): Promise<BookPicture[]> {
  const found = await Promise.all(pictureList(units).map(async (p) => ({ src: await lookUp(p.id).catch(() => null), caption: p.caption })));
  return found.filter((p): p is BookPicture => typeof p.src === 'string' && p.src.startsWith('data:image/jpeg;base64,'));
}

export function bookPhotos(pictures: readonly BookPicture[]): string {
  if (pictures.length === 0) return `<p>${esc(NO_PICTURES)}</p>`;
  return `<div class="pics">${pictures.map((p) => `<figure><img src="${esc(p.src)}" alt="${esc(p.caption)}"><figcaption>${esc(p.caption)}</figcaption></figure>`).join('')}</div>`;
}
