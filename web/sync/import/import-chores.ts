// Chore rows to chore records: how often, days, seasons or a date range, time, who and photo.
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import type { ChoreEvery } from '../../core/state/types/chores';
import { choreSet } from '../../core/records/chores/chore-set';
import type { NewRecord } from '../../core/log/new-record';
import { CHORE_TEMPLATES } from '../../chores';
import { sameName, type CheckedRow, type RowCells } from './checked-row';

const WEEKDAYS = ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat'];
const SEASONS: readonly [string, readonly string[]][] = [
  ['spring', ['spring']], ['summer', ['summer']], ['fall', ['fall', 'autumn']], ['winter', ['winter']],
];
const ANYONE = new Set(['anyone', 'any', 'all', 'everyone']);
const HOW_OFTEN_HELP = 'Use Daily, Weekly, Monthly, Every 3 days, Once, One time or Occasional.';

interface Schedule {
  every: ChoreEvery;
  n: number;
  weekdays: number[];
  monthDay: number;
}

function weekdayOf(date: string): number {
  return new Date(`${date}T12:00:00Z`).getUTCDay();
}

/** The schedule of the How often and Days cells, or null when How often isn't understood. */
export function scheduleOf(howOften: string, days: string, today: string): Schedule | null {
  const text = howOften.toLowerCase();
  const schedule: Schedule = { every: 'daily', n: 1, weekdays: [], monthDay: Number(today.slice(8, 10)) };
  const everyN = /(\d+)\s*day/.exec(text);
  const dayText = days.toLowerCase();
  if (text === '') return schedule;
  if (everyN) return { ...schedule, every: 'days', n: Math.max(1, Number(everyN[1])) };
  if (text.startsWith('week')) {
    const weekdays = WEEKDAYS.flatMap((name, day) => (dayText.includes(name) ? [day] : []));
    return { ...schedule, every: 'weekly', weekdays: weekdays.length > 0 ? weekdays : [weekdayOf(today)] };
  }
  if (text.startsWith('month')) {
    const day = /^\d+/.exec(dayText.trim());
    return { ...schedule, every: 'monthly', monthDay: day ? Math.min(31, Math.max(1, Number(day[0]))) : schedule.monthDay };
  }
  if (text.startsWith('one') || text.startsWith('single')) return { ...schedule, every: 'one' };
  if (['occasion', 'as need', 'when need'].some((word) => text.startsWith(word))) return { ...schedule, every: 'occ' };
  if (['once', 'season', 'year'].some((word) => text.startsWith(word))) return { ...schedule, every: 'once' };
  if (text.startsWith('da')) return schedule;
  return null;
}

/** "MM-DD" of a cell like 12/15, or null. */
function monthDayOf(cell: string): string | null {
  const match = /^(\d{1,2})[/-](\d{1,2})/.exec(cell);
  const [, month, day] = match ?? [];
  return month && day ? `${month.padStart(2, '0')}-${day.padStart(2, '0')}` : null;
}

/** "HH:MM" of a time cell, "" when empty, null when not a time. */
export function timeOf(cell: string): string | null {
  let text = cell.trim();
  if (text === '') return '';
  if (/^0?\.\d+$/.test(text)) {
    const minutes = Math.round(Number(text) * 1440);
    text = `${Math.floor(minutes / 60)}:${String(minutes % 60).padStart(2, '0')}`;
  }
  const match = /^(\d{1,2}):(\d{2})\s*(?:([ap])\.?\s*m\.?)?$/i.exec(text);
  if (!match?.[1] || !match[2]) return null;
  let hour = Number(match[1]);
  if (match[3]) hour = (hour % 12) + (match[3].toLowerCase() === 'p' ? 12 : 0);
  return `${String(hour).padStart(2, '0')}:${match[2]}`;
}

function categoryOf(cell: string): string {
  const text = cell.toLowerCase();
  if (text === '') return '';
  const found = CHORE_TEMPLATES.find((cat) => cat.id === text || cat.name.toLowerCase() === text || cat.id === `${text}s`);
  return found ? found.id : '';
}

function whoOf(cell: string, people: readonly Person[], warns: string[]): string[] {
  const names = cell.split(/[,;&]|\s+and\s+/i).map((part) => part.trim()).filter((part) => part !== '');
  const pids: string[] = [];
  for (const name of names) {
    if (ANYONE.has(name.toLowerCase())) continue;
    const person = people.find((candidate) => sameName(candidate.name, name));
    if (person) pids.push(person.pid);
    else warns.push(`${name} isn't in People - Import People first (Or add them), then assign.`);
  }
  return pids;
}

export interface ChoreCheck {
  row: CheckedRow;
  records: NewRecord[];
}

export function checkChores(state: AppState, rows: readonly RowCells[], today: string, newId: () => string): ChoreCheck[] {
  const people = [...state.people.values()];
  return rows.map((cell, index) => {
    const title = cell('chore');
    const errs: string[] = [];
    const warns: string[] = [];
    if (title === '') errs.push('Chore is empty.');
    const schedule = scheduleOf(cell('howoften'), cell('days'), today);
    if (!schedule) errs.push(`How often: "${cell('howoften')}" - ${HOW_OFTEN_HELP}`);
    const seasonText = cell('seasons').toLowerCase();
    const seasons = SEASONS.filter(([, words]) => words.some((word) => seasonText.includes(word))).map(([name]) => name);
    let range: { from: string; to: string } | null = null;
    if (cell('from') !== '' || cell('to') !== '') {
      const from = monthDayOf(cell('from'));
      const to = monthDayOf(cell('to'));
      if (from && to) range = { from, to };
      else errs.push('From / To: use dates like 12/15 and 01/15.');
    }
    const time = timeOf(cell('time'));
    if (time === null) errs.push(`Time: "${cell('time')}" - Use 07:00 or 5:30 PM.`);
    const assign = whoOf(cell('who'), people, warns);
    const photoText = cell('photo').toLowerCase();
    const photo = photoText.startsWith('req') ? 'required' : photoText.startsWith('opt') ? 'optional' : 'off';
    const row: CheckedRow = { n: index + 2, label: title || '(No chore)', errs, warns };
    if (errs.length > 0 || !schedule) return { row, records: [] };
    return {
      row,
      records: [choreSet({
        cid: newId(), title, note: cell('note'), every: schedule.every, n: schedule.n, weekdays: schedule.weekdays,
        monthDay: schedule.monthDay, time: time || null, assign, photo, uid: null, start: today, active: true,
        seasons, range, cat: categoryOf(cell('group')), lib: '',
      })],
    };
  });
}
