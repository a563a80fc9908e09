import { expect, test } from 'vitest';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { youthFarm } from './fixtures/youth-farm';

// The real program draws the 4-H / FFA page, a member's record book and the copy-paste worksheet.

const wait = (selector: string): string => `while (!document.querySelector(${JSON.stringify(selector)})) await new Promise((r) => setTimeout(r, 50));`;

desktopDescribe('the 4-H / FFA page, the record book and the worksheet in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('the page with its tabs, the book of a project and its worksheet', async () => {
    const home = mkdtempSync(join(tmpdir(), 'barnlow-youth-'));
    mkdirSync(join(home, 'Documents'));
    program.env.HOME = home;
    program.env.XDG_CONFIG_HOME = join(home, '.config');
    program.plantRecords(youthFarm());
    const session = await program.start();
    try {
      const tabs = await session.run<string[]>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/records';
        ${wait('#youthPg [data-ytab]')}
        return [...document.querySelectorAll('#youthPg [data-ytab]')].map((c) => c.textContent);`);
      expect(tabs).toEqual(['Projects', 'Activity log', 'Money', 'Goals + story', 'Record book']);
      await program.screenshot(session, '/tmp/youth-records-desktop.png');

      const book = await session.run<string>(`
        document.querySelector('[data-ytab="book"]').click();
        ${wait('#ybProject')}
        const pick = document.querySelector('#ybProject');
        pick.value = 'pj1';
        pick.dispatchEvent(new Event('change', { bubbles: true }));
        while (document.querySelector('#ybFrom')?.value !== '02/01/2026') await new Promise((r) => setTimeout(r, 50));
        document.querySelector('#ybMake').click();
        ${wait('#reportPg .report h1')}
        return document.querySelector('#reportPg .report .sub').textContent;`);
      // The program runs on the real clock: book dates carry their year unless it is this year.
      const year = new Date().getFullYear() === 2026 ? '' : ', 2026';
      expect(book).toBe(`Ann · Feb 1${year} - Aug 20${year} · Intermediate`);
      await program.screenshot(session, '/tmp/youth-report-desktop.png');

      const parts = await session.run<number>(`
        location.hash = '#/records';
        ${wait('#ybSheet')}
        document.querySelector('#ybSheet').click();
        ${wait('#worksheetPg [data-part]')}
        return document.querySelectorAll('#worksheetPg [data-part]').length;`);
      expect(parts).toBe(26);
      await program.screenshot(session, '/tmp/youth-worksheet-desktop.png');
    } finally {
      await session.close();
      rmSync(home, { recursive: true, force: true });
    }
  });
});
