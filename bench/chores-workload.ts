// A farm of 200 chores of every kind (40 one-time chores up to nine years old) and years of check-offs.
import { addDays, dayNumber } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { choreDueDates } from '../web/core/queries/chore-schedule';
import { rebuildState } from '../web/core/log/rebuild-state';
import { seeded } from './replay-workload';

export const KIDS = ['kid1', 'kid2', 'kid3', 'kid4', 'kid5'];
export const TODAY = '2026-06-15';

const KINDS: readonly Record<string, unknown>[] = [
  { every: 'daily' }, { every: 'daily', slot: 'am' }, { every: 'daily', slot: 'pm' }, { every: 'days', n: 3 },
  { every: 'weekly', weekdays: [1, 3, 5] }, { every: 'weekly', wk: 2, weekdays: [6] }, { every: 'monthly', monthDay: 31 },
  { every: 'once', start: '2019-05-01' }, { every: 'once', range: { from: '11-15', to: '02-15' } },
  { every: 'daily', seasons: ['summer', 'fall'] }, { every: 'occ' },
];

let n = 0;
function event(kind: string, data: Record<string, unknown>, at: string): LogEvent {
  n += 1;
  return { id: `b${String(n).padStart(9, '0')}`, at, dev: 'pc', kind, data };
}

/** The chores, then check-offs (most due days, near a usual time) and a few excuses over `years` years up to yesterday. */
export function choreFarm(years: number, seed = 11): LogEvent[] {
  const rnd = seeded(seed);
  const first = addDays(TODAY, -Math.round(years * 365.25));
  const events: LogEvent[] = [];
  for (const pid of KIDS) events.push(event('person.set', { pid, name: pid, role: 'youth' }, `${first}T06:00:00.000Z`));
  for (let i = 0; i < 200; i += 1) {
    const one = i < 40;
    const fields = one
      ? { every: 'one', start: addDays(TODAY, -Math.floor(rnd() * 9 * 365)) }
      : { start: first, time: rnd() < 0.5 ? `0${6 + Math.floor(rnd() * 4)}:${rnd() < 0.5 ? '00' : '30'}` : null, ...KINDS[i % KINDS.length] };
    const assign = rnd() < 0.3 ? [] : [KIDS[i % KIDS.length]!];
    events.push(event('chore.set', { cid: `c${i}`, title: `Chore ${i}`, assign, ...fields }, `${first}T06:00:00.000Z`));
  }
  const state = rebuildState(events);
  const yesterday = addDays(TODAY, -1);
  for (const chore of state.chores.values()) {
    if (chore.every === 'one' && dayNumber(String(chore.start)) < dayNumber(first)) continue;
    for (const date of choreDueDates(chore, first, yesterday)) {
      const roll = rnd();
      if (roll < 0.03) {
        events.push(event('chore.skip', { cid: chore.cid, date, by: null }, `${date}T12:00:00.000Z`));
      } else if (roll < 0.88) {
        const at = `${date}T${String(10 + Math.floor(rnd() * 10)).padStart(2, '0')}:${String(Math.floor(rnd() * 60)).padStart(2, '0')}:00.000Z`;
        events.push(event('chore.done', { cid: chore.cid, date, at, by: chore.assign[0] ?? KIDS[0], photo: null, note: '' }, at));
      }
    }
  }
  return events;
}
