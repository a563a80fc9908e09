import { expect, test } from 'vitest';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram, type DesktopProgram } from './support/desktop-program';
import type { DriverSession } from './support/webdriver';
import { lineMaker } from './support/record-file';
import { addDays, localToday } from '../../web/core/dates';
import { generateLog } from '../../bench/replay-workload';

// The real program on a generated farm of 20,000 events with a hay feed, a hive, a horse with a
// two-feed chart, a doe born ten years ago, a rabbit pairing with long-named ancestors and an open
// problem: each page stays inside the window at 1100 and 390 px, with the words of the mends.
// Pictures in /tmp/family-*.png.

const ME = 'pc-tour-1';

function tourFarm(today: string): string[] {
  // Written by this PC, a parent device of the farm, so every record counts.
  const made = lineMaker('tour', `${addDays(today, -40)}T08:00:00.000Z`);
  const line = (kind: string, data: Record<string, unknown>, dev = ME, at?: string): string => made(kind, data, dev, at);
  const champion = (uid: string, sex: string, sire?: string, dam?: string) =>
    line('unit.add', { uid, kind: 'animal', species: 'rabbit', sex, status: 'reference', name: `Grand Champion ${uid.toUpperCase()} of Whispering Pines Rabbitry`, tag: uid.toUpperCase(), ...(sire ? { sire, dam } : {}) });
  return [
    ...generateLog(20_000).trim().split('\n'),
    line('device.set', { dev: ME, kind: 'pc', name: 'Office' }),
    line('terms.ok', { v: 1, by: 'Ann' }, ME),
    line('feed.set', { fid: 'tour-hay', name: 'Round bales', unit: 'lb', bagSize: 800, lowDays: 7 }),
    line('feed.buy', { fid: 'tour-hay', date: addDays(today, -30), bags: 3, size: 800, price: 180 }),
    line('feed.count', { fid: 'tour-hay', date: addDays(today, -3), amount: 1700 }),
    line('unit.add', { uid: 'tour-hive', kind: 'colony', species: 'bee', name: 'East hive', birth: addDays(today, -300) }),
    line('inspect', { uid: 'tour-hive', date: addDays(today, -5), d: { queen: 'yes', eggs: 'yes', brood: '4', frames: '8', qcells: 'none' } }),
    line('mite', { uid: 'tour-hive', date: addDays(today, -4), sampled: 300, mites: 6 }),
    line('unit.add', { uid: 'tour-dusty', kind: 'animal', species: 'equine', status: 'active', name: 'Dusty', sex: 'W', birth: '2013-12-10' }),
    line('horse.set', { uid: 'tour-dusty', feedFrom: addDays(today, -10), feed: [
      { what: 'Senior feed', am: '3 lb', mid: '1 lb', pm: '3 lb', note: 'Soak it first' },
      { what: 'Timothy hay', am: '2 flakes', mid: '1 flake', pm: '3 flakes', note: 'In the slow feeder' },
    ] }),
    line('unit.add', { uid: 'tour-doe', kind: 'animal', species: 'goat', status: 'active', name: 'Old Clover', sex: 'F', birth: '2016-03-02' }, ME, '2016-03-02T12:00:00.000Z'),
    champion('gs1', 'M'), champion('gd1', 'F'), champion('gs2', 'M'), champion('gd2', 'F'),
    champion('ds', 'M', 'gs1', 'gd1'), champion('dd', 'F', 'gs2', 'gd2'), champion('bs', 'M', 'gs1', 'gd2'), champion('bd', 'F', 'gs2', 'gd1'),
    line('unit.add', { uid: 'tour-daisy', kind: 'animal', species: 'rabbit', sex: 'F', status: 'active', name: 'Daisy', tag: 'D1', sire: 'ds', dam: 'dd' }),
    line('unit.add', { uid: 'tour-ben', kind: 'animal', species: 'rabbit', sex: 'M', status: 'active', name: 'Buckaroo of Hillside', tag: 'B1', sire: 'bs', dam: 'bd' }),
    line('problem.report', { id: 'tour-pr', date: addDays(today, -1), kind: 'fence', urgency: 'today', photo: 'p-tour-missing', where: 'Back pasture', note: 'Gate hinge broke', by: null }, 'phone-kid', `${addDays(today, -1)}T13:05:00.000Z`),
    line('problem.ack', { id: 'tour-pr', by: null }, 'phone-mom', `${addDays(today, -1)}T13:20:00.000Z`),
  ];
}

interface Stop {
  name: string;
  route: string;
  wanted: string;
  /** Words the page shows once mended. */
  says?: string;
}

const STOPS: Stop[] = [
  { name: 'feed', route: '#/feed', wanted: '[data-feed="tour-hay"] .ffig', says: 'bales' },
  { name: 'hive', route: '#/animal/tour-hive', wanted: '.hivecard' },
  { name: 'horse', route: '#/animal/tour-dusty', wanted: '.horsecard .tbl', says: 'In the slow feeder' },
  { name: 'doe', route: '#/animal/tour-doe', wanted: '#animalPg' },
  { name: 'pairing', route: '#/pairing/tour-daisy~tour-ben', wanted: '.pairyoung .pchart', says: 'Whispering Pines' },
  { name: 'today', route: '#/today', wanted: 'main', says: 'has it (' },
];

/** Waits, in short script runs, until the test holds in the page (a big farm takes a while to start). */
async function waitFor(session: DriverSession, test: string, what: string): Promise<void> {
  for (let i = 0; i < 6; i++) {
    if (await session.run<boolean>(`for (let j = 0; j < 100 && !(${test}); j++) await new Promise((r) => setTimeout(r, 100)); return Boolean(${test});`)) return;
  }
  const shown = await session.run<string>(`return location.hash + ' | ' + (document.querySelector('main, .termsgate')?.textContent ?? '').slice(0, 300);`);
  throw new Error(`never showed: ${what} (${shown})`);
}

async function picture(program: DesktopProgram, session: DriverSession, file: string): Promise<void> {
  await session.run('await new Promise((r) => setTimeout(r, 800)); await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));');
  await program.screenshot(session, file);
}

desktopDescribe('the mended pages in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('feed, hive, horse, an old doe, the pairing planner and Today on a generated farm at 1100 and 390 px', { timeout: 600_000 }, async () => {
    const today = localToday();
    program.plantRecords(tourFarm(today));
    writeFileSync(join(program.dataFolder, 'device-id.txt'), ME);
    const session = await program.start();
    try {
      // The problem was answered here before, so no pop-up covers the pages.
      await session.run(`localStorage.setItem('wbq-prob-seen', '["tour-pr"]');`);
      for (const width of [1100, 390]) {
        await session.resize(width, 860);
        for (const stop of STOPS) {
          await waitFor(session, "document.documentElement.dataset.ready === '1'", 'the loaded farm');
          // The generated farm's open problems pop up one after another: each is put off with "Later".
          await session.run(`for (let quiet = 0; quiet < 8; ) {
              const later = document.querySelector('.probpop [data-pp="close"]');
              if (later) { later.click(); quiet = 0; } else quiet += 1;
              await new Promise((r) => setTimeout(r, 250));
            }`);
          await session.run(`location.hash = ${JSON.stringify(stop.route)};`);
          await waitFor(session, `document.querySelector(${JSON.stringify(stop.wanted)})`, stop.wanted);
          const seen = await session.run<{ over: number; text: string }>(`
            await new Promise((r) => setTimeout(r, 300));
            window.scrollTo(0, 0);
            return { over: document.documentElement.scrollWidth - document.documentElement.clientWidth, text: document.querySelector('main').textContent };
          `);
          await picture(program, session, `/tmp/family-${stop.name}-${width}.png`);
          expect(seen.over, `${stop.name} at ${width} px`).toBeLessThanOrEqual(0);
          if (stop.says) expect(seen.text).toContain(stop.says);
          if (stop.name === 'doe') expect(seen.text).not.toMatch(/Disbud|Kid CDT|Colostrum/);
          if (stop.name === 'hive') expect(seen.text).not.toMatch(/\d{4}-\d\d-\d\d/);
        }
      }
    } finally {
      await session.close();
    }
  });
});
