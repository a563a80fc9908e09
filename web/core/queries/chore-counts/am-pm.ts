// Whether a check-off's eggs or milk belong to the morning or the evening.
import { clockNow } from '../../clock';
import type { Chore } from '../../state/types/chores';
import { validTime } from '../chore-schedule/fields';

const MORNING = /morning|\bam\b|sunrise/i;
const EVENING = /afternoon|evening|night|\bpm\b|sunset|dusk/i;

/** From the title, else the chore's time, else the current local hour. */
export function guessAmPm(chore: Chore, now: number = clockNow(), time?: string | null): 'am' | 'pm' {
  if (MORNING.test(chore.title)) return 'am';
  if (EVENING.test(chore.title)) return 'pm';
  const t = validTime(time);
  const hour = t !== null ? Number(t.slice(0, 2)) : new Date(now).getHours();
  return hour < 12 ? 'am' : 'pm';
}
