import { expect, test } from 'vitest';
import { addDays, localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';

// The real program starts on the Today list with its reminders and boards; a goat's page shows
// her reminders, and her trim dialog opens from it.

function farm(today: string): string[] {
  let n = 0;
  const line = (kind: string, data: Record<string, unknown>): string => {
    n += 1;
    return JSON.stringify({ id: `dt-${String(n).padStart(4, '0')}`, at: `${addDays(today, -40)}T08:${String(n).padStart(2, '0')}:00.000Z`, dev: 'pc-fixture', kind, data });
  };
  const doe = (uid: string, name: string, birth: string) =>
    line('unit.add', { uid, kind: 'animal', species: 'goat', sex: 'F', name, birth, status: 'active', location: 'Barn' });
  return [
    line('farm.set', { name: 'Hillside Farm' }),
    line('terms.ok', { v: 1, by: 'Ann' }),
    doe('a', 'Ann', addDays(today, -40)), doe('b', 'Bea', addDays(today, -40)), doe('c', 'Cat', addDays(today, -40)),
    doe('m', 'Mabel', addDays(today, -1200)),
    line('breed', { bid: 'b1', dam: 'm', sire: null, date: addDays(today, -145) }),
    line('unit.add', { uid: 'e1', kind: 'eggs', species: 'poultry', subtype: 'chicken', count: 12, birth: addDays(today, -17), name: 'Spring set', status: 'active' }),
  ];
}

desktopDescribe('the Today page in the desktop program', true, () => {
  const program = useDesktopProgram();

  test("the Today list, a goat's reminders and her trim dialog", async () => {
    const today = localToday();
    program.plantRecords(farm(today));
    const session = await program.start();
    try {
      const headings = await session.run<string[]>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        while (!document.querySelector('.today .tsec')) await new Promise((r) => setTimeout(r, 50));
        return [...document.querySelectorAll('.today .tsec > h3')].map((h) => h.firstChild.textContent.trim());`);
      expect(headings).toEqual(['Late', 'Today', 'Bred - Due dates', 'Incubating', 'This week']);
      await program.screenshot(session, '/tmp/today-desktop.png');

      const rows = await session.run<number>(`
        location.hash = '#/animal/m';
        while (!document.querySelector('.prof .task')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelectorAll('.prof .task').length;`);
      expect(rows).toBeGreaterThan(0);
      await program.screenshot(session, '/tmp/goat-page-desktop.png');

      const dialog = await session.run<string>(`
        [...document.querySelectorAll('.actbar button')].find((b) => b.textContent.includes('Hoof trim')).click();
        while (!document.querySelector('.modal')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelector('.modal h2, .modal h3').textContent;`);
      expect(dialog).toContain('Hoof trim');
      await program.screenshot(session, '/tmp/goat-trim-desktop.png');
    } finally {
      await session.close();
    }
  });
});
