import { expect, test } from 'vitest';
import { addDays, localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// The real program draws a meat batch's card on its group's page, the batch table of the Production page
// and the batch's processing-day checklist.

function farm(today: string): string[] {
  const line = lineMaker('dm', `${addDays(today, -40)}T08:00:00.000Z`);
  return [
    line('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
    line('terms.ok', { v: 1, by: 'Ann' }),
    line('unit.add', { uid: 'b1', kind: 'group', species: 'poultry', subtype: 'chicken', purpose: 'Meat', name: 'Spring broilers', count: 50, birth: addDays(today, -35), status: 'active', location: 'Brooder' }),
    line('batch.start', { uid: 'b1', arrived: addDays(today, -34), started: 50, procDue: addDays(today, 14), feedMode: 'own', feeds: [] }),
  ];
}

desktopDescribe('a meat batch in the desktop program', true, () => {
  const program = useDesktopProgram();

  test("the batch card on the group's page, the Production page's batch table and the checklist page", async () => {
    const today = localToday();
    program.plantRecords(farm(today));
    const session = await program.start();
    try {
      const card = await session.run<string>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/animal/b1';
        while (!document.querySelector('#batchCard')) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        return document.querySelector('#batchCard').textContent;`);
      expect(card).toContain('50');
      await program.screenshot(session, '/tmp/meat-batch-desktop.png');
      const table = await session.run<string>(`
        location.hash = '#/production';
        while (!document.querySelector('#meatBatches')) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        return document.querySelector('#meatBatches').textContent;`);
      expect(table).toContain('Spring broilers');
      await program.screenshot(session, '/tmp/meat-table-desktop.png');
      const checklist = await session.run<string>(`
        location.hash = '#/procday/b1';
        while (!document.querySelector('#procDayPg')) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        return document.querySelector('#procDayPg').textContent;`);
      expect(checklist).toContain('Spring broilers');
      await program.screenshot(session, '/tmp/meat-checklist-desktop.png');
    } finally {
      await session.close();
    }
  });
});
