// Hours of an activity as typed: empty is 0; negative or unreadable is refused.
import { AMOUNT, typedNumber } from '../../shared/typed-number';

/** The hours, or null when they can't be used. */
export function readHours(typed: string): number | null {
  const hours = typedNumber(typed, AMOUNT);
  return hours === null ? 0 : Number.isNaN(hours) ? null : hours;
}

export const HOURS_MESSAGE = 'Type the hours like 1.5.';

/** The activity fields a form's answers give: the level for leadership, the code for service. */
export function levelAndCode(category: string, typed: string): { level: string; code: string } {
  return { level: category === 'leadership' ? typed : '', code: category === 'service' ? typed : '' };
}
