import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM, type HostAdapter } from './support/host-adapter';
import { parseLogText } from '../../web/core/log/event';
import { rebuildState } from '../../web/core/log/rebuild-state';
import { DRAW_FAILED_TEXT } from '../../web/core/shell/draw-failed';
import { HOSTILE_TODAY, hostileCases, hostileFarmLines } from '../support/hostile-lines';

// Every route and every animal's page of a farm that holds, for every record kind, one line per
// hostile value in each field: the header and the navigation always draw, no page fails or
// throws, and no value turns into markup.
const dist = useDist({ host: true });
const host = (): HostAdapter => dist.host!;

const LINES = hostileFarmLines();
const STATE = rebuildState(parseLogText(LINES.join('\n')).events);

const FIXED_ROUTES = [
  'today', 'animals', 'map', 'locations', 'pastures', 'chores', 'board', 'reportcard', 'feed', 'money', 'money/animals',
  'production', 'production/snap-2026-05', 'yearend/2026', 'yearend/2025', 'pictures', 'records', 'report', 'worksheet',
  'add', 'settings', 'rules', 'equipment', 'horses', 'horseforms', 'pairing', 'print',
];

const enc = (value: string): string => encodeURIComponent(value);

/** The animals whose sire or dam a hostile line changed: their pedigrees draw those values. */
const PARENTS_CHANGED = hostileCases()
  .filter((c) => c.kind === 'unit.edit' && (c.path.includes('sire') || c.path.includes('dam')))
  .map((c) => String(c.data.uid));

/** Every route of the farm: the fixed pages, then each record's own page. */
function routes(): string[] {
  const own = [
    ...[...STATE.units.keys()].map((uid) => `animal/${enc(uid)}`),
    ...['u-doe', 'u-buck', 'u-flock', 'u-kid', ...PARENTS_CHANGED].map((uid) => `pedigree/${enc(uid)}`),
    ...['u-horse'].flatMap((uid) => [`horsecard/${uid}`, `stallcard/${uid}`, `boardstmt/${uid}`]),
    ...[...STATE.equip.keys()].map((eid) => `equipment/${enc(eid)}`),
    ...[...STATE.procDays.keys()].map((id) => `procday/${enc(id)}`),
    ...[...STATE.paddocks.values()].map((p) => `loc/${enc(p.loc)}`),
    ...[...STATE.grazes.keys()].map((gid) => `pastures/${enc(gid)}`),
  ];
  return [...FIXED_ROUTES, ...own].map((r) => `#/${r}`);
}

let page: Page;
const pageErrors: string[] = [];

beforeAll(async () => {
  host().emptyDataFolder();
  mkdirSync(host().dataFolder, { recursive: true });
  writeFileSync(join(host().dataFolder, 'barnlow-log.jsonl'), LINES.join('\n') + '\n');
  const context = await dist.browser.newContext({ viewport: { width: 1100, height: 900 }, timezoneId: 'UTC' });
  page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  // Any dialog a page opens on its own is answered, so the run never waits on it.
  page.on('dialog', (d) => {
    d.dismiss().catch(() => undefined);
  });
  await page.clock.install({ time: new Date(`${HOSTILE_TODAY}T12:00:00Z`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${dist.server.url}/index.html#/today`);
  // Thousands of hostile lines load slowly on a busy machine: the file's own limit holds.
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached', timeout: 200_000 });
}, 240_000);

afterAll(async () => {
  await page?.context().close();
});

interface Drawn {
  header: boolean;
  nav: number;
  failed: boolean;
  markup: string[];
}

/** Draws the route into an emptied root and reads what came out. */
async function draw(route: string): Promise<Drawn> {
  return page.evaluate(async ({ route, failedText }) => {
    document.querySelector('.modal, dialog')?.remove();
    const root = document.getElementById('app')!;
    // A page that first asks the host (the Print page reads the farm's logo) can take seconds on a busy machine.
    const settle = async (): Promise<void> => {
      for (let i = 0; i < 3000 && !root.querySelector('main'); i++) await new Promise((r) => setTimeout(r, 10));
    };
    if (location.hash === route) {
      root.innerHTML = '';
      location.hash = '#/none';
      await settle();
    }
    root.innerHTML = '';
    location.hash = route;
    await settle();
    // Pages that draw in steps finish within a few turns of the event loop.
    for (let i = 0; i < 5; i++) await new Promise((r) => setTimeout(r, 0));
    const w = window as unknown as { __pwned?: unknown };
    const markup = [
      ...[...document.querySelectorAll('img[src="x"], svg[onload], [onerror], [onload]')].map((el) => el.outerHTML.slice(0, 80)),
      ...[...document.querySelectorAll('script')].filter((s) => s.textContent?.includes('__pwned')).map(() => 'script'),
      ...(w.__pwned !== undefined ? ['a script ran'] : []),
    ];
    return {
      header: root.querySelector('header.top .brand') !== null,
      nav: root.querySelectorAll('header.top nav.wide a').length,
      failed: (root.textContent ?? '').includes(failedText),
      markup,
    };
  }, { route, failedText: DRAW_FAILED_TEXT });
}

test('the hostile farm holds every kind many times over', () => {
  expect(LINES.length).toBeGreaterThan(5000);
  expect(STATE.units.size).toBeGreaterThan(100);
});

test('every route and every record page draws with its header and navigation, fails nowhere and shows no markup', async () => {
  const problems: string[] = [];
  for (const route of routes()) {
    const drawn = await draw(route);
    if (!drawn.header || drawn.nav === 0) problems.push(`${route}: no header or navigation`);
    if (drawn.failed) problems.push(`${route}: part of the page failed`);
    if (drawn.markup.length > 0) problems.push(`${route}: markup ${drawn.markup.join(' | ')}`);
  }
  expect(problems).toEqual([]);
  expect(pageErrors).toEqual([]);
}, 900_000);
