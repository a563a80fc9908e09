// The Feed page's estimates on farms with years of feedings: 10 feeds, each fed three times a day,
// bought every month and recounted every quarter, with 40 rations (some switched off). Each size is
// a doubling of the years, so the growth shows whether the cost stays near linear; a single call
// is set beside one plain pass over that feed's feedings.
import { best as bestOf, steps as stepsOf } from './timing';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { feedOnHand } from '../web/places/feed/on-hand';

const START = Date.parse('2018-01-01T08:00:00.000Z');
const FEEDS = 10;
const RATIONS = 40;

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `b-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

function farm(years: number): { state: AppState; today: string } {
  const first = '2018-01-01';
  const days = years * 365;
  const today = addDays(first, days - 1);
  const events: LogEvent[] = [event('farm.set', { feedModes: { ration: true, log: true, recount: true, cost: true } })];
  for (let u = 0; u < 40; u++) events.push(event('unit.add', { uid: `u${u}`, species: 'goat', name: `Goat ${u}` }));
  for (let f = 0; f < FEEDS; f++) events.push(event('feed.set', { fid: `f${f}`, name: `Feed ${f}`, bagSize: 50 }));
  for (let r = 0; r < RATIONS; r++) {
    const off = r % 4 === 0 ? { active: false, offDate: addDays(first, Math.floor(days / 2)) } : { active: true };
    events.push(event('ration.set', { rid: `r${r}`, fid: `f${r % FEEDS}`, uids: [`u${r}`, `u${(r + 1) % 40}`], perHead: 0.5, from: first, active: true }));
    if (!off.active) events.push(event('ration.set', { rid: `r${r}`, ...off }));
  }
  for (let d = 0; d < days; d++) {
    const date = addDays(first, d);
    for (let f = 0; f < FEEDS; f++) {
      if (d % 30 === 0) events.push(event('feed.buy', { fid: `f${f}`, date, bags: 20, size: 50, price: 300 }));
      if (d % 91 === 45) events.push(event('feed.count', { fid: `f${f}`, date, amount: 400 }));
      for (let k = 0; k < 3; k++) {
        events.push(event('feed.log', { fid: `f${f}`, date, amount: 1.5, ...(k === 0 ? { uid: `u${f}` } : {}) }));
      }
    }
  }
  return { state: rebuildState(events), today };
}

/** Makes the state grow by one event, as every change does, so the kept index is built again. */
function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const ROUNDS = 15;
const best = (run: () => void, rounds = ROUNDS, repeat = 1): number => bestOf(run, rounds, repeat);
const steps = (label: string, times: readonly number[], unit = 'ms', digits = 2): string => stepsOf(label, times, unit, digits);

const YEARS = [1, 2, 4, 8];
const rows = YEARS.map((years) => {
  const { state, today } = farm(years);
  const all = (): void => {
    for (let f = 0; f < FEEDS; f++) feedOnHand(state, `f${f}`, today);
  };
  const page = best(() => {
    touch(state);
    all();
  });
  all();
  const tick = best(() => touch(state));
  const call = best(() => feedOnHand(state, 'f3', today), ROUNDS, 200) * 1000;
  // One plain pass over the feed's own feedings: what a call may cost a small multiple of.
  const own = state.feedLogs.filter((log) => log.fid === 'f3');
  let sink = 0;
  const pass = best(() => {
    for (const log of own) sink += log.date <= today ? log.amount : 0;
  }, ROUNDS, 20) * 1000;
  if (sink < 0) console.log(sink);
  return { years, entries: own.length, page, call, pass, tick };
});

const lines = [`feed estimates (node ${process.version}); 10 feeds, 3 feedings a day each, 40 rations`];
lines.push(`years: ${YEARS.join(' -> ')}; feedings of one feed: ${rows.map((r) => r.entries).join(' -> ')}`);
lines.push(steps('Feed page after a change (index built, 10 feeds)', rows.map((r) => r.page)));
lines.push(steps('the change alone (one event applied)', rows.map((r) => r.tick)));
lines.push(steps('one feedOnHand call with the index kept', rows.map((r) => r.call), 'µs', 1));
lines.push(steps('one pass over that feed\'s feedings', rows.map((r) => r.pass), 'µs', 1));
lines.push(`  a call against a pass: ${rows.map((r) => `x${(r.call / r.pass).toFixed(3)}`).join(', ')}`);
lines.push(`  the page after a change against a pass over each feed: ${rows.map((r) => `x${(r.page * 1000 / (r.pass * FEEDS)).toFixed(1)}`).join(', ')}`);
console.log(lines.join('\n'));
