// A chore's rule in words: "Every Mon-Fri at 7:00 AM · Spring, Summer".
import { MONTH_ABBR } from '../../../shared/calendar/names';
import type { Chore } from '../../state/types/chores';
import { weekdayOf } from '../../../shared/calendar/day-calendar';
import { WEEKDAY_ABBR } from '../../../shared/calendar/names';
import { choreMonthDay, choreStart, choreWeekdays, everyDays, everyWeeks, ownTime } from './fields';
import { clock12 } from './times';

/** "Mar 15" of a "MM-DD" (or the month and day of a date). */
function monthDayText(mmdd: string): string {
  return `${MONTH_ABBR[Number(mmdd.slice(0, 2)) - 1] ?? ''} ${Number(mmdd.slice(3, 5))}`;
}

function ordinal(n: number): string {
  const lastTwo = n % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return `${n}th`;
  return `${n}${['th', 'st', 'nd', 'rd'][n % 10] ?? 'th'}`;
}

export function windowText(chore: Chore): string {
  const parts: string[] = [];
  if (chore.seasons.length > 0) parts.push(chore.seasons.map((s) => s.charAt(0).toUpperCase() + s.slice(1)).join(', '));
  if (chore.range) parts.push(`${monthDayText(chore.range.from)} to ${monthDayText(chore.range.to)}`);
  return parts.join(' · ');
}

function weekdaysText(chore: Chore, start: string | null): string {
  const days = choreWeekdays(chore);
  if (days.length === 0 && start) days.push(weekdayOf(start));
  const set = new Set(days);
  if (set.size === 6 && !set.has(0)) return 'Mon-Sat';
  if (set.size === 5 && !set.has(0) && !set.has(6)) return 'Mon-Fri';
  return [1, 2, 3, 4, 5, 6, 0].filter((d) => set.has(d)).map((d) => WEEKDAY_ABBR[d]).join(', ');
}

function ruleText(chore: Chore, start: string | null): string {
  switch (chore.every) {
    case 'daily': return 'Every day';
    case 'days': return `Every ${everyDays(chore)} days`;
    case 'weekly': {
      const days = weekdaysText(chore, start);
      const wk = everyWeeks(chore);
      return wk === 1 ? `Every ${days}` : wk === 2 ? `Every other week: ${days}` : `Every ${wk} weeks: ${days}`;
    }
    case 'monthly': return `Monthly on the ${ordinal(choreMonthDay(chore))}`;
    case 'once':
      return chore.range || chore.seasons.length > 0 ? 'Once' : `Once a year (${start ? monthDayText(start.slice(5)) : ''})`;
    case 'one': return `One time - ${start ? `${monthDayText(start.slice(5))}, ${start.slice(0, 4)}` : ''}`;
    default: return '';
  }
}

export function choreScheduleText(chore: Chore, timeText?: string | null): string {
  const start = choreStart(chore);
  let text: string;
  if (chore.every === 'occ') {
    text = "Occasional - Log it when it's done";
  } else {
    const time = timeText || clock12(ownTime(chore));
    text = ruleText(chore, start) + (time ? (chore.slot ? ` - ${time}` : ` at ${time}`) : '');
  }
  const window = windowText(chore);
  return window ? `${text} · ${window}` : text;
}
