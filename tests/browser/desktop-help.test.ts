import { expect, test } from 'vitest';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { appVersion } from '../../scripts/version.mjs';
import { DEMO_DEVICE, DEMO_KID, demoFarmLines } from '../support/demo-farm';
import { desktopDescribe, reloaded, RELOAD_AFTER_ANSWER, useDesktopProgram, WAIT_FOR_PAGE } from './support/desktop-program';

// Help in the real program: the manual in its frame at the part for the page the user came from,
// its inline scripts running under the program's policy, its brand link leading home; and the
// kids' help in the overlay of a kid's screen.

/** Where pictures of the window are kept: BARNLOW_SCREENSHOTS when set, else the test's data home. */
const pictureFolder = (dataHome: string): string => process.env.BARNLOW_SCREENSHOTS ?? dataHome;

/** Waits until the frame in `selector` has loaded its manual page; answers its address. */
const FRAME_READY = `
  const [selector] = args;
  for (let i = 0; i < 200; i++) {
    const f = document.querySelector(selector);
    const d = f && f.contentDocument;
    if (d && d.readyState === 'complete' && d.querySelector('main')) {
      await new Promise((r) => setTimeout(r, 400));
      return f.contentWindow.location.pathname + f.contentWindow.location.hash;
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('no manual in ' + selector);
`;

/** Inside the manual's frame: where the section stands, and whether the search script hides chapters. */
const IN_MANUAL = `
  const [id] = args;
  const inView = () => [...document.querySelectorAll('figure img')].filter((i) => { const r = i.getBoundingClientRect(); return r.bottom > 0 && r.top < innerHeight; });
  for (let i = 0; i < 60 && !inView().every((img) => img.complete && img.naturalWidth > 0); i++) await new Promise((r) => setTimeout(r, 100));
  const pictures = inView().map((img) => img.naturalWidth > 0);
  await Promise.all(inView().map((img) => img.decode().catch(() => null)));
  await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 300)));
  const top = Math.round(document.getElementById(id).getBoundingClientRect().top);
  const marked = document.querySelector('#toc nav a.on')?.getAttribute('href') ?? null;
  const q = document.getElementById('q');
  q.value = 'recovery';
  q.dispatchEvent(new Event('input'));
  const hidden = document.querySelectorAll('main > section.hide').length;
  q.value = '';
  q.dispatchEvent(new Event('input'));
  return { top, marked, hidden, shownAfter: document.querySelectorAll('main > section.hide').length, pictures };
`;

desktopDescribe('help in the real program', true, () => {
  const program = useDesktopProgram();

  test('Help from Animals, Today and Settings opens the manual at their parts; the brand link goes home', async () => {
    const now = new Date();
    // Without the farm's open problem, whose pop-up would stand over the pages.
    program.plantRecords(demoFarmLines(now.toISOString().slice(0, 10), now, appVersion()).filter((l) => !l.includes('"problem.report"')));
    writeFileSync(join(program.dataFolder, 'device-id.txt'), DEMO_DEVICE);
    const session = await program.start();
    try {
      await session.resize(1280, 900);
      expect((await session.run<{ farm: string }>(WAIT_FOR_PAGE)).farm).toBe('Willow Creek Farm');
      const cases = [
        { page: 'animals', section: 'animals', marked: '#animals', pictures: [true] },
        { page: 'today', section: 'home', marked: '#home', pictures: [true] },
        { page: 'settings', section: 'settings', marked: '#settings', pictures: [] },
      ];
      for (const c of cases) {
        const link = await session.run<string>(
          // The previous page's menu has a Help link too: wait (on a busy machine, for seconds) until
          // the new page is drawn, seen in the menu's current item, before reading this page's link.
          `location.hash = '#/' + args[0];
           const drawn = () => document.querySelector('nav a[href^="#/help"]') && document.querySelector('nav a.on')?.getAttribute('href') === '#/' + args[0];
           for (let i = 0; i < 200 && !drawn(); i++) await new Promise((r) => setTimeout(r, 50));
           await new Promise((r) => setTimeout(r, 300));
           const a = document.querySelector('nav a[href^="#/help"]');
           a.click();
           return a.getAttribute('href');`,
          c.page,
        );
        expect(link).toBe(`#/help/${c.section}`);
        expect(await session.run(FRAME_READY, 'iframe.helpframe')).toBe(`/manual/index.html#${c.section}`);
        await session.frame(0);
        const inside = await session.run<{ top: number; marked: string; hidden: number; shownAfter: number; pictures: boolean[] }>(IN_MANUAL, c.section);
        await session.frame(null);
        await program.screenshot(session, join(pictureFolder(program.dataHome), `help-from-${c.page}.png`));
        expect(inside.pictures).toEqual(c.pictures);
        expect(inside.top).toBeGreaterThanOrEqual(0);
        expect(inside.top).toBeLessThan(140);
        expect(inside.marked).toBe(c.marked);
        expect(inside.hidden).toBeGreaterThan(5);
        expect(inside.shownAfter).toBe(0);
      }
      // A write while the manual is open (a sync, the monthly snapshot) leaves the manual where the reader is.
      const kept = await session.run<boolean>(`
        const f = document.querySelector('iframe.helpframe');
        f.contentWindow.readerWasHere = true;
        const pages = await import(document.querySelector('script[src]').src);
        const count = pages.appState.log.length;
        await pages.appendEvents({ kind: 'farm.set', data: { name: 'Willow Creek Farm' } });
        while (pages.appState.log.length === count) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => setTimeout(r, 500));
        const now = document.querySelector('iframe.helpframe');
        return now === f && now.contentWindow.readerWasHere === true;`);
      expect(kept).toBe(true);
      // The click takes the manual's frame away, so it is made from the page around it, just after
      // the script has answered: a script in the frame could lose its frame before it answers.
      await session.run(`setTimeout(() => document.querySelector('iframe.helpframe').contentDocument.querySelector('#toc a.brand').click(), 50); return true;`);
      const home = await session.run<{ hash: string; frame: boolean }>(
        `for (let i = 0; i < 100 && document.querySelector('iframe.helpframe'); i++) await new Promise((r) => setTimeout(r, 50));
         return { hash: location.hash, frame: !!document.querySelector('iframe.helpframe') };`,
      );
      expect(home).toEqual({ hash: '#/today', frame: false });
    } finally {
      await session.close();
    }
  });

  test("a kid's ❓ Help opens the kids' page in the overlay, without its brand link; ✕ Close closes it", async () => {
    const session = await program.start();
    try {
      await session.run(WAIT_FOR_PAGE);
      await session.resize(400, 860);
      await session.run(
        `localStorage.setItem('wbq-device', JSON.stringify({ ...JSON.parse(localStorage.getItem('wbq-device') || '{}'), person: args[0], youth: true }));
         ${RELOAD_AFTER_ANSWER}`,
        DEMO_KID,
      );
      await reloaded(session);
      const help = await session.run<string>(
        `for (let i = 0; i < 200 && !document.getElementById('yHelp'); i++) await new Promise((r) => setTimeout(r, 50));
         const b = document.getElementById('yHelp'); b.click(); return b.textContent;`,
      );
      expect(help).toBe('❓ Help');
      expect(await session.run(FRAME_READY, '.yhelp iframe.helpframe')).toBe('/manual/kids.html');
      const picture = await program.screenshot(session, join(pictureFolder(program.dataHome), 'help-kids.png'));
      expect(readFileSync(picture).subarray(1, 4).toString()).toBe('PNG');
      await session.frame(0);
      const kids = await session.run<{ brand: number; chapter: string | null; body: string; top: boolean }>(
        `return { brand: document.querySelectorAll('a.kbrand').length, chapter: document.querySelector('main h2')?.textContent ?? null,
                  body: document.body.className, top: !!document.querySelector('a.top.show') };`,
      );
      await session.frame(null);
      expect(kids).toEqual({ brand: 0, chapter: 'For kids', body: 'kidsonly', top: true });
      const closed = await session.run<boolean>(
        `document.getElementById('yHelpClose').click(); await new Promise((r) => setTimeout(r, 100));
         return !document.querySelector('.yhelp');`,
      );
      expect(closed).toBe(true);
    } finally {
      await session.close();
    }
  });
});
