// The meat-batch table on farms with ten years of broiler batches: each batch with losses, two
// processing days, the chick purchase, the processing fee and sales, and every batch on two shared
// rations (starter, then finisher) besides a few bought feeds. Each size doubles the batches over the
// same ten years, so the growth shows whether the cost stays near linear. A draw after a change
// works the figures out again; a draw on the same day without one reads them.
import { best as bestOf, steps as stepsOf } from './timing';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { meatBatchTable } from '../web/business/meat/meat-batch-table';

const START = Date.parse('1990-01-01T08:00:00.000Z');
const FIRST = '1990-01-01';
const DAYS = 10 * 365;

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `m-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

function farm(batches: number): { state: AppState; today: string } {
  const today = addDays(FIRST, DAYS);
  const events: LogEvent[] = [event('farm.set', { name: 'Bench farm' })];
  for (const fid of ['starter', 'finisher', 'own']) events.push(event('feed.set', { fid, name: fid, unit: 'lb', bagSize: 50 }));
  const uids: string[] = [];
  for (let b = 0; b < batches; b++) {
    const uid = `b${b}`;
    uids.push(uid);
    const arrived = addDays(FIRST, Math.floor((b * (DAYS - 70)) / batches));
    const own = b % 4 === 0;
    events.push(event('unit.add', {
      uid, kind: 'group', species: 'poultry', name: `Batch ${b}`, count: 25, birth: arrived,
      batch: { arrived, procDue: addDays(arrived, 56), feedMode: own ? 'own' : 'ration', feeds: own ? ['own'] : [] },
    }));
    events.push(event('money.set', { mid: `buy-${uid}`, date: arrived, kind: 'expense', category: 'animal purchase', amount: 62.5, uid }));
    if (own) events.push(event('feed.buy', { fid: 'own', date: addDays(arrived, -3), bags: 6, size: 50, price: 120 }));
    events.push(event('group.count', { uid, delta: -1, date: addDays(arrived, 5), reason: 'Died: Predator' }));
    events.push(event('group.count', { uid, delta: -1, date: addDays(arrived, 20), reason: 'Leg problems (Culled)' }));
    events.push(event('weight', { uid, date: addDays(arrived, 49), kg: 2.6, note: '' }));
    events.push(event('batch.proc', { uid, id: `${uid}-p1`, date: addDays(arrived, 56), birds: 12, where: 'farm', liveKg: 33, dressedKg: 23, hours: 3 }));
    events.push(event('batch.proc', { uid, id: `${uid}-p2`, date: addDays(arrived, 63), birds: 11, where: 'processor', who: 'Valley' }));
    events.push(event('money.set', { mid: `proc-${uid}-p2-fee`, date: addDays(arrived, 63), kind: 'expense', category: 'processing', amount: 49.5, uid, qty: 11, per: 'bird' }));
    events.push(event('money.set', { mid: `${uid}-s`, date: addDays(arrived, 64), kind: 'income', category: 'meat', amount: 400, uid, qty: 20, per: 'bird' }));
  }
  for (let d = 0; d < DAYS; d += 30) events.push(event('feed.buy', { fid: d % 60 ? 'starter' : 'finisher', date: addDays(FIRST, d), bags: 10, size: 50, price: 180 }));
  events.push(event('ration.set', { rid: 'r-start', fid: 'starter', uids, perHead: 0.15, from: FIRST, active: true }));
  events.push(event('ration.set', { rid: 'r-fin', fid: 'finisher', uids, perHead: 0.3, from: FIRST, active: true }));
  return { state: rebuildState(events), today };
}

/** Makes the state grow by one event, as every change does, so the kept figures are worked out again. */
function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const ROUNDS = 21;
const SIZES = [200, 400, 800];
const rows = SIZES.map((batches) => {
  const { state, today } = farm(batches);
  const changed = bestOf(() => {
    touch(state);
    meatBatchTable(state, today);
  }, ROUNDS);
  const kept = bestOf(() => meatBatchTable(state, today), ROUNDS, 10);
  return { batches, changed, kept };
});

const lines = [`meat batches (node ${process.version}); ten years, every batch on two shared rations`];
lines.push(`batches: ${SIZES.join(' -> ')}`);
lines.push(stepsOf('batch table after a change (figures worked out)', rows.map((r) => r.changed), 'ms', 2));
lines.push(stepsOf('batch table', rows.map((r) => r.kept), 'ms', 2));
console.log(lines.join('\n'));
