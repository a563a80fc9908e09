// How long an animal was kept, in whole calendar years and months.
import { calendarSpan } from '../../core/calendar-span';

/** "<y> yr <m> mo", or "<m> mo" under a year. */
export function ownedFor(from: string, to: string): string {
  const { years, months } = calendarSpan(from, to);
  return years !== 0 ? `${years} yr ${months} mo` : `${months} mo`;
}
