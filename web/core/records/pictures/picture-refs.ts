// An index of where each picture is referenced, so that deleting a picture
// touches only the records that hold it. Every record module that stores a
// picture id in one of the holders calls notePicture when it stores it.
import type { AppState } from '../../state/app-state';
import { PICTURE_HOLDERS, type PictureHolder } from './picture-holders';

/** Per state: picture id -> holder references ("<holder>\n<key>"). */
const refsByState = new WeakMap<AppState, Map<string, Set<string>>>();

function refsOf(state: AppState): Map<string, Set<string>> {
  let refs = refsByState.get(state);
  if (!refs) {
    refs = new Map();
    refsByState.set(state, refs);
  }
  return refs;
}

/** Notes that the record `key` of `holder` now points to `photo` (a non-text or empty photo is no picture). */
export function notePicture(state: AppState, photo: unknown, holder: PictureHolder, key: string): void {
  if (typeof photo !== 'string' || photo === '') return;
  const refs = refsOf(state);
  let holders = refs.get(photo);
  if (!holders) {
    holders = new Set();
    refs.set(photo, holders);
  }
  holders.add(`${holder}\n${key}`);
}

/** Clears the picture from every record noted as holding it. */
export function forgetPictureRefs(state: AppState, photo: string): void {
  const refs = refsOf(state);
  const holders = refs.get(photo);
  if (!holders) return;
  refs.delete(photo);
  for (const ref of holders) {
    const cut = ref.indexOf('\n');
    PICTURE_HOLDERS[ref.slice(0, cut) as PictureHolder](state, ref.slice(cut + 1), photo);
  }
}
