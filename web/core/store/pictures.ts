import { callHost, inHost } from '../bridge';
import { allKeys, readKeyQuietly, removeKeyQuietly } from './local-storage';
import { dbDelete, dbGet, dbKeys, dbPut } from './photo-db';
import { fullPictureCache, missingPictureData, photoLruGet, photoLruSet, previewCache } from './picture-cache';
import { makePreview } from './picture-images';
import { newId } from './records';

const OLD_PHOTO_PREFIX = 'barnlow-photo:';

/** The page's picture writes so far: a read that answered while one was under way notes no miss. */
let pictureWrites = 0;
const JPEG_URL = 'data:image/jpeg;base64,';

export function previewId(id: string): string {
  return `${id}-t`;
}

/** A new picture id: "p" and a new record id, letters, digits and "-" only. */
export function newPictureId(): string {
  return ('p' + newId()).replace(/[^A-Za-z0-9-]/g, '');
}

/** The picture's base64 data, or null when it isn't on this device. */
export async function readPictureData(id: string): Promise<string | null> {
  try {
    if (inHost) return await callHost<string>('read_photo', { id });
    const stored = await dbGet(id).catch(() => null);
    return stored ?? readKeyQuietly(OLD_PHOTO_PREFIX + id);
  } catch {
    return null;
  }
}

/** Stores data under an exact id (a full picture or a preview). */
export async function writePictureData(id: string, data: string): Promise<void> {
  pictureWrites++;
  missingPictureData.delete(id);
  if (inHost) await callHost('save_photo', { id, data });
  else await dbPut(id, data).catch(() => {});
  fullPictureCache.delete(id);
  if (id.endsWith('-t')) previewCache.delete(id.slice(0, -2));
}

/** Stores a picture and its preview; answers the new id. */
export async function savePicture(dataUrl: string): Promise<string> {
  const id = newPictureId();
  const data = dataUrl.slice(dataUrl.indexOf(',') + 1);
  if (inHost) {
    await callHost('save_photo', { id, data });
  } else {
    try {
      await dbPut(id, data);
    } catch {
      throw new Error('The browser is out of room for pictures (Use the app).');
    }
  }
  photoLruSet(fullPictureCache, id, dataUrl);
  try {
    const preview = await makePreview(dataUrl);
    await writePictureData(previewId(id), preview.slice(preview.indexOf(',') + 1));
  } catch {
    // the picture stays without a preview
  }
  return id;
}

/** Lets the next read of the picture ask the store again, for a look that waits for it to arrive. */
export function lookAgainForPicture(id: string): void {
  missingPictureData.delete(id);
  missingPictureData.delete(previewId(id));
}

/** The picture (or its preview) as a data URL, or null. */
export async function pictureUrl(id: string, preferPreview = false): Promise<string | null> {
  const cached = (preferPreview ? photoLruGet(previewCache, id) : undefined) ?? photoLruGet(fullPictureCache, id);
  if (cached) return cached;
  const order = preferPreview ? [previewId(id), id] : [id, previewId(id)];
  for (const candidate of order) {
    if (missingPictureData.has(candidate)) continue;
    const writesBefore = pictureWrites;
    const data = await readPictureData(candidate);
    if (!data) {
      if (pictureWrites === writesBefore) missingPictureData.add(candidate);
      continue;
    }
    const url = JPEG_URL + data;
    if (candidate === id) photoLruSet(fullPictureCache, id, url);
    else if (preferPreview) photoLruSet(previewCache, id, url);
    return url;
  }
  return null;
}

/** The stored picture ids, and those that have a preview. */
export async function listPictureIds(): Promise<{ full: Set<string>; thumb: Set<string> }> {
  let names: string[];
  if (inHost) {
    names = await callHost<string[]>('list_photos').catch(() => [] as string[]);
  } else {
    const keys = await dbKeys().catch(() => [] as string[]);
    const old = allKeys()
      .filter((k) => k.startsWith(OLD_PHOTO_PREFIX))
      .map((k) => k.slice(OLD_PHOTO_PREFIX.length));
    names = [...new Set([...keys, ...old])];
  }
  const full = new Set<string>();
  const thumb = new Set<string>();
  for (const name of names) {
    if (name.endsWith('-t')) thumb.add(name.slice(0, -2));
    else full.add(name);
  }
  return { full, thumb };
}

/** Deletes a full picture; a preview id is ignored. */
export async function deletePicture(id: string): Promise<void> {
  if (id.endsWith('-t')) return;
  if (inHost) {
    await callHost('delete_photo', { id });
  } else {
    await dbDelete(id).catch(() => {});
    removeKeyQuietly(OLD_PHOTO_PREFIX + id);
  }
  fullPictureCache.delete(id);
}

/** Deletes the preview of a picture. */
export async function deletePreview(id: string): Promise<void> {
  const pid = previewId(id);
  if (inHost) {
    await callHost('delete_photo', { id: pid, preview: true }).catch(() => {});
  } else {
    await dbDelete(pid).catch(() => {});
    removeKeyQuietly(OLD_PHOTO_PREFIX + pid);
  }
  fullPictureCache.delete(pid);
  previewCache.delete(id);
}

/** True when the full picture can't be read but its preview can. */
export async function onlyPreviewLeft(id: string): Promise<boolean> {
  if (await readPictureData(id)) return false;
  return (await readPictureData(previewId(id))) !== null;
}
