// The words and records of reviewing a waiting picture: who sent it, the strip's lines, and what
// approving or turning it down writes.
import { recordMaker, type NewRecord } from '../../core/log/new-record';
import { unitEdit } from '../../core/records/animals/unit-records';
import { unitPhoto } from '../../core/records/animals/unit-photos';
import type { AppState } from '../../core/state/app-state';
import type { PhotoSubmission } from '../../core/state/types/pictures';

export const STRIP_SHOWN = 8;
const LATE_MS = 48 * 3600_000;

const photoReview = recordMaker<{ id: string; ok: boolean; as: string; uid: string | null; by: string | null; to: string | null; reason: string }>('photo.review');

const personOf = (state: AppState, pid: string | null): string => (pid ? state.people.get(pid)?.name ?? '' : '');

/** The sender as the review names them: the person, else the sending device, else "A phone". */
export function senderName(state: AppState, sub: PhotoSubmission): string {
  return personOf(state, sub.by) || state.devices.get(sub.dev)?.name || 'A phone';
}

/** "📥 <sender> sent a tag picture of <animal>" for the arrival alerts. */
export function reviewLine(state: AppState, sub: Pick<PhotoSubmission, 'by' | 'kind' | 'uid'>): string {
  const sender = personOf(state, sub.by) || 'A helper';
  const unit = sub.uid ? state.units.get(sub.uid) : undefined;
  const animal = unit ? unit.name || unit.tag : '';
  return `📥 ${sender} sent ${sub.kind === 'tag' ? 'a tag picture' : 'an official head shot'}${animal ? ` of ${animal}` : ''}`;
}

export interface WaitingSummary {
  count: number;
  late: number;
  shown: PhotoSubmission[];
}

/** The waiting submissions: their number, those sent over 48 hours ago, and the oldest eight. */
export function waitingSummary(state: AppState, now: number): WaitingSummary {
  const waiting = [...state.photoSubs.values()].filter((s) => s.status === 'waiting').sort((a, b) => a.at.localeCompare(b.at));
  const late = waiting.filter((s) => now - Date.parse(s.at) > LATE_MS).length;
  return { count: waiting.length, late, shown: waiting.slice(0, STRIP_SHOWN) };
}

export const earWord = (sub: PhotoSubmission): string => (sub.ear === 'R' ? 'right ear' : sub.ear === 'L' ? 'left ear' : '');

export interface ReviewChoice {
  use: 'record' | 'gallery' | 'back';
  uid: string | null;
  change: boolean;
  reason: string;
  by: string | null;
  today: string;
}

/** The one batch a review writes. */
export function reviewRecords(state: AppState, sub: PhotoSubmission, choice: ReviewChoice): NewRecord[] {
  const uid = choice.uid;
  if (choice.use === 'back') {
    return [photoReview({ id: sub.id, ok: false, as: '', uid, by: choice.by, to: sub.by, reason: choice.reason.trim() })];
  }
  if (!uid) return [];
  const as = choice.use === 'gallery' ? 'gallery' : sub.kind;
  const records = [photoReview({ id: sub.id, ok: true, as, uid, by: choice.by, to: sub.by, reason: '' })];
  if (choice.use === 'gallery') {
    records.push(unitPhoto({ uid, photo: sub.photo, slot: 'gallery', caption: sub.note || `From ${senderName(state, sub)}`, by: sub.by, date: choice.today }));
  } else if (sub.kind === 'official') {
    records.push(unitPhoto({ uid, photo: sub.photo, keepOld: true }));
  } else {
    const right = sub.ear === 'R';
    records.push(unitPhoto({ uid, photo: sub.photo, slot: right ? 'id2' : 'id', keepOld: true }));
    if (choice.change && sub.tag.trim()) {
      records.push(unitEdit({ uid, fields: right ? { tag2: sub.tag.trim() } : { tag: sub.tag.trim(), tagFrom: choice.today } }));
    }
  }
  return records;
}
