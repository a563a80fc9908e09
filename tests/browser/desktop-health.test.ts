import { expect, test } from 'vitest';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// A goat's treatment dialog and Treatments card in the real program. The pictures go to
// BARNLOW_SHOT_DIR when it is set.

const line = lineMaker('dh', '2026-11-01T08:00:00.000Z');

const FARM = [
  line('terms.ok', { v: 1, by: 'Ann' }),
  line('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
  line('unit.add', { uid: 'doe', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', purpose: 'Dairy', status: 'active', birth: '2023-03-01' }),
  line('treat', { tid: 't1', uids: ['doe'], date: '2026-11-20', product: 'LA-200', dose: '5 mL', reason: 'foot rot', meat_days: 28, milk_hours: 96, extraLabel: true, vet: 'Dr. Lee' }),
  line('treat', { tid: 't2', uids: ['doe'], date: '2026-11-10', product: 'Valbazen', dose: '4 mL', reason: 'worms', meat_days: 9, notMilk: true }),
  line('birth', { birthId: 'b1', dam: 'doe', date: '2026-11-25', kids: [] }),
];

/** Goes to the route and waits for the selector; optionally clicks a button and picks a product. */
const SHOW = `
  const [route, wait, click, pick] = args;
  if (location.hash !== route) location.hash = route;
  for (let i = 0; i < 200 && !document.querySelector(wait); i++) await new Promise((r) => setTimeout(r, 50));
  if (click) {
    document.querySelector(click).click();
    for (let i = 0; i < 100 && !document.querySelector('#tPick'); i++) await new Promise((r) => setTimeout(r, 50));
    const select = document.querySelector('#tPick');
    select.value = [...select.options].find((o) => o.text === pick).value;
    select.dispatchEvent(new Event('change'));
  }
  await new Promise((r) => setTimeout(r, 300));
  return {
    overflow: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    meat: document.querySelector('#tMeat')?.value ?? null,
    clear: document.querySelector('#treatCard tbody td:nth-child(4)')?.textContent ?? '',
  };
`;

desktopDescribe('the treatment dialog and the treatments card in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('a dairy goat: the Treatments card with its question, then the dialog with Safe-Guard picked', async () => {
    program.plantRecords(FARM);
    const session = await program.start();
    try {
      await session.resize(1100, 900);
      const card = await session.run<{ overflow: boolean; clear: string }>(SHOW, '#/animal/doe', '#treatCard', null, null);
      expect(card.overflow).toBe(false);
      expect(card.clear).toMatch(/^meat Dec 19, 2026, milk Nov 25, 2026|^meat Dec 19, milk Nov 25/);
      await new Promise((r) => setTimeout(r, 1500));
      await program.screenshot(session, shot('health-treatments-card.png'));
      const dialog = await session.run<{ meat: string }>(SHOW, '#/animal/doe', '#treatCard', '#aTreat', 'Safe-Guard Suspension (goat dose) (fenbendazole)');
      expect(dialog.meat).toBe('6');
      await new Promise((r) => setTimeout(r, 1500));
      expect(await session.run<boolean>('return !!document.querySelector(".modal #tPick");')).toBe(true);
      await program.screenshot(session, shot('health-treatment-dialog.png'));
    } finally {
      await session.close();
    }
  });
});
