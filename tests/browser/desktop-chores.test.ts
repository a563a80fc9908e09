import { expect, test } from 'vitest';
import { addDays, localToday } from '../../web/core/dates';
import { weekStart } from '../../web/shared/calendar/seasons-weeks';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// The real program draws the Chores page, the board's assignment grid and last week's report card.

const line = lineMaker('dc', '2026-01-01T08:00:00.000Z');

function choreFarm(today: string): string[] {
  const lastMonday = addDays(weekStart(today), -7);
  const start = addDays(lastMonday, -14);
  const done = (cid: string, date: string, by: string) =>
    line('chore.done', { cid, date, at: `${date}T15:00:00.000Z`, by, photo: null, note: '' });
  return [
    line('farm.set', { name: 'Hillside Farm', units: 'imperial', species: ['goat', 'poultry'] }), line('terms.ok', { v: 1, by: 'Ann' }),
    line('person.set', { pid: 'amy', name: 'Amy', role: 'youth', active: true, color: '#3366cc' }),
    line('person.set', { pid: 'bo', name: 'Bo', role: 'youth', active: true, color: '#cc6633' }),
    line('chore.set', { cid: 'milk', title: 'Milk, morning', start, assign: ['amy'], cat: 'goats', slot: 'am' }),
    line('chore.set', { cid: 'eggs', title: 'Collect eggs, evening', start, assign: ['bo'], cat: 'chickens', slot: 'pm' }),
    line('chore.set', { cid: 'hay', title: 'Feed hay', start, assign: ['amy', 'bo'], cat: 'goats' }),
    line('chore.set', { cid: 'gate', title: 'Check fences and gates are latched', start, cat: 'goats', every: 'weekly', weekdays: [6] }),
    ...[0, 1, 2, 3, 4, 5].map((i) => done('milk', addDays(lastMonday, i), 'amy')),
    ...[0, 2, 4, 6].map((i) => done('eggs', addDays(lastMonday, i), 'bo')),
    ...[0, 1, 2, 3, 4, 5, 6].map((i) => done('hay', addDays(lastMonday, i), i % 2 ? 'amy' : 'bo')),
    done('gate', addDays(lastMonday, 5), 'amy'),
    line('eggs', { uid: 'flock', date: addDays(lastMonday, 1), count: 14, broken: 1, slot: 'am' }),
  ];
}

const waitFor = (selector: string) => `while (!document.querySelector(${JSON.stringify(selector)})) await new Promise((r) => setTimeout(r, 50));`;

desktopDescribe('the chore pages in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('the Chores page, the board grid and last week\'s report card', async () => {
    const today = localToday();
    program.plantRecords(choreFarm(today));
    const session = await program.start();
    try {
      const title = await session.run<string>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/chores';
        ${waitFor('#choresPg .cpall')}
        return document.querySelector('#choresPg .cpall h2').textContent;
      `);
      expect(title).toBe('All chores (4)');
      await session.run('await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));');
      await program.screenshot(session, '/tmp/chores-desktop.png');

      const columns = await session.run<string[]>(`
        location.hash = '#/board';
        ${waitFor('[data-bdview="grid"]')}
        document.querySelector('[data-bdview="grid"]').click();
        ${waitFor('#boardPg .bdgrid')}
        return [...document.querySelectorAll('.bdgrid thead th')].map((th) => th.textContent);
      `);
      expect(columns).toEqual(['', 'Chore', 'Amy2', 'Bo2', 'Anyone1']);
      await program.screenshot(session, '/tmp/board-desktop.png');

      const week = await session.run<string>(`
        location.hash = '#/reportcard/${addDays(weekStart(today), -7)}';
        ${waitFor('#reportPg .rcperson')}
        return document.querySelector('#reportPg .rcweek').textContent;
      `);
      expect(week).toBe('Last week');
      await program.screenshot(session, '/tmp/reportcard-desktop.png');
    } finally {
      await session.close();
    }
  });
});
