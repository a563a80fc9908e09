import { expect, test } from 'vitest';
import { addDays, localToday } from '../../web/core/dates';
import { weekStart } from '../../web/shared/calendar/seasons-weeks';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// The real program draws the Production page of a farm with eggs and milk this week, and a stored
// monthly snapshot.

const line = lineMaker('dp', '2025-01-01T08:00:00.000Z');

function farm(today: string): string[] {
  const monday = weekStart(today);
  const days = Array.from({ length: 10 }, (_, i) => addDays(monday, i - 3)).filter((d) => d <= today);
  const lines = [
    line('farm.set', { name: 'Hillside Farm', units: 'imperial' }), line('terms.ok', { v: 1, by: 'Ann' }),
    line('unit.add', { uid: 'hens', kind: 'group', species: 'poultry', name: 'Reds', count: 10, birth: '2024-01-01', status: 'active' }),
    line('unit.add', { uid: 'daisy', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', birth: '2022-01-01', status: 'active' }),
    line('snapshot', { month: '2025-11', data: {
      made: '2025-12-01', eggs: { total: 240, am: 160, pm: 80, perDay: 8, dozens: 20, prevTotal: 210, broken: 3,
        flocks: [{ uid: 'hens', name: 'Reds', eggs: 240, birds: 10, layRate: 80 }] },
      milk: { lb: 180, am: 100, pm: 80, days: 30, perDay: 6, prevLb: 170, unit: 'lb', animals: [{ uid: 'daisy', name: 'Daisy', lb: 180, days: 30 }] },
      feeds: [], money: { income: 120, expense: 80.5, net: 39.5 }, animals: { born: 0, sold: 1, died: 0, butchered: 0, active: 2 }, chores: { done: 42 },
    } }),
  ];
  for (const [i, date] of days.entries()) {
    lines.push(line('eggs', { uid: 'hens', date, count: 6 + (i % 3), broken: i % 4 === 0 ? 1 : 0, slot: 'am' }));
    lines.push(line('eggs', { uid: 'hens', date, count: 2, broken: 0, slot: 'pm' }));
    lines.push(line('milk', { uid: 'daisy', date, lb: 6.5, amount: 6.5, unit: 'lb', slot: 'am' }));
  }
  return lines;
}

desktopDescribe('the Production page in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('eggs and milk of this week, and November\'s snapshot', async () => {
    const today = localToday();
    program.plantRecords(farm(today));
    const session = await program.start();
    try {
      const label = await session.run<string>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/production';
        while (!document.querySelector('#prodPg #pLabel')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelector('#pLabel').textContent;
      `);
      expect(label).toMatch(/^This week \(/);
      const headings = await session.run<string[]>(`return [...document.querySelectorAll('#prodPg h2')].map((h) => h.textContent);`);
      expect(headings).toEqual([expect.stringMatching(/^🥛 Milk - This week/), expect.stringMatching(/^🥚 Eggs - This week/), '📊 Monthly snapshots']);
      await program.screenshot(session, '/tmp/production-desktop.png');
      const title = await session.run<string>(`
        location.hash = '#/production/snap-2025-11';
        while (!document.querySelector('#snapPg h1')) await new Promise((r) => setTimeout(r, 50));
        return document.querySelector('#snapPg h1').textContent;
      `);
      expect(title).toBe('📊 November 2025');
      expect(await session.run<string | null>(`return localStorage.getItem('wbq-snap-seen');`)).toBe('2025-11');
      await program.screenshot(session, '/tmp/snapshot-desktop.png');
    } finally {
      await session.close();
    }
  });
});
