import { expect, test } from 'vitest';
import { mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { moneyFarm } from './fixtures/money-farm';

// The real program draws the Money page (Summary and Entries) and the year-end records over ten
// years of money, and "Save the files" lands six files under Documents/Barnlow Exports.

const wait = (selector: string): string => `while (!document.querySelector(${JSON.stringify(selector)})) await new Promise((r) => setTimeout(r, 50));`;

desktopDescribe('the Money page and the year-end records in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('Summary and Entries of the Money page, the year-end records and their six files', async () => {
    const home = mkdtempSync(join(tmpdir(), 'barnlow-money-'));
    mkdirSync(join(home, 'Documents'));
    program.env.HOME = home;
    program.env.XDG_CONFIG_HOME = join(home, '.config');
    program.plantRecords(moneyFarm());
    const session = await program.start();
    try {
      const chips = await session.run<string[]>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/money';
        ${wait('#moneyPg .mtotals')}
        return [...document.querySelectorAll('#moneyPg [data-mtab]')].map((c) => c.textContent);`);
      expect(chips[0]).toBe('Summary');
      expect(chips[1]).toMatch(/^Entries \(\d+\)$/);
      await program.screenshot(session, '/tmp/money-summary-desktop.png');

      const rows = await session.run<number>(`
        document.querySelector('[data-mtab="entries"]').click();
        ${wait('#moneyPg [data-mopen]')}
        return document.querySelectorAll('#moneyPg [data-mopen], #moneyPg [data-mfeed]').length;`);
      expect(`Entries (${rows})`).toBe(chips[1]);
      await program.screenshot(session, '/tmp/money-entries-desktop.png');

      const year = localToday().slice(0, 4);
      const heading = await session.run<string>(`
        location.hash = '#/yearend/${year}';
        ${wait('#yearEndPg h1')}
        return document.querySelector('#yearEndPg h1').textContent;`);
      expect(heading).toBe(`Hillside Farm - Year-end records, ${year}`);
      await program.screenshot(session, '/tmp/yearend-desktop.png');

      await session.run(`
        document.querySelector('[data-ye="files"]').click();
        ${wait('#expWin .expok')}
        return null;`);
      expect(readdirSync(join(home, 'Documents', 'Barnlow Exports', `Year-end records ${year}`)).sort()).toEqual([
        'animals bought and sold.csv', 'by category.csv', 'every entry.csv', 'head count.csv', 'profit and loss.csv', 'totals by your line.csv',
      ]);
    } finally {
      await session.close();
      rmSync(home, { recursive: true, force: true });
    }
  });
});
