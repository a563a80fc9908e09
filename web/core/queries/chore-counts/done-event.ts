// The completion record of a check-off.
import { clockIso } from '../../clock';
import type { NewRecord } from '../../log/new-record';
import { choreDone } from '../../records/chores/check-off';
import type { Chore } from '../../state/types/chores';

export const PHOTO_NEEDED = 'This chore needs a photo to check it off';

/** A `chore.done` for the due day, stamped with the app clock; refuses a required photo that is missing. */
export function choreDoneEvent(chore: Chore, date: string, by: string | null, photo: string | null, note = ''): NewRecord {
  if (chore.photo === 'required' && !photo) throw new Error(PHOTO_NEEDED);
  return choreDone({ cid: chore.cid, date, at: clockIso(), by: by ?? null, photo: photo ?? null, note });
}
