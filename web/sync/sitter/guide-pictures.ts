// The pictures a sitter's guide carries: animals' photos small, the farm map large.
import type { AppState } from '../../core/state/app-state';
import type { SitterLink } from '../../core/state/types/devices';
import { makePreview } from '../../core/store/picture-images';
import { previewId, readPictureData } from '../../core/store/pictures';
import { notRemoved } from '../../core/queries';

const MAX_PICTURES = 200;
const SMALL_SIDE = 320;
const MAP_SIDE = 1600;
const SMALL_BASE64_LIMIT = 60_000;
const JPEG_URL = 'data:image/jpeg;base64,';

async function smallPicture(id: string): Promise<string | null> {
  const data = (await readPictureData(previewId(id))) ?? (await readPictureData(id));
  if (!data) return null;
  const url = JPEG_URL + data;
  return data.length > SMALL_BASE64_LIMIT ? makePreview(url, SMALL_SIDE) : url;
}

async function mapPicture(id: string): Promise<string | null> {
  const full = await readPictureData(id);
  return full ? makePreview(JPEG_URL + full, MAP_SIDE) : smallPicture(id);
}

/** The guide's pictures by id; a picture that can't be read maps to null. */
export async function guidePictures(state: AppState, link: SitterLink): Promise<Map<string, string | null>> {
  const wanted: [string, number][] = [];
  if (link.perms.animals) {
    for (const unit of state.units.values()) if (notRemoved(unit) && unit.photo) wanted.push([unit.photo, SMALL_SIDE]);
  }
  const map = state.farm.mapPhoto;
  if (link.perms.map && typeof map === 'string' && map) wanted.push([map, MAP_SIDE]);
  const pictures = new Map<string, string | null>();
  for (const [id, side] of wanted.slice(-MAX_PICTURES)) {
    try {
      pictures.set(id, side === MAP_SIDE ? await mapPicture(id) : await smallPicture(id));
    } catch {
      pictures.set(id, null);
    }
  }
  return pictures;
}
