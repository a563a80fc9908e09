// One save and its redraw on generated farms of 100,000 and 400,000 events: a chore checked off
// (with its eggs), a weight, a money entry, each applied as the page applies it and followed by the
// redraw of the page it is made on; and each page's first draw on a fresh state. A save should cost
// the same however long the history; the growth per size shows it. Then (unless --no-routes) the same
// saves made in the built pages in Chromium, and every route of the route table drawn once there.
import { generateLog } from './replay-workload';
import { parseLogText, type LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { EMPTY_SLOTS, todayMarkup } from '../web/chores/today/today-page';
import { cardContext, todayChoreList } from '../web/chores/checkoff/chore-list';
import { homeItems } from '../web/chores/home/items';
import { reportCardLine } from '../web/chores/report/report-card-line';
import { feedLowSection } from '../web/places/feed/low-section';
import { problemList } from '../web/places/problems/problem-list';
import { holdsBoard } from '../web/health/withdrawal/displays';
import { animalPageMarkup } from '../web/animals/page/animal-page';
import { feedMarkup } from '../web/places/feed/feed-page';
import { seedLogIndex } from '../web/core/fixes/log-index';
import { IdMap } from '../web/core/log/id-map';
import { routeDraws, type RouteDraw } from './saves-routes';
import { pageSaves, type PageSaves } from './saves-page';

function option(name: string, fallback: string): string {
  const at = process.argv.indexOf(name);
  return at > 0 && process.argv[at + 1] ? process.argv[at + 1]! : fallback;
}

const SIZES = option('--sizes', '100000,400000').split(',').map(Number);
const SAVES = Number(option('--saves', '9'));
const DEVICE = 'pc7a1b2c';

const median = (xs: readonly number[]): number => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)]!;
};
const time = (run: () => void): number => {
  const t = performance.now();
  run();
  return performance.now() - t;
};

/** The pieces of the Today page and its chore list, as its draw makes them. */
function drawToday(state: AppState, today: string): void {
  todayMarkup(state, today, EMPTY_SLOTS, true);
  todayChoreList(state, null, cardContext(state, false, today, Date.parse(`${today}T12:00:00Z`)));
  homeItems(state, today);
  reportCardLine(state, today);
  feedLowSection(state, today);
  holdsBoard(state, today);
  problemList(state, null, true, DEVICE, today);
}

interface Figures {
  size: number;
  firstToday: number;
  firstAnimal: number;
  firstFeed: number;
  checkOff: number;
  weight: number;
  money: number;
}

function measure(size: number): Figures {
  const events = parseLogText(generateLog(size)).events;
  const state = rebuildState(events);
  // As the store loads a farm: the ids it checks for repeats also start the log's lookup index.
  const byId = new IdMap<LogEvent>(events.length);
  for (const e of events) byId.add(e.id, e);
  seedLogIndex(state.log, byId);
  const lastAt = state.log[state.log.length - 1]!.at;
  const today = lastAt.slice(0, 10);
  let seq = 0;
  const ev = (kind: string, data: Record<string, unknown>): LogEvent => {
    seq += 1;
    return { id: `save-${seq.toString(36)}`, at: new Date(Date.parse(lastAt) + seq * 1000).toISOString(), dev: DEVICE, kind, data };
  };
  const chores = [...state.chores.values()].filter((c) => !c.gone);
  if (chores.length === 0) throw new Error(`the farm of ${size.toLocaleString('en-US')} records has no chores to check off yet: time the saves on 20,000 or more`);
  const uid = [...state.units.keys()][5]!;
  const ctx = { today, parentMode: true, treat: false } as Parameters<typeof animalPageMarkup>[2];
  const firstToday = time(() => drawToday(state, today));
  const firstAnimal = time(() => animalPageMarkup(state, uid, ctx));
  const firstFeed = time(() => feedMarkup(state, true, today));
  const checkOff: number[] = [];
  const weight: number[] = [];
  const money: number[] = [];
  for (let i = 0; i < SAVES; i++) {
    // A check-off of an earlier day (it joins that day's late list) with the eggs counted on it.
    const chore = chores[i % chores.length]!;
    const day = new Date(Date.parse(`${today}T00:00:00Z`) - (i + 1) * 86_400_000).toISOString().slice(0, 10);
    checkOff.push(time(() => {
      applyNewEvents(state, [ev('chore.done', { cid: chore.cid, date: day, by: 'p1', slot: 'am', note: '' }), ev('eggs', { uid, date: day, count: 12, broken: 0, slot: 'am', by: 'p1', cid: chore.cid })]);
      drawToday(state, today);
    }));
    weight.push(time(() => {
      applyNewEvents(state, [ev('weight', { uid, date: today, kg: 40 + i, note: '' })]);
      animalPageMarkup(state, uid, ctx);
    }));
    money.push(time(() => {
      applyNewEvents(state, [ev('money.set', { mid: `save-m${i}`, date: today, kind: 'expense', category: 'feed', amount: 12.5, note: '' })]);
      drawToday(state, today);
    }));
  }
  return { size, firstToday, firstAnimal, firstFeed, checkOff: median(checkOff), weight: median(weight), money: median(money) };
}

const ms = (n: number): string => `${n.toFixed(0)} ms`;

/** A table of figures per size, each row with its growth from the first size to the last. */
function printGrowth(sizes: readonly number[], rows: readonly (readonly [string, readonly number[]])[]): void {
  console.log('| | ' + sizes.map((n) => `${n.toLocaleString('en-US')} events`).join(' | ') + ' | growth |');
  console.log('|---|' + sizes.map(() => '---|').join('') + '---|');
  for (const [label, xs] of rows) console.log(`| ${label} | ${xs.map(ms).join(' | ')} | x${(xs[xs.length - 1]! / xs[0]!).toFixed(2)} |`);
}

// --saves 0: the route draws only.
if (SAVES > 0) {
  const rows = SIZES.map(measure);
  console.log(`saves and first draws (node ${process.version}); medians of ${SAVES} saves`);
  printGrowth(SIZES, [
    ['Today, first draw', rows.map((r) => r.firstToday)],
    ['animal page, first draw', rows.map((r) => r.firstAnimal)],
    ['Feed page, first draw', rows.map((r) => r.firstFeed)],
    ['check-off with eggs + Today redraw', rows.map((r) => r.checkOff)],
    ['weight + animal page redraw', rows.map((r) => r.weight)],
    ['money entry + Today redraw', rows.map((r) => r.money)],
  ]);
}

// The same saves in the built pages (skipped with --no-routes, as every Chromium figure is).
if (SAVES > 0 && !process.argv.includes('--no-routes')) {
  const runs: PageSaves[] = [];
  for (const size of SIZES) runs.push(await pageSaves(size, SAVES));
  console.log(`\nthe same saves in the page (Chromium, the built pages, the real command layer), from the call to the first frame after the redraw; medians of ${SAVES}`);
  printGrowth(SIZES, [
    ['check-off with eggs + Today redraw', runs.map((r) => median(r.checkOff))],
    ['weight + animal page redraw', runs.map((r) => median(r.weight))],
    ['money entry + Today redraw', runs.map((r) => median(r.money))],
  ]);
}

if (!process.argv.includes('--no-routes')) {
  const draws: RouteDraw[][] = [];
  // --profile <folder>: a CPU profile of each route's draw, per size, for Chrome's DevTools.
  const profiles = process.argv.includes('--profile') ? option('--profile', '') : undefined;
  // --routes animals,print: only those routes (the others are neither drawn nor timed).
  const only = option('--routes', '').split(',').filter((r) => r !== '');
  // --idle <ms>: the page first sits that long on Today after start, and its long tasks then are shown.
  const idle = Number(option('--idle', '0'));
  const background: number[][] = [];
  for (const size of SIZES) {
    const run = await routeDraws(size, profiles, only, idle);
    draws.push(run.draws);
    background.push(run.background);
  }
  if (idle > 0) {
    console.log(`\nthe page's tasks of 50 ms and more in its first ${idle} ms on Today after start (the background work a route followed then waits for), longest first`);
    SIZES.forEach((n, i) => console.log(`  ${n.toLocaleString('en-US')} events: ${background[i]!.map(ms).join(', ') || 'none'}`));
  }
  console.log(`\nevery route's first draw in Chromium (dist/), from the address change to the next frame; elements on the page at ${SIZES[SIZES.length - 1]!.toLocaleString('en-US')}`);
  console.log('| route | ' + SIZES.map((n) => `${n.toLocaleString('en-US')} events`).join(' | ') + ' | growth | elements |');
  console.log('|---|' + SIZES.map(() => '---|').join('') + '---|---|');
  draws[0]!.forEach((first, i) => {
    const xs = draws.map((d) => d[i]!.ms);
    const last = draws[draws.length - 1]![i]!;
    console.log(`| ${first.route} \`${last.hash}\` | ${xs.map(ms).join(' | ')} | x${(xs[xs.length - 1]! / xs[0]!).toFixed(2)} | ${last.nodes} |`);
  });
}
