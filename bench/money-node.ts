// The money page's figures over ten years: 25,000 money entries, 2,500 priced feed purchases of 10
// feeds and 40 rations, then the same farm at two and four times the size. Each call runs on a
// state that has just grown by one event, as on every draw, so the per-state indexes are built
// inside the timing; each doubling should cost about twice as much. The rows of the largest farm
// outgrow V8's young generation, whose copying then shows in the figures: run it a second time
// with --max-semi-space-size=128 to see the work alone.
import { best, steps } from './timing';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { moneySummary } from '../web/business/money/money-summary';
import { periodMoney } from '../web/business/money/period-money';
import { taxCsv } from '../web/business/money/tax-csv';

const START = Date.parse('2016-01-01T08:00:00.000Z');
const FIRST = '2016-01-01';
const DAYS = 3650;
const CATEGORIES = ['feed', 'vet / medicine', 'eggs', 'animal sale', 'fuel', 'other'];

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `m-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

function farm(scale: number): AppState {
  const entries = 25_000 * scale;
  const buys = 2_500 * scale;
  const events: LogEvent[] = [event('farm.set', { taxLines: { 'expense|fuel': '-' } })];
  for (let p = 0; p < 4; p++) events.push(event('person.set', { pid: `k${p}`, name: `Kid ${p}`, role: 'youth' }));
  for (let u = 0; u < 80; u++) events.push(event('unit.add', { uid: `u${u}`, species: u % 2 ? 'goat' : 'rabbit', name: `Animal ${u}` }));
  for (let f = 0; f < 10; f++) events.push(event('feed.set', { fid: `f${f}`, name: `Feed ${f}`, bagSize: 50 }));
  for (let r = 0; r < 40; r++) {
    events.push(event('ration.set', { rid: `r${r}`, fid: `f${r % 10}`, uids: [`u${r}`, `u${r + 40}`], perHead: 0.5, from: FIRST, active: true }));
  }
  for (let i = 0; i < entries; i++) {
    const kind = i % 3 === 0 ? 'income' : 'expense';
    events.push(event('money.set', {
      mid: `e${i}`, date: addDays(FIRST, Math.floor((i * DAYS) / entries)), kind, category: CATEGORIES[i % CATEGORIES.length],
      amount: 10 + (i % 997) / 100, uid: i % 5 === 0 ? `u${i % 80}` : null, pid: i % 7 === 0 ? `k${i % 4}` : null, note: `Entry ${i}`,
    }));
  }
  for (let b = 0; b < buys; b++) {
    events.push(event('feed.buy', { fid: `f${b % 10}`, date: addDays(FIRST, Math.floor((b * DAYS) / buys)), bags: 2, size: 50, price: 30.5 }));
  }
  return rebuildState(events);
}

function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const SCALES = [1, 2, 4];
const FROM = FIRST;
const TO = addDays(FIRST, DAYS);
const times = { rows: [] as number[], summary: [] as number[], csv: [] as number[] };
for (const scale of SCALES) {
  const state = farm(scale);
  times.rows.push(best(() => {
    touch(state);
    periodMoney(state, FROM, TO);
  }, 9));
  const rows = periodMoney(state, FROM, TO);
  times.summary.push(best(() => moneySummary(rows), 9));
  times.csv.push(best(() => {
    touch(state);
    taxCsv(state, periodMoney(state, FROM, TO));
  }, 9));
}

console.log(`money (node ${process.version}); ten years, 25,000 entries and 2,500 priced feed purchases at ${SCALES.join('x, ')}x`);
console.log(steps('periodMoney', times.rows));
console.log(steps('moneySummary', times.summary));
console.log(steps('periodMoney + taxCsv', times.csv));
