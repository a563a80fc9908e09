// The farm's side of a sitter link on the relay: the sealed guide going up, the sealed reports
// coming in, the wrong-PIN lock lifted, the link taken down.
import { clockIso, clockNow } from '../../core/clock';
import { addDays, isDate, localToday } from '../../core/dates';
import { troubleLog } from '../../core/kit/trouble-log';
import { isRecord } from '../../core/state/event-data';
import type { SitterLink } from '../../core/state/types/devices';
import { makePreview } from '../../core/store/picture-images';
import { previewId, writePictureData } from '../../core/store/pictures';
import { appState, mergeEvents } from '../../core/store/records';
import type { RelayTarget } from '../relay/request';
import { sitCall } from '../relay/request';
import { guidePictures } from './guide-pictures';
import { guideStamp } from './guide-stamp';
import { sitterProofHash } from './sitter-proof';
import { reportPicture } from './report-picture';
import { sitterReportEvents } from './report-events';
import { addSkipped, noteGuidePut, noteLock } from './sitter-books';
import { buildSitterGuide, type SitterGuide } from './sitter-guide';
import { openFromSitter, sealForSitter } from './sitter-key';

const INBOX_PAGES = 10;

/** Unix seconds of 23:59:59 local time on the day after the last day. */
export function guideUntil(to: string): number {
  const last = isDate(to) ? addDays(to, 1) : localToday();
  const [y, m, d] = last.split('-').map(Number) as [number, number, number];
  return Math.floor(new Date(y, m - 1, d, 23, 59, 59).getTime() / 1000);
}

/** The guide as it would go up now, without pictures: what its stamp is taken over. */
export function plainGuide(link: SitterLink): SitterGuide {
  return buildSitterGuide(appState, link, '');
}

/** Builds, seals and puts the link's guide on the relay, then notes its stamp. */
export async function uploadGuide(config: RelayTarget, link: SitterLink): Promise<void> {
  const stamp = guideStamp(plainGuide(link) as unknown as Record<string, unknown>, localToday());
  const pictures = await guidePictures(appState, link);
  const guide = buildSitterGuide(appState, link, clockIso(), pictures);
  const sealed = await sealForSitter(link, guide);
  await sitCall(config, 'sit.put', { sid: link.sid }, {
    until: guideUntil(link.to),
    iv: sealed.iv,
    data: sealed.data,
    ph: await sitterProofHash(link.secret, link.pin),
    np: link.pin === '',
  });
  noteGuidePut(link.sid, { stamp, at: clockNow() });
}

interface InboxItem {
  id: string;
  iv: string;
  data: string;
}

function inboxItems(value: unknown): InboxItem[] {
  if (!Array.isArray(value)) return [];
  return value.filter(
    (item): item is InboxItem => isRecord(item) && typeof item.id === 'string' && typeof item.iv === 'string' && typeof item.data === 'string',
  );
}

async function openItems(link: SitterLink, items: readonly InboxItem[]): Promise<Record<string, unknown>[]> {
  const kept: Record<string, unknown>[] = [];
  for (const item of items) {
    let opened: unknown;
    try {
      opened = await openFromSitter(link, item.iv, item.data);
    } catch {
      troubleLog(`sitter item ${item.id} didn't unlock`);
      continue;
    }
    if (isRecord(opened) && opened.id === item.id) kept.push(opened);
    else troubleLog(`sitter item ${item.id} didn't match`);
  }
  return kept;
}

/** A report's picture is taken only as a JPEG drawn afresh; anything else is dropped from the report. */
async function withCheckedPictures(reports: readonly Record<string, unknown>[]): Promise<Record<string, unknown>[]> {
  const out: Record<string, unknown>[] = [];
  for (const report of reports) {
    if (report.photo === undefined) {
      out.push(report);
      continue;
    }
    const { photo, ...rest } = report;
    const checked = await reportPicture(photo);
    out.push(checked ? { ...rest, photo: checked } : rest);
  }
  return out;
}

async function storePicture(id: string, data: string): Promise<void> {
  await writePictureData(id, data);
  try {
    const preview = await makePreview(`data:image/jpeg;base64,${data}`);
    await writePictureData(previewId(id), preview.slice(preview.indexOf(',') + 1));
  } catch {
    // the picture stays without a preview
  }
}

/** Collects the link's reports, page by page; answers how many events were merged. */
export async function pullSitterInbox(config: RelayTarget, link: SitterLink): Promise<number> {
  let merged = 0;
  for (let page = 0; page < INBOX_PAGES; page++) {
    const reply = await sitCall(config, 'sit.inbox', { sid: link.sid });
    const lock = typeof reply.lock === 'number' && Number.isFinite(reply.lock) ? reply.lock : 0;
    noteLock(link.sid, lock);
    const items = inboxItems(reply.items);
    if (items.length === 0) break;
    const reports = await withCheckedPictures(await openItems(link, items));
    const guide = plainGuide(link);
    const outcome = sitterReportEvents(reports, link, guide, (cid) => appState.chores.has(cid));
    const skipped = outcome.skipped;
    if (skipped > 0) {
      addSkipped(link.sid, skipped);
      troubleLog(`sitter ${link.sid}: ${skipped} item(s) left out`);
    }
    for (const picture of outcome.pictures) await storePicture(picture.id, picture.data);
    merged += await mergeEvents(outcome.events);
    await sitCall(config, 'sit.done', { sid: link.sid }, { ids: items.map((i) => i.id) });
    if (reply.more !== true) break;
  }
  return merged;
}

/** Lifts the relay's wrong-PIN lock of a link, then forgets the local note of it. */
export async function unlockSitter(config: RelayTarget, sid: string): Promise<void> {
  await sitCall(config, 'sit.unlock', { sid }, {});
  noteLock(sid, 0);
}

/** Takes the link's guide and inbox off the relay. */
export async function stopSitter(config: RelayTarget, sid: string): Promise<void> {
  await sitCall(config, 'sit.stop', { sid });
}
