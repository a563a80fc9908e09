import { expect, test } from 'vitest';
import { desktopDescribe, useDesktopProgram, type DesktopProgram } from './support/desktop-program';
import type { DriverSession } from './support/webdriver';
import { CHORE_FARM, line } from './fixtures/chores-farm';
import { localToday } from '../../web/core/dates';

// The real program at a phone's width and at 1100 px with a 40-character unbroken chore title and a
// running step timer: the kids' home, the Chores page, the board and the report card stay inside
// the window, and the timer bar leaves the greeting visible. Pictures in /tmp/phone-*-desktop.png.

const LONG_WORD = 'Supercalifragilisticexpialidociousgoatsx';
const until = (test: string) => `while (!(${test})) await new Promise((r) => setTimeout(r, 50));`;
const SETTLE = 'await new Promise((r) => setTimeout(r, 300));';

/** Keeps these device settings and draws the route with them until the wanted element shows (the start-up may
    still be settling this device's settings when the first try is made). */
async function drawAs(session: DriverSession, prefs: Record<string, unknown>, route: string, wanted: string): Promise<void> {
  await session.run(`${until("document.documentElement.dataset.ready === '1'")}
    for (let i = 0; i < 20 && !document.querySelector(${JSON.stringify(wanted)}); i++) {
      localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify(prefs))});
      if (location.hash === ${JSON.stringify(route)}) window.dispatchEvent(new HashChangeEvent('hashchange'));
      else location.hash = ${JSON.stringify(route)};
      for (let j = 0; j < 20 && !document.querySelector(${JSON.stringify(wanted)}); j++) await new Promise((r) => setTimeout(r, 50));
    }`);
}

/** Saves a picture of the window once the page has painted what it drew. */
async function picture(program: DesktopProgram, session: DriverSession, file: string): Promise<void> {
  await session.run('await new Promise((r) => setTimeout(r, 1000)); await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));');
  await program.screenshot(session, file);
}

/** How far the page is wider than the window (0 when it fits). */
const overflow = (session: DriverSession): Promise<number> =>
  session.run<number>('return document.documentElement.scrollWidth - document.documentElement.clientWidth;');

desktopDescribe('the phone layout in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('kids\' home with the timer bar, Chores page, board and report card at 390 px; the board at 1100 px', async () => {
    const today = localToday();
    const now = Date.now();
    const at = new Date(now).toISOString();
    program.plantRecords([
      ...CHORE_FARM,
      line('chore.set', { cid: 'long', title: LONG_WORD, every: 'daily', start: '2026-01-01', photo: 'off', assign: ['ann'] }),
      line('chore.set', { cid: 'calves', title: 'Feed the calves every single morning before school', every: 'daily', start: '2026-01-01', photo: 'off', assign: ['ann'] }),
      line('chore.step', { cid: 'garden', date: today, sid: 's1', by: 'ann' }, at, 'pc-other'),
      line('chore.timer', { cid: 'garden', date: today, sid: 's1', end: now + 3_600_000, msg: 'Turn the water off', by: 'ann', next: 's2' }, at, 'pc-other'),
    ]);
    const session = await program.start();
    try {
      await session.resize(390, 820);
      await drawAs(session, { person: 'ann', youth: true }, '#/today', '.youth .chcard[data-cid="long"]');
      const kids = await session.run<{ barBottom: number; greetingTop: number; greeting: string }>(`
        ${until("document.querySelector('.youth .chcard[data-cid=\"long\"]') && document.getElementById('timerBar')")}
        ${SETTLE}
        window.scrollTo(0, 0);
        const greeting = document.querySelector('.youth h2');
        return { barBottom: document.getElementById('timerBar').getBoundingClientRect().bottom,
          greetingTop: greeting.getBoundingClientRect().top, greeting: greeting.textContent };
      `);
      expect(kids.greeting).toBe('Hi Ann! 👋');
      expect(kids.greetingTop).toBeGreaterThanOrEqual(kids.barBottom);
      expect(await overflow(session)).toBeLessThanOrEqual(0);
      await picture(program, session, '/tmp/phone-kids-desktop.png');

      await drawAs(session, { person: 'mom' }, '#/chores', '#choresPg .cprow[data-cpcid="long"]');
      await session.run(`${until("document.querySelector('#choresPg .cprow[data-cpcid=\"long\"]')")}
        document.querySelector('[data-cpwho="all"]').click();
        ${until("document.querySelector('#choresPg .chcard[data-cid=\"long\"]')")} ${SETTLE} window.scrollTo(0, 0);`);
      expect(await overflow(session)).toBeLessThanOrEqual(0);
      await picture(program, session, '/tmp/phone-chores-desktop.png');

      await session.run(`location.hash = '#/board'; ${until("document.querySelector('#boardPg .bdrow[data-bdcid=\"long\"]')")} ${SETTLE}`);
      expect(await overflow(session)).toBeLessThanOrEqual(0);
      await picture(program, session, '/tmp/phone-board-desktop.png');

      await session.run(`location.hash = '#/reportcard'; ${until("document.querySelector('.rctable td.rcchore')")} ${SETTLE}`);
      expect(await overflow(session)).toBeLessThanOrEqual(0);
      await picture(program, session, '/tmp/phone-report-desktop.png');

      await session.resize(1100, 900);
      await session.run(`location.hash = '#/board'; ${until("document.querySelector('#boardPg .bdrow[data-bdcid=\"long\"]')")} ${SETTLE}`);
      const spilling = await session.run<string[]>(`return [...document.querySelectorAll('main .card')]
        .filter((el) => el.scrollWidth > el.clientWidth + 1).map((el) => el.className);`);
      expect(spilling).toEqual([]);
      await picture(program, session, '/tmp/wide-board-desktop.png');
    } finally {
      await session.close();
    }
  });
});
