// The asking form kept while the phone's camera runs, and its photo picked up at the next start.
import { callPhone } from '../../core/bridge';
import { clockNow } from '../../core/clock';
import { errorText } from '../../core/error-text';
import type { CameraDraft } from '../../core/shell/service-registry';
import { readKeyQuietly, removeKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { phoneDiag } from '../voice/phone-diag';
import { stampPhoto } from './stamp-photo';

export const DRAFT_KEY = 'wbq-cam-draft';
export const DRAFT_KEEP_MS = 45 * 60_000;
const PENDING_TRIES = 10;
const PENDING_GAP_MS = 600;

/** Stores the draft stamped with now, or removes it; storage failures are ignored. */
export function saveCameraDraft(draft: CameraDraft | null | undefined): void {
  if (draft) writeKeyQuietly(DRAFT_KEY, JSON.stringify({ ...draft, at: clockNow() }));
  else removeKeyQuietly(DRAFT_KEY);
}

function readDraft(): CameraDraft | null {
  try {
    const value: unknown = JSON.parse(readKeyQuietly(DRAFT_KEY) ?? 'null');
    return value && typeof value === 'object' && !Array.isArray(value) ? (value as CameraDraft) : null;
  } catch {
    return null;
  }
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** The base64 photo the shell kept, asked once, or up to 10 times when a form waits for it. */
async function keptPhoto(tries: number): Promise<string> {
  for (let i = 0; i < tries; i += 1) {
    const answer = callPhone('pendingPhoto');
    if (!answer.ok) return '';
    if (typeof answer.value === 'string' && answer.value) return answer.value;
    if (i < tries - 1) await pause(PENDING_GAP_MS);
  }
  return '';
}

/** Called once at start-up: the form that waited for the camera and its stamped photo, when still fresh. */
export async function pendingCameraPhoto(): Promise<{ draft: CameraDraft; pic: string | null } | null> {
  const draft = readDraft();
  const photo = await keptPhoto(draft ? PENDING_TRIES : 1);
  saveCameraDraft(null);
  if (photo) callPhone('clearPhoto');
  if (draft || photo) phoneDiag('camera', `restart: form ${draft?.t ?? 'none'}, photo ${photo ? 'found' : 'NOT found'}`);
  if (!draft || typeof draft.at !== 'number' || clockNow() - draft.at > DRAFT_KEEP_MS) return null;
  let pic: string | null = null;
  if (photo) {
    const lines = Array.isArray(draft.lines) && draft.lines.length > 0 ? draft.lines : [String(draft.t)];
    try {
      pic = await stampPhoto(`data:image/jpeg;base64,${photo}`, lines);
    } catch (err) {
      phoneDiag('camera', `restart photo unreadable: ${errorText(err)}`);
    }
  }
  return { draft, pic };
}
