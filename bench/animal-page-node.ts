// One animal's page on farms of 100,000 and 200,000 records, a doubling apart: drawn after a change
// (its History, weights and breedings indexed again from the whole log) and drawn again.
import { best, steps } from './timing';
import { animalPageMarkup } from '../web/animals/page/animal-page';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { seeded } from './replay-workload';

const START = Date.parse('2025-01-01T08:00:00.000Z');
const TODAY = '2026-06-15';

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `p-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

/**
 * About `total` records: goats with weights, notes, health checks, treatments, moves, breedings and
 * kiddings, each animal with some 40 records of its own; the animal drawn is "a0", a doe.
 */
function farm(total: number): AppState {
  const random = seeded(total);
  const events: LogEvent[] = [event('terms.ok', { v: 1, by: 'Ann' })];
  const animals = Math.floor(total / 40);
  for (let i = 0; i < animals; i++) {
    events.push(event('unit.add', { uid: `a${i}`, species: 'goat', sex: i % 2 === 0 ? 'F' : 'M', name: `Goat ${i}`, tag: `T${i}`, birth: '2024-03-01', location: 'Barn' }));
  }
  let i = 0;
  while (events.length < total) {
    const uid = `a${i % animals}`;
    const date = addDays('2025-01-01', Math.floor(random() * 530));
    switch (i % 8) {
      case 0: events.push(event('weight', { uid, date, kg: 30 + random() * 40 })); break;
      case 1: events.push(event('note', { uid, date, text: `Note ${i}` })); break;
      case 2: events.push(event('health', { uid, hid: `h${i}`, date, kind: 'check', text: 'Fine' })); break;
      case 3: events.push(event('treat', { tid: `t${i}`, uids: [uid], date, product: 'Wormer', reason: 'worms' })); break;
      case 4: events.push(event('unit.edit', { uid, fields: { location: random() < 0.5 ? 'Barn' : 'Pasture 1' }, moveDate: date })); break;
      case 5: if (i % 2 === 0) events.push(event('breed', { bid: `b${i}`, dam: uid, sire: 'a1', date })); break;
      case 6: events.push(event('breed.edit', { bid: `b${i - 1}`, date })); break;
      default: events.push(event('task.done', { key: `overdue|${uid}|${date}`, date })); break;
    }
    i++;
  }
  return rebuildState(events);
}

/** Makes the state grow by one event, as every change does, so nothing worked out before is kept. */
function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const ctx = { today: TODAY, parentMode: true, treat: false };
const runs = [100_000, 200_000].map((n) => {
  const s = farm(n);
  const lines = (animalPageMarkup(s, 'a0', ctx).match(/<li>/g) ?? []).length;
  return {
    lines,
    after: best(() => {
      touch(s);
      animalPageMarkup(s, 'a0', ctx);
    }),
    again: best(() => animalPageMarkup(s, 'a0', ctx)),
  };
});
console.log([
  `animal page (node ${process.version})`,
  `one doe's page (100,000 -> 200,000 records; ${runs.map((r) => r.lines).join(' -> ')} History lines):`,
  steps('drawn after a change', runs.map((r) => r.after)),
  steps('drawn again', runs.map((r) => r.again)),
].join('\n'));
