import { expect, test } from 'vitest';
import { join } from 'node:path';
import { desktopDescribe, reloaded, RELOAD_AFTER_ANSWER, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// The Settings page in the real program, on a desktop window and one as narrow as a phone, light
// and dark, every group open. The pictures go to BARNLOW_SHOT_DIR when it is set.

const line = lineMaker('ds', '2026-05-01T08:00:00.000Z');
const FARM = [
  line('device.set', { dev: 'pc-old', kind: 'pc', name: 'Office PC', pid: null, ver: '0.6.50' }, 'pc-old'),
  line('terms.ok', { v: 1, by: 'Ann' }, 'pc-old'),
  line('farm.set', { name: 'Oak Hollow', units: 'imperial' }, 'pc-old'),
  line('person.set', { pid: 'pAnn', name: 'Ann', role: 'parent', color: '#3355cc', active: true }, 'pc-old'),
  line('person.set', { pid: 'kCara', name: 'Cara', role: 'youth', color: '#cc3333', active: true, program: '4-H', club: 'Clover Kids' }, 'pc-old'),
  line('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', birth: '2024-03-01', status: 'active' }, 'pc-old'),
  line('device.set', { dev: 'ph1', kind: 'phone', name: "Cara's phone", pid: 'kCara' }, 'ph1'),
];

/** Sets this device's theme and open groups, goes to Settings and reloads (the script ends first). */
const PREPARE = `
  const [theme, open] = args;
  localStorage.setItem('wbq-device', JSON.stringify({ theme, setOpen: open }));
  history.replaceState(null, '', '#/settings');
  ${RELOAD_AFTER_ANSWER}
`;

/** Waits for the page, scrolls to a group (the top without one) and says how it lies. */
const SETTLE = `
  const [group] = args;
  // A group shows once it holds a card: on a busy machine the page may still be drawn again with a
  // card that came after the first drawing, so this waits (ten seconds at most) for all ten groups.
  for (let i = 0; i < 200 && document.querySelectorAll('#setCol details.setgroup').length < 10; i++) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 300));
  if (group) document.getElementById('sg-' + group)?.scrollIntoView({ block: 'start' });
  else window.scrollTo(0, 0);
  await new Promise((r) => setTimeout(r, 200));
  return {
    theme: document.documentElement.dataset.theme,
    overflow: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    groups: document.querySelectorAll('details.setgroup').length,
  };
`;

desktopDescribe('the Settings page in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('pictures at 1100 and 390 px, light and dark; nothing wider than the window', async () => {
    program.plantRecords(FARM);
    const session = await program.start();
    try {
      for (const [width, label] of [[1100, 'desktop'], [390, 'phone']] as const) {
        await session.resize(width, 900);
        for (const theme of ['light', 'dark']) {
          await session.run(PREPARE, theme, []);
          await reloaded(session);
          expect(await session.run(SETTLE, null)).toEqual({ theme, overflow: false, groups: 10 });
          await program.screenshot(session, shot(`settings-closed-${label}-${theme}.png`));
          await session.run(PREPARE, theme, ['farm', 'people', 'device', 'backup']);
          await reloaded(session);
          for (const group of ['farm', 'people', 'device', 'backup']) {
            expect(await session.run(SETTLE, group)).toMatchObject({ theme, overflow: false });
            await program.screenshot(session, shot(`settings-${group}-${label}-${theme}.png`));
          }
        }
      }
    } finally {
      await session.close();
    }
  });
});
