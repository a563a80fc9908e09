// Animals page and pedigree figures on large farms: the list drawn by species and by growth, the
// inbreeding of every animal, and the known generations of a closed herd. Each case runs at two
// sizes a doubling apart, so the growth shows whether it stays near linear.
import { best, steps } from './timing';
import { inbreedingOf, pedigreeDepth } from '../web/animals/pedigree';
import { animalsMarkup } from '../web/animals/list/animals-page';
import type { AnimalFilter } from '../web/animals/list/filter';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { seeded } from './replay-workload';

const START = Date.parse('2026-01-01T08:00:00.000Z');
const TODAY = '2026-06-15';

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `b-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

const SPECIES = ['goat', 'rabbit', 'sheep', 'cattle', 'swine'];

/** n animals, each with 10 weights, an open breeding (females) or a pairing record, and a treatment. */
function listFarm(n: number): AppState {
  const random = seeded(n);
  const events: LogEvent[] = [event('farm.set', { locations: ['Barn', 'Barn › Stall 1', 'Pasture 1', 'Pasture 2'] })];
  const places = ['Barn', 'Barn › Stall 1', 'Pasture 1', 'Pasture 2', 'Barn › Stall 2'];
  for (let i = 0; i < n; i++) {
    const uid = `a${i}`;
    const sex = i % 2 === 0 ? 'F' : 'M';
    events.push(event('unit.add', {
      uid, species: SPECIES[i % SPECIES.length], sex, name: `Animal ${i}`, tag: `T${i}`, breed: 'Mixed',
      birth: addDays('2024-01-01', Math.floor(random() * 700)), location: places[i % places.length],
    }));
    for (let w = 0; w < 10; w++) {
      events.push(event('weight', { uid, date: addDays('2026-01-01', w * 15), kg: 20 + w * (1 + random()) }));
    }
    events.push(event('breed', { bid: `b${i}`, dam: sex === 'F' ? uid : `a${i - 1}`, sire: `a${(i + 1) % n}`, date: '2026-04-01' }));
    events.push(event('treat', { tid: `t${i}`, uids: [uid], date: addDays('2026-06-01', i % 20), product: 'Wormer', meat_days: 14 }));
  }
  return rebuildState(events);
}

/** n animals of a herd closed after its founders: each the young of two of the 200 animals before it. */
function pedigreeFarm(n: number): AppState {
  const random = seeded(n + 1);
  const events: LogEvent[] = [];
  for (let i = 0; i < n; i++) {
    const parents = i < 50 ? {} : {
      sire: `p${i - 1 - Math.floor(random() * Math.min(200, i - 1))}`,
      dam: `p${i - 1 - Math.floor(random() * Math.min(200, i - 1))}`,
    };
    events.push(event('unit.add', { uid: `p${i}`, species: 'goat', ...parents }));
  }
  return rebuildState(events);
}

/** g generations of `width` animals, each the young of two animals of the generation before. */
function closedHerd(g: number, width: number): AppState {
  const random = seeded(g * width);
  const events: LogEvent[] = [];
  for (let k = 0; k <= g; k++) {
    for (let j = 0; j < width; j++) {
      const parents = k === 0 ? {} : { sire: `h${k - 1}-${Math.floor(random() * width)}`, dam: `h${k - 1}-${Math.floor(random() * width)}` };
      events.push(event('unit.add', { uid: `h${k}-${j}`, species: 'sheep', ...parents }));
    }
  }
  return rebuildState(events);
}

/** Makes the state grow by one event, as every change does, so nothing worked out before is kept. */
function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const filter = (adg: boolean): AnimalFilter => ({ species: 'all', q: '', archived: false, harvested: false, adg, loc: '' });

const lines: string[] = [`animals and pedigrees (node ${process.version})`];

// Each farm is built, measured and let go before the next, so a larger one is never timed beside a smaller one.
// 20,000 shows the trend past the jump from 5,000 to 10,000, where the farm outgrows the processor's caches.
const LIST_SIZES = [5_000, 10_000, 20_000];
const listTimes = LIST_SIZES.map((n) => {
  const s = listFarm(n);
  return [false, true].map((adg) => ({
    after: best(() => {
      touch(s);
      animalsMarkup(s, filter(adg), TODAY);
    }),
    again: best(() => animalsMarkup(s, filter(adg), TODAY)),
  }));
});
for (const [i, adg] of [false, true].entries()) {
  const runs = listTimes.map((modes) => modes[i]!);
  lines.push(`Animals list, ${adg ? 'growth mode' : 'by species'} (5,000 -> 10,000 -> 20,000 animals, 10 weights, a breeding, a treatment each):`);
  lines.push(steps('drawn after a change', runs.map((r) => r.after)));
  lines.push(steps('drawn again (a filter change)', runs.map((r) => r.again)));
}

const every = (s: AppState): void => {
  for (const uid of s.units.keys()) inbreedingOf(s, uid, 6);
};
const coiTimes = [2_500, 5_000].map((n) => {
  const s = pedigreeFarm(n);
  return {
    first: best(() => {
      touch(s);
      every(s);
    }),
    second: best(() => every(s)),
  };
});
lines.push('inbreedingOf of every animal at 6 generations (2,500 -> 5,000 animals):');
lines.push(steps('first pass', coiTimes.map((t) => t.first)));
lines.push(steps('second pass, from the kept answers', coiTimes.map((t) => t.second)));

const width = 1_000;
const depthRuns = [15, 30].map((g) => {
  const s = closedHerd(g, width);
  return best(() => {
    touch(s);
    for (let j = 0; j < width; j++) pedigreeDepth(s, `h${g}-${j}`);
  });
});
lines.push(`pedigreeDepth of the youngest generation of a closed herd of ${width} a generation (15 -> 30 generations):`);
lines.push(steps('known generations', depthRuns));

console.log(lines.join('\n'));
