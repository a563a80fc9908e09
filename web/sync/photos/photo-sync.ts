// The picture share of each sync run: previews of everything everywhere, full copies on keepers
// and where a picture concerns this device's person; the relay holds a picture until every keeper has it.
import { troubleLog } from '../../core/kit/trouble-log';
import {
  deletePicture,
  deletePreview,
  listPictureIds,
  previewId,
  readPictureData,
  writePictureData,
} from '../../core/store/pictures';
import { makePreview } from '../../core/store/picture-images';
import { appState, deviceId } from '../../core/store/records';
import { lock, unlock } from '../keys/seal';
import { saveSyncConfig, syncConfig, type SyncConfig } from '../relay/config';
import { deviceDigest, relayId } from '../relay/digests';
import { syncRequest } from '../relay/request';
import { noteDeviceCount } from '../run/device-count';
import type { PictureShare } from '../run/run-steps';
import { isKeeper, keptHere } from './keeper';
import { ownPictures, picturesInUse } from './pictures-in-use';

export interface PhotoStatus {
  keeper: boolean;
  full: number;
  previews: number;
  waiting: number;
  total: number;
}

export const RELAY_MAX_CHARS = 4_500_000;
const SHRINK_SIDES = [2560, 1600];
const ACK_SLICE = 2000;
const WANT_MAX = 5000;
const DELETE_SLICE = 400;
const DEL_SENT_KEPT = 5000;
const JPEG = 'data:image/jpeg;base64,';

let status: PhotoStatus | null = null;

export function photoStatus(): PhotoStatus | null {
  return status;
}

function ids(value: unknown): Set<string> {
  return new Set(Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : []);
}

function message(err: unknown): string {
  return err instanceof Error ? err.message : String(err);
}

/** A full copy small enough for the relay: as it is, else re-encoded smaller; the copy here is unchanged. */
export async function shrinkForRelay(data: string, shrink = (d: string, side: number) => makePreview(JPEG + d, side)): Promise<string> {
  if (data.length <= RELAY_MAX_CHARS) return data;
  for (const side of SHRINK_SIDES) {
    try {
      const url = await shrink(data, side);
      const smaller = url.slice(url.indexOf(',') + 1);
      if (smaller.length <= RELAY_MAX_CHARS) return smaller;
    } catch {
      // the next size, or the copy as it is
    }
  }
  return data;
}

async function upload(config: SyncConfig, id: string, data: string): Promise<void> {
  await syncRequest(config, 'photo', { id }, { ...(await lock(config.key, data)) });
}

async function download(config: SyncConfig, id: string): Promise<string> {
  const reply = await syncRequest(config, 'photo', { id });
  return unlock(config.key, String(reply.iv), String(reply.data));
}

/** Stores what the relay holds under `relay` as the local copy `local`; true when stored. */
async function fetchInto(config: SyncConfig, relay: string, local: string): Promise<boolean> {
  try {
    await writePictureData(local, await download(config, relay));
    return true;
  } catch {
    return false;
  }
}

async function sendInSlices(config: SyncConfig, action: string, dev: string, list: readonly string[], size: number): Promise<string[]> {
  const sent: string[] = [];
  for (let i = 0; i < list.length; i += size) {
    const slice = list.slice(i, i + size);
    await syncRequest(config, action, {}, { dev, ids: slice.map(relayId) });
    sent.push(...slice);
  }
  return sent;
}

/** One picture share of a run; answers the number of full pictures fetched and the run's picture problem. */
export async function syncPhotos(config: SyncConfig): Promise<PictureShare> {
  const state = appState;
  const keeper = isKeeper(state);
  const dev = await deviceDigest(config.farm);
  noteDeviceCount(await syncRequest(config, 'hello', {}, { dev, keeper }));
  const inUse = picturesInUse(state);
  const kept = keeper ? new Set<string>() : keptHere(state);
  const own = ownPictures(state, deviceId(), inUse);
  const listing = await syncRequest(config, 'photos');
  const onRelay = ids(listing.ids);
  const done = ids(listing.done);
  const wanted = ids(listing.wanted);
  const local = await listPictureIds();
  const fullHere = (id: string) => keeper || kept.has(id);
  let fetched = 0;
  let problems = 0;
  let firstProblem = '';
  const wantList: string[] = [];

  for (const id of inUse) {
    const x = relayId(id);
    try {
      if (local.full.has(id) && !local.thumb.has(id)) {
        try {
          const data = await readPictureData(id);
          if (data) {
            const preview = await makePreview(JPEG + data);
            await writePictureData(previewId(id), preview.slice(preview.indexOf(',') + 1));
            local.thumb.add(id);
          }
        } catch {
          // stays without a preview this run
        }
      }
      if (local.thumb.has(id) && !onRelay.has(`${x}-t`)) {
        const data = await readPictureData(previewId(id));
        if (data) await upload(config, `${x}-t`, data);
      }
      if (local.full.has(id) && !onRelay.has(x) && (!done.has(x) || wanted.has(x))) {
        const data = await readPictureData(id);
        if (data) await upload(config, x, await shrinkForRelay(data));
      }
    } catch (err) {
      problems++;
      if (!firstProblem) firstProblem = message(err);
      troubleLog(`photo ${id}: ${firstProblem}`);
    }
    if (!local.full.has(id) && fullHere(id) && !state.photoThin.has(id)) {
      if (onRelay.has(x)) {
        if (await fetchInto(config, x, id)) {
          local.full.add(id);
          fetched++;
        }
      } else if (!wanted.has(x)) wantList.push(id);
    }
    if (!local.full.has(id) && !local.thumb.has(id) && onRelay.has(`${x}-t`)) {
      if (await fetchInto(config, `${x}-t`, previewId(id))) local.thumb.add(id);
    }
  }
  const problem = problems ? `${problems} ${problems === 1 ? 'picture' : 'pictures'} couldn't be sent (${firstProblem})` : '';

  const acked = ids(config.acked);
  const toAck = [...inUse].filter((id) => local.full.has(id) && !acked.has(id));
  for (const id of await sendInSlices(config, 'ack', dev, toAck, ACK_SLICE)) acked.add(id);
  if (wantList.length) await syncRequest(config, 'want', {}, { dev, ids: wantList.slice(0, WANT_MAX).map(relayId) });

  if (!keeper) {
    for (const id of inUse) {
      if (local.full.has(id) && !kept.has(id) && done.has(relayId(id)) && local.thumb.has(id)) {
        await deletePicture(id);
        local.full.delete(id);
      }
    }
  }
  for (const id of state.photoThin) {
    if (local.full.has(id) && local.thumb.has(id) && onRelay.has(`${relayId(id)}-t`)) {
      await deletePicture(id);
      local.full.delete(id);
    }
  }
  for (const id of state.photoGone) {
    if (local.full.has(id)) await deletePicture(id);
    if (local.thumb.has(id)) await deletePreview(id);
    local.full.delete(id);
    local.thumb.delete(id);
  }
  const delSent = [...ids(config.delSent)];
  const toDelete = [...state.photoGone].filter((id) => !delSent.includes(id));
  for (let i = 0; i < toDelete.length; i += DELETE_SLICE) {
    const slice = toDelete.slice(i, i + DELETE_SLICE);
    try {
      await syncRequest(config, 'delphoto', {}, { ids: slice.map(relayId) });
    } catch {
      break;
    }
    delSent.push(...slice);
  }

  const fresh = syncConfig();
  if (fresh && fresh.farm === config.farm) {
    saveSyncConfig({ ...fresh, acked: [...acked].filter((id) => local.full.has(id)), delSent: delSent.slice(-DEL_SENT_KEPT) });
  }
  const counted = keeper ? inUse : own;
  let waiting = 0;
  for (const id of counted) if (!done.has(relayId(id))) waiting++;
  let full = 0;
  let previews = 0;
  for (const id of inUse) {
    if (local.full.has(id)) full++;
    if (local.thumb.has(id)) previews++;
  }
  status = { keeper, full, previews, waiting, total: inUse.size };
  return { fetched, problem };
}

/** Fetches one missing picture at once: its preview, and on a keeper its full copy. */
export async function fetchPhotoNow(id: string): Promise<string> {
  const config = syncConfig();
  if (!config) return 'nosync';
  try {
    const listing = await syncRequest(config, 'photos');
    const onRelay = ids(listing.ids);
    const x = relayId(id);
    let stored = false;
    if (onRelay.has(`${x}-t`)) stored = (await writePictureData(previewId(id), await download(config, `${x}-t`)), true);
    if (isKeeper() && onRelay.has(x)) stored = (await writePictureData(id, await download(config, x)), true);
    return stored ? 'ok' : 'none';
  } catch (err) {
    troubleLog(`photo tap to load ${id}: ${message(err)}`);
    return 'error';
  }
}
