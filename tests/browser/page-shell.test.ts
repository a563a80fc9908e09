import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useHarness } from './support/harness';
import { appVersion } from '../../scripts/version.mjs';

type Harness = {
  shell: typeof import('../../web/core/shell');
  kit: typeof import('../../web/core/kit');
  calls: Array<{ name: string; at: number; args: unknown[] }>;
  draws: Record<string, unknown[][]>;
};
declare const harness: Harness;

interface Start {
  setup?: { services?: boolean; paddocks?: boolean; pages?: boolean; termsAgree?: string; failIn?: string; brokenPages?: boolean };
  prefs?: Record<string, unknown>;
  /** Record-log lines the fake host answers load_log with; an Error text makes load_log fail. */
  log?: unknown[];
  failLoad?: string;
  hash?: string;
  width?: number;
  clockAt?: string;
  /** The fake clock stands still until the test runs it (no creep while the page starts). */
  pauseClock?: boolean;
}

const HOSTILE = '<img src=x onerror="window.__owned=1">';

const run = useHarness('tests/browser/fixtures/shell-harness.ts', { styles: true });



function line(id: string, kind: string, data: Record<string, unknown>, dev = 'pc1'): string {
  return JSON.stringify({ id, at: '2026-05-01T10:00:00.000Z', dev, kind, data });
}

/** Opens the harness behind a fake desktop host; returns once the start-up chain has settled. */
async function open(start: Start = {}): Promise<Page> {
  const context = await run.browser.newContext({ viewport: { width: start.width ?? 1200, height: 800 }, timezoneId: 'UTC' });
  const page = await context.newPage();
  // A clock to be paused starts a minute early, so a busy machine cannot carry it past the pause before it is set.
  const early = start.pauseClock ? 60_000 : 0;
  if (start.clockAt) await page.clock.install({ time: new Date(Date.parse(start.clockAt) - early) });
  if (start.clockAt && start.pauseClock) await page.clock.pauseAt(new Date(start.clockAt));
  await page.addInitScript(
    ({ setup, prefs, log, failLoad }) => {
      const w = window as unknown as Record<string, unknown>;
      w.__setup = setup;
      w.__diag = [];
      w.__appended = [];
      if (prefs) localStorage.setItem('wbq-device', JSON.stringify(prefs));
      w.hostBridge = {
        invoke(name: string, args: { text?: string; lines?: string[] }) {
          if (name === 'device_id') return Promise.resolve('pc1');
          if (name === 'load_log') return failLoad ? Promise.reject(failLoad) : Promise.resolve(log.map((l) => l + '\n').join(''));
          if (name === 'diag_log') (w.__diag as string[]).push(args.text ?? '');
          if (name === 'append_events') (w.__appended as string[]).push(...(args.lines ?? []));
          return Promise.resolve(null);
        },
      };
    },
    { setup: start.setup ?? {}, prefs: start.prefs ?? null, log: start.log ?? [], failLoad: start.failLoad ?? '' },
  );
  await page.goto(`${run.server.url}/index.html${start.hash ?? ''}`);
  if (start.pauseClock) {
    // The clock stands still: move it on in small steps until the start-up has settled.
    for (let i = 0; i < 500 && !(await page.$('html[data-ready="1"]')); i++) await page.clock.runFor(10);
  }
  await page.waitForSelector('html[data-ready="1"]');
  return page;
}

describe('navigation and routes', () => {
  test('12 entries without paddocks, 13 on #/pastures or with a paddock; Help goes to the page section', async () => {
    const page = await open({ hash: '#/animals' });
    expect(await page.locator('nav.wide a').count()).toBe(12);
    expect(await page.locator('nav a[href="#/pastures"]').count()).toBe(0);
    expect(await page.getAttribute('nav.wide a:has-text("Help")', 'href')).toBe('#/help/animals');
    expect(await page.textContent('.brand b')).toBe('Animals');
    expect(await page.textContent('main .empty h2')).toBe('Animals');
    // There is no logo picture beside this page: the letter stands in.
    await expect.poll(() => page.textContent('.brand .logo')).toBe('B');

    await page.evaluate(() => (location.hash = '#/pastures'));
    await expect.poll(() => page.locator('nav.wide a').count()).toBe(13);
    expect(await page.locator('nav.drop a').count()).toBe(13);
    expect(await page.getAttribute('nav.wide a.on', 'href')).toBe('#/pastures');
    await page.evaluate(() => (location.hash = '#/pictures'));
    await expect.poll(() => page.getAttribute('nav.wide a:has-text("Help")', 'href')).toBe('#/help');
    await page.evaluate(() => (location.hash = '#/today'));
    await expect.poll(() => page.getAttribute('nav.wide a:has-text("Help")', 'href')).toBe('#/help/home');
    expect(await page.locator('nav.wide a').count()).toBe(12);

    const withPaddock = await open({ setup: { paddocks: true } });
    expect(await withPaddock.locator('nav.wide a').count()).toBe(13);
    expect(await withPaddock.textContent('nav.wide a[href="#/pastures"]')).toBe('🌱Pastures');
  });

  test("a new route starts at the top, not at the previous page's scroll", async () => {
    const page = await open({ hash: '#/animals' });
    await page.evaluate(() => {
      document.body.style.minHeight = '5000px';
      window.scrollTo(0, 1200);
    });
    expect(await page.evaluate(() => window.scrollY)).toBe(1200);
    await page.evaluate(() => { location.hash = '#/chores'; });
    await expect.poll(() => page.evaluate(() => window.scrollY)).toBe(0);
  });

  test('routes that need an argument, unknown pages and an empty fragment draw Today', async () => {
    const page = await open({ setup: { pages: true }, hash: '#/animal' });
    for (const hash of ['#/boardstmt', '#/nowhere/x', '#/', '#', '#/animal/']) {
      await page.evaluate((h) => (location.hash = h), hash);
      await page.waitForTimeout(30);
      expect(await page.textContent('#pg'), hash).toMatch(/^todayPage/);
    }
    await page.evaluate(() => (location.hash = '#/animal/a%20b%7C1'));
    await expect.poll(() => page.textContent('#pg')).toBe('animalPage 1');
    expect(await page.evaluate(() => harness.draws.animalPage)).toEqual([['a b|1']]);
    expect(await page.getAttribute('nav.wide a.on', 'href')).toBe('#/animals');
    // A page nobody registered is a plain placeholder that names it.
    await page.evaluate(() => (location.hash = '#/horsecard/u1'));
    await expect.poll(() => page.textContent('main .empty h2')).toBe('Horse card');
  });

  test('kids mode shows only the kids home (no navigation, with the sync card) and the pictures page', async () => {
    const page = await open({ setup: { pages: true }, prefs: { youth: true }, hash: '#/money' });
    expect(await page.locator('.youth h1').textContent()).toBe('Hi!');
    expect(await page.locator('nav, #burger, #menu').count()).toBe(0);
    expect(await page.textContent('.brand b')).toBe('Barnlow');
    const card = page.locator('.youth .card.ysync');
    expect(await card.textContent()).toContain('Sync is off on this phone');
    expect(await card.textContent()).toContain(`Barnlow ${appVersion()}`);
    expect(await page.evaluate(() => document.querySelector('.ysync')?.nextElementSibling?.className)).toBe('center');
    await page.evaluate(() => (location.hash = '#/pictures'));
    await expect.poll(() => page.textContent('#pg')).toBe('picturesPage 1');
    await page.evaluate(() => (location.hash = '#/settings'));
    await expect.poll(() => page.locator('.youth h1').count()).toBe(1);
  });
});

describe('the frame and the style sheet', () => {
  const shown = (page: Page, selector: string) => page.isVisible(selector);

  test('burger and no bar at 899 px; bar and theme button at 900 px, where the menu never opens', async () => {
    const narrow = await open({ width: 899 });
    expect([await shown(narrow, 'nav.wide'), await shown(narrow, '#modeBtn2'), await shown(narrow, '#burger')]).toEqual([false, false, true]);
    await narrow.click('#burger');
    expect(await shown(narrow, '#menu')).toBe(true);
    expect(await narrow.textContent('#burger')).toBe('✕');
    expect(await narrow.getAttribute('#burger', 'aria-expanded')).toBe('true');
    const headerBottom = await narrow.evaluate(() => Math.round(document.querySelector('header.top')!.getBoundingClientRect().bottom));
    expect(await narrow.evaluate(() => (document.querySelector('#menu') as HTMLElement).style.top)).toBe(`${headerBottom}px`);
    await narrow.click('#menu nav.drop a:has-text("Money")');
    expect(await shown(narrow, '#menu')).toBe(false);
    expect(await narrow.evaluate(() => location.hash)).toBe('#/money');

    const wide = await open({ width: 900 });
    expect([await shown(wide, 'nav.wide'), await shown(wide, '#modeBtn2'), await shown(wide, '#burger')]).toEqual([true, true, false]);
    await wide.evaluate(() => (document.querySelector('#burger') as HTMLElement).click());
    expect(await shown(wide, '#menu')).toBe(false);
  });

  test('a long farm name on a 390 px phone is cut short: the Today button and the burger stay on screen', async () => {
    const name = 'Hillside Farm of the Very Long Name Supercalifragilisticexpialidocious Wonderbuckaroo';
    const page = await open({ width: 390, log: [line('e1', 'farm.set', { name })] });
    expect(await page.textContent('header.top .brand small')).toBe(name);
    const edges = await page.evaluate(() => ({
      burger: Math.round(document.querySelector('#burger')!.getBoundingClientRect().right),
      page: document.documentElement.scrollWidth,
    }));
    expect(edges.burger).toBeLessThanOrEqual(390);
    expect(edges.page).toBeLessThanOrEqual(390);
  });

  test('the theme button switches to dark; dark with barn mode gives the barn panels and white text', async () => {
    const page = await open({ log: [line('e1', 'farm.set', { barn: true, name: 'Oak Hill' })] });
    expect(await page.evaluate(() => document.body.classList.contains('barn'))).toBe(true);
    expect(await page.textContent('.brand small')).toBe('Oak Hill');
    await page.click('#modeBtn2');
    expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe('dark');
    expect(await page.getAttribute('meta[name="theme-color"]', 'content')).toBe('#1C1410');
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').theme)).toBe('dark');
    expect(await page.textContent('#modeBtn2')).toBe('☀');
    const look = await page.evaluate(() => {
      const card = document.createElement('div');
      card.className = 'card';
      document.querySelector('main')!.append(card);
      const s = getComputedStyle(card);
      return { panel: s.backgroundColor, text: s.color, tap: getComputedStyle(document.body).getPropertyValue('--tap').trim() };
    });
    expect(look).toEqual({ panel: 'rgb(42, 31, 25)', text: 'rgb(255, 255, 255)', tap: '56px' });
  });

  test('a 24 px top inset and 10 px extra space move the header text down 34 px', async () => {
    const pc = await open();
    const phone = await open({ prefs: { edgeTop: 10 } });
    await phone.evaluate(() => document.documentElement.style.setProperty('--safe-top', '24px'));
    const top = (page: Page) => page.evaluate(() => document.querySelector('.brand b')!.getBoundingClientRect().top);
    expect((await top(phone)) - (await top(pc))).toBeCloseTo(34, 0);
  });

  test('on a phone a long link in a notice, a question over a dialog and a toast wraps inside its box', async () => {
    const page = await open({ width: 390 });
    const link = 'https://example.com/' + 'averyverylongpathsegment'.repeat(8);
    const overflows = () => page.evaluate(() => [...document.querySelectorAll<HTMLElement>('.mbox p, .toast span')]
      .map((el) => el.scrollWidth - el.clientWidth));
    await page.evaluate((l) => { harness.kit.tell('The link', l).catch(() => undefined); harness.kit.toast("Couldn't save: " + l); }, link);
    expect(await overflows()).toEqual([0, 0]);
    await page.evaluate((l) => { harness.kit.modal('Form', '', () => false); harness.kit.ask('The link', l).catch(() => undefined); }, link);
    expect(await overflows()).toEqual([0, 0]);
    expect(await page.textContent('.modal.stacked p')).toBe(link);
  });

  test('on a phone a note holding a long link wraps in its card and in the note history', async () => {
    const page = await open({ width: 390 });
    const link = 'https://example.com/' + 'averyverylongpathsegment'.repeat(8);
    await page.evaluate((l) => {
      const entry = { id: 'n1', at: '2026-05-01T10:00:00.000Z', by: null, dev: 'x', text: l };
      harness.shell.pageShell(`<div class="card">${harness.kit.noteThread([entry])}</div>`, 'chores');
      harness.kit.noteHistory({ title: 'Notes', kind: 'chore.note', key: { cid: 'c' }, first: { label: 'First', text: l }, log: () => [entry] });
    }, link);
    expect(await page.evaluate(() => [document.documentElement.scrollWidth,
      ...[...document.querySelectorAll<HTMLElement>('main .card, .phist')].map((el) => el.scrollWidth - el.clientWidth)])).toEqual([390, 0, 0]);
  });

  test('a page drawn again in place keeps the folds a person opened or closed; the others follow the new drawing', async () => {
    const page = await open();
    const draw = (count: number, failed: boolean) => page.evaluate(([n, f]) => harness.shell.pageShell(
      `<details class="occcard"><summary>Occasional chores <span>${n}</span></summary>in</details>` +
      `<details class="syncmore"${f ? ' open' : ''}><summary>More</summary>in</details>` +
      '<details class="hfold" open><summary>Amy</summary>in</details><details class="hfold" open><summary>Amy</summary>in</details>',
    'today'), [count, failed] as const);
    const folds = () => page.evaluate(() => [...document.querySelectorAll('main details')].map((d) => (d as HTMLDetailsElement).open));
    await draw(3, false);
    await page.click('.occcard summary');
    await page.locator('.hfold summary').nth(1).click();
    // The count in the heading changed, and the drawing now opens "More" itself.
    await draw(2, true);
    expect(await folds()).toEqual([true, true, true, false]);
    // Kept through every drawing in place, until a drawing of another page.
    await draw(1, false);
    expect(await folds()).toEqual([true, false, true, false]);
    await page.evaluate(() => { location.hash = '#/animals'; });
    await page.waitForFunction(() => document.querySelectorAll('main details').length === 0);
    await draw(1, false);
    expect(await folds()).toEqual([false, false, true, true]);
  });

  test('a page drawn again in place shows the refusal still under its field, until the person presses or clicks anything', async () => {
    const page = await open();
    const draw = (withCount = true) => page.evaluate((count) => harness.shell.pageShell(
      `<label>Name <input id="pName"></label>${count ? '<input id="pCount">' : ''}<p class="after">end</p>`, 'today'), withCount);
    const refuse = (message: string, field: string) => page.evaluate(([m, f]) => {
      harness.kit.refuseOnPage(harness.shell.appRoot(), harness.kit.refusal(m, f));
    }, [message, field] as const);
    const shown = () => page.evaluate(() => [...document.querySelectorAll('main .mrefuse')].map((l) =>
      `${l.previousElementSibling?.tagName}${l.previousElementSibling?.id ? '#' + l.previousElementSibling.id : ''}: ${l.textContent}`));
    const invalid = () => page.evaluate(() => [...document.querySelectorAll('main [aria-invalid="true"]')].map((f) => f.id));
    await draw();
    await refuse(HOSTILE, '#pCount');
    await draw();
    expect(await shown()).toEqual([`INPUT#pCount: ${HOSTILE}`]);
    expect(await invalid()).toEqual(['pCount']);
    expect(await page.evaluate(() => (window as unknown as { __owned?: number }).__owned)).toBeUndefined();
    // A drawing without the field takes its refusal with it.
    await draw(false);
    expect(await shown()).toEqual([]);
    await refuse('Type a name.', '#pName');
    await draw();
    await draw();
    expect(await shown()).toEqual(['LABEL: Type a name.']);
    expect(await invalid()).toEqual(['pName']);
    await page.keyboard.press('Shift');
    await draw();
    expect(await shown()).toEqual([]);
    expect(await invalid()).toEqual([]);
    // A click without a press (as a screen reader makes one) is something done too.
    await refuse('Type a name.', '#pName');
    await page.evaluate(() => document.querySelector<HTMLElement>('main .after')!.click());
    await draw();
    expect(await shown()).toEqual([]);
  });

  test('print hides the header, the menu and the toast', async () => {
    const page = await open({ width: 700 });
    await page.click('#burger');
    await page.evaluate(() => harness.kit.toast('Saved'));
    await page.emulateMedia({ media: 'print' });
    for (const selector of ['header.top', '#menu', '.toast']) expect(await shown(page, selector), selector).toBe(false);
    expect(await shown(page, 'main')).toBe(true);
  });
});

describe('start-up', () => {
  test('a load_log failure shows the escaped failure page and starts nothing', async () => {
    const page = await open({ setup: { services: true }, failLoad: HOSTILE, clockAt: '2026-05-10T08:00:00Z' });
    expect(await page.textContent('.empty h2')).toBe("Barnlow couldn't open its records");
    expect(await page.locator('.empty p').first().textContent()).toBe(HOSTILE);
    expect(await page.locator('.empty p').nth(1).textContent()).toContain('Nothing was changed.');
    expect(await page.locator('img').count()).toBe(0);
    await page.evaluate(() => (location.hash = '#/money'));
    await page.clock.runFor(4 * 3_600_000);
    expect(await page.evaluate(() => (window as unknown as { __owned?: number }).__owned)).toBeUndefined();
    expect(await page.textContent('.empty h2')).toBe("Barnlow couldn't open its records");
    expect(await page.evaluate(() => harness.calls.map((c) => c.name))).toEqual(['setSyncVersion']);
  });

  test('on a phone-wide window the failure page wraps a long file path in its error', async () => {
    const path = '/home/someone/.local/share/com.barnlow.farm/barnlow-log.jsonl/' + 'folder'.repeat(12);
    const page = await open({ failLoad: `Permission denied (os error 13): ${path}`, width: 390 });
    expect(await page.locator('.empty p').first().textContent()).toContain(path);
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(390);
  });

  test('a farm name that is not text starts the program and is left out: the farm keeps its name', async () => {
    const page = await open({ log: [line('e1', 'farm.set', { name: { toString: 1 } }), line('e2', 'unit.add', { uid: 'u1', name: { valueOf: 2, toString: 'x' } })] });
    expect(await page.textContent('main .empty h2')).toBe('Today');
    expect(await page.textContent('header.top .brand small')).toBe('My farm');
  });

  test('damaged lines at start are told once, with their count', async () => {
    const page = await open({ log: ['{"id":"cut', line('e1', 'farm.set', { name: 'Kept' }), '\u0000\u0000'.repeat(8) + 'x'], clockAt: '2026-05-10T08:00:00Z' });
    expect(await page.textContent('.toast')).toContain('2 damaged lines were skipped; your record file was not changed');
    expect(await page.textContent('header.top .brand small')).toBe('Kept');
    await page.clock.runFor(9_000);
    await page.evaluate(() => (location.hash = '#/money'));
    await page.clock.runFor(1_000);
    expect(await page.locator('.toast').count()).toBe(0);
  });

  test('a page that fails to draw says so in its own frame and logs it; the program goes on', async () => {
    const page = await open({ setup: { brokenPages: true }, hash: '#/animals' });
    expect(await page.textContent('main .empty h2')).toBe('Animals');
    expect(await page.textContent('main .empty p')).toBe("Part of this page couldn't be drawn. Your records are safe.");
    expect(await page.content()).not.toContain('the list');
    expect(await page.locator('header.top nav.wide a').count()).toBeGreaterThan(0);
    await page.evaluate(() => (location.hash = '#/money'));
    await page.waitForFunction(() => document.querySelector('main .empty h2')?.textContent === 'Money');
    expect(await page.textContent('main .empty p')).toBe("Part of this page couldn't be drawn. Your records are safe.");
    const diag = await page.evaluate(() => (window as unknown as { __diag: string[] }).__diag);
    expect(diag.some((l) => l.includes("page animals couldn't be drawn: the list <b>broke</b>"))).toBe(true);
    expect(diag.some((l) => l.includes("page money couldn't be drawn: totals broke"))).toBe(true);
    await page.evaluate(() => (location.hash = '#/today'));
    await page.waitForFunction(() => document.querySelector('main .empty h2')?.textContent === 'Today');
  });

  test('a service that fails to start leaves the failure page: no later service or change runs over it', async () => {
    const page = await open({ setup: { services: true, failIn: 'startBackgroundConfig' }, clockAt: '2026-05-10T08:00:00Z' });
    expect(await page.textContent('.empty h2')).toBe("Barnlow couldn't open its records");
    expect(await page.locator('.empty p').first().textContent()).toBe('startBackgroundConfig broke');
    const before = await page.evaluate(() => harness.calls.map((c) => c.name));
    expect(before.at(-1)).toBe('startBackgroundConfig');
    await page.clock.runFor(4 * 3_600_000);
    await page.evaluate(() => (window as unknown as { harness: { records: { appendEvents: (e: unknown) => Promise<void> } } }).harness.records.appendEvents({ kind: 'farm.set', data: { name: 'C' } }));
    expect(await page.evaluate(() => harness.calls.map((c) => c.name))).toEqual(before);
    expect(await page.textContent('.empty h2')).toBe("Barnlow couldn't open its records");
  });

  test('services start in order at their times on a fake clock', async () => {
    const page = await open({
      setup: { services: true },
      prefs: { youth: true },
      log: [line('e1', 'farm.set', { name: 'A' }), line('e2', 'farm.set', { name: 'B' })],
      clockAt: '2026-05-10T08:00:00Z',
      pauseClock: true,
    });
    await page.clock.runFor(3 * 3_600_000 + 61_000);
    const calls = await page.evaluate(() => harness.calls);
    // Times from the moment the services start, on a clock that moves only when the test runs it
    // (setSyncVersion runs before the records load).
    const start = calls.find((c) => c.name === 'startAlerts')!.at;
    const expected: Array<[string, number]> = [
      ['setSyncVersion', 0],
      ['startAlerts', 0],
      ['startSync', 0],
      ['startBackgroundConfig', 0],
      ['setAlarmPermissionAsk', 0],
      ['startChoreTimers', 0],
      ['startChoreCheers', 0],
      ['recordThisDevice', 0],
      ['dailyUpdateCheck', 0],
      ['setAlertSink', 0],
      ['pendingCameraPhoto', 700],
      ['nextProblemPopup', 2_500],
      ['callLogPrompt', 3_500],
      ['makeSnapshot', 15_000],
      ['dailyPhotoCleanup', 60_000],
      ['makeSnapshot', 3_615_000],
      ['makeSnapshot', 7_215_000],
      ['makeSnapshot', 10_815_000],
      ['dailyPhotoCleanup', 10_860_000],
    ];
    expect(calls.map((c) => c.name)).toEqual(expected.map(([name]) => name));
    calls.forEach((c, i) => {
      const late = Math.max(0, c.at - start) - expected[i]![1];
      expect(Math.abs(late), `${c.name} at ${c.at - start} ms`).toBeLessThanOrEqual(20);
    });
    expect(calls.find((c) => c.name === 'recordThisDevice')?.args).toEqual([appVersion()]);
    expect(calls.find((c) => c.name === 'setAlarmPermissionAsk')?.args).toEqual(['fn']);
    expect(await page.evaluate(() => (window as unknown as { __diag: string[] }).__diag)).toContain(
      `opened ${appVersion()} - kids mode - 2 records`,
    );
    // After the start every change also records the device and looks for pop-ups.
    await page.evaluate(() => harness.shell.registerService('alertsAllowed', () => {}));
    await page.evaluate(() => (window as unknown as { harness: { records: { appendEvents: (e: unknown) => Promise<void> } } }).harness.records.appendEvents({ kind: 'farm.set', data: { name: 'C' } }));
    const after = await page.evaluate(() => harness.calls.slice(-3).map((c) => c.name));
    expect(after).toEqual(['recordThisDevice', 'nextProblemPopup', 'medicalPopup']);
  });

  test('the terms gate holds the services; a parent agreement covers this device', async () => {
    const fresh = await open({ setup: { services: true, termsAgree: 'Ann' } });
    const names = await fresh.evaluate(() => harness.calls.map((c) => c.name));
    expect(names.slice(0, 3)).toEqual(['setSyncVersion', 'termsGate', 'startAlerts']);
    expect(await fresh.evaluate(() => harness.calls[1]!.args)).toEqual([0, false]);
    const appended = await fresh.evaluate(() => (window as unknown as { __appended: string[] }).__appended.map((l) => JSON.parse(l)));
    expect(appended.map((e: { kind: string; data: unknown }) => [e.kind, e.data])).toEqual([['terms.ok', { v: 1, by: 'Ann' }]]);
    expect(await fresh.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').termsV)).toBe(1);

    const covered = await open({
      setup: { services: true, termsAgree: 'never' },
      prefs: { termsV: 0 },
      log: [line('t1', 'terms.ok', { v: 1, by: 'Mum' }, 'pc9')],
    });
    expect(await covered.evaluate(() => harness.calls[1])).toMatchObject({ name: 'termsGate', args: [1, false] });
    expect(await covered.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').termsV)).toBe(1);
    expect(await covered.evaluate(() => (window as unknown as { __appended: string[] }).__appended)).toEqual([]);
  });

  test('past midnight the page is drawn again within 60 s, but not under an open dialog', async () => {
    const page = await open({ setup: { pages: true }, clockAt: '2026-05-10T23:58:30Z' });
    const draws = () => page.evaluate(() => harness.draws.todayPage!.length);
    const before = await draws();
    await page.clock.runFor(60_000);
    expect(await draws()).toBe(before);
    await page.clock.runFor(60_000);
    expect(await draws()).toBe(before + 1);

    await page.evaluate(() => harness.kit.modal('Weigh', '<p>open</p>', () => false));
    await page.clock.runFor(24 * 3_600_000);
    expect(await draws()).toBe(before + 1);
    await page.evaluate(() => harness.kit.closeModal());
    await page.clock.runFor(60_000);
    expect(await draws()).toBe(before + 2);
  });
});
