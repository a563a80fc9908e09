// The running timers the one-second tick asks for, on farms with a week to three years of step
// timers (ten chores, three timed steps each, every day). The farm state does not change between
// ticks, so the timers are indexed once; each tick must then visit only the timers that ended
// within the last day. A tick on three years should cost what a tick on one week does.
import { best } from './timing';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { runningTimers } from '../web/chores/timers/running';

const FIRST = '2024-01-01';
const CHORES = 10;
const STEPS = 3;

let seq = 0;
function event(kind: string, data: Record<string, unknown>, at: number): LogEvent {
  seq += 1;
  return { id: `t-${seq.toString(36).padStart(8, '0')}`, at: new Date(at).toISOString(), dev: 'phone1', kind, data };
}

function farm(days: number): { state: AppState; now: number } {
  const events: LogEvent[] = [];
  const start = Date.parse(`${FIRST}T06:00:00.000Z`);
  const steps = Array.from({ length: STEPS }, (_, i) => ({ id: `s${i}`, text: `Step ${i}`, timer: { mins: 10 } }));
  for (let c = 0; c < CHORES; c++) events.push(event('chore.set', { cid: `c${c}`, title: `Chore ${c}`, start: FIRST, steps }, start));
  for (let d = 0; d < days; d++) {
    const date = addDays(FIRST, d);
    for (let c = 0; c < CHORES; c++) {
      for (let s = 0; s < STEPS; s++) {
        const at = start + d * 86_400_000 + (c * STEPS + s) * 60_000;
        events.push(event('chore.step', { cid: `c${c}`, date, sid: `s${s}`, by: 'kid' }, at));
        events.push(event('chore.timer', { cid: `c${c}`, date, sid: `s${s}`, end: at + 600_000, msg: 'Up', by: 'kid', next: null }, at));
      }
    }
  }
  const now = start + (days - 1) * 86_400_000 + 5 * 60_000;
  return { state: rebuildState(events), now };
}

const sizes: [string, number][] = [['1 week', 7], ['1 year', 365], ['3 years', 3 * 365]];
console.log('Running timers per tick (least of 15 rounds of 1000 ticks, state indexed before):');
for (const [label, days] of sizes) {
  const { state, now } = farm(days);
  runningTimers(state, now);
  const perTick = best(() => {
    for (let k = 0; k < 1000; k++) runningTimers(state, now + k * 1000);
  }, 15) / 1000;
  console.log(`  ${label} (${(days * CHORES * STEPS).toLocaleString('en-US')} timers): ${(perTick * 1000).toFixed(2)} µs a tick`);
}
