// Pasture figures on farms with many stays: one paddock's season report, the pasture tables of the
// export and the statuses of 40 paddocks. Each case runs at sizes a doubling apart, so the growth
// shows whether it stays near linear.
import { best, steps } from './timing';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { pastureCsv } from '../web/places/pastures/pasture-csv';
import { paddockStatus } from '../web/places/pastures/queries';
import { paddockReport } from '../web/places/pastures/report';
import { seeded } from './replay-workload';

const START = Date.parse('2020-01-01T08:00:00.000Z');
const TODAY = '2026-06-15';

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `b-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

const SPECIES = ['sheep', 'goat', 'cattle'];

/** `stays` stays spread over `paddocks` paddocks, one after another on each up to today, some overlapping, the last ones open. */
function farm(stays: number, paddocks: number): AppState {
  const random = seeded(stays + paddocks);
  const events: LogEvent[] = [];
  for (let p = 0; p < paddocks; p++) events.push(event('paddock.set', { loc: `Farm › Paddock ${p}`, m2: 8000 + p * 100, rest: 30 }));
  const perPaddock = Math.ceil(stays / paddocks);
  for (let p = 0; p < paddocks; p++) {
    // Begun far enough back that every stay lies before today.
    let day = -perPaddock * 3;
    for (let i = 0; i < perPaddock && p * perPaddock + i < stays; i++) {
      const date = addDays(TODAY, day);
      const length = 1 + Math.floor(random() * 4);
      const open = i === perPaddock - 1;
      events.push(event('graze.set', {
        gid: `g${p}-${i}`, loc: `Farm › Paddock ${p}`, uids: [], date, days: 7,
        out: open ? null : addDays(date, length), heads: { [SPECIES[i % 3]!]: 1 + Math.floor(random() * 20) },
      }));
      // Every third stay overlaps the next; the others leave a rest of a day or two.
      day += i % 3 === 0 ? length - 1 : length + Math.floor(random() * 2);
    }
    for (let c = 0; c < perPaddock / 10; c++) events.push(event('grass.check', { id: `k${p}-${c}`, loc: `Farm › Paddock ${p}`, date: addDays(TODAY, -c * 20), cm: 8 }));
  }
  return rebuildState(events);
}

/** Makes the state grow by one event, as every change does, so nothing worked out before is kept. */
function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const lines: string[] = [`pastures (node ${process.version})`];

const reportTimes = [2_000, 4_000, 8_000].map((n) => {
  const s = farm(n, 1);
  return best(() => {
    touch(s);
    paddockReport(s, 'Farm › Paddock 0', '1900-01-01', '2099-12-31', TODAY);
  });
});
lines.push('paddockReport of one paddock over all its years, after a change (2,000 -> 4,000 -> 8,000 stays):');
lines.push(steps('report', reportTimes));

const farmTimes = [10_000, 20_000].map((n) => {
  const s = farm(n, 40);
  return {
    csv: best(() => {
      touch(s);
      pastureCsv(s, TODAY);
    }),
    statuses: best(() => {
      touch(s);
      for (let p = 0; p < 40; p++) paddockStatus(s, `Farm › Paddock ${p}`, TODAY);
    }),
  };
});
lines.push('40 paddocks (10,000 -> 20,000 stays), after a change:');
lines.push(steps('pastureCsv', farmTimes.map((t) => t.csv)));
lines.push(steps('40 paddock statuses', farmTimes.map((t) => t.statuses)));

console.log(lines.join('\n'));
