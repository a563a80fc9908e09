import { expect, test } from 'vitest';
import { join } from 'node:path';
import { desktopDescribe, reloaded, RELOAD_AFTER_ANSWER, useDesktopProgram } from './support/desktop-program';
import { HISTORY_FARM } from './fixtures/animal-history-farm';

// The Add page and an animal page with a long History in the real program, on a desktop window and
// one as narrow as a phone, light and dark. The pictures go to BARNLOW_SHOT_DIR when it is set.

/** Sets this device's theme and folds, goes to the route and reloads (the script ends first). */
const PREPARE = `
  const [route, theme, fold] = args;
  localStorage.setItem('wbq-device', JSON.stringify({ theme }));
  localStorage.setItem('wbq-fold', JSON.stringify(fold));
  history.replaceState(null, '', route);
  ${RELOAD_AFTER_ANSWER}
`;

/** Waits for the page, scrolls to the element (the top without one) and says how it lies. */
const SETTLE = `
  const [selector, scrollTo] = args;
  for (let i = 0; i < 200 && !document.querySelector(selector); i++) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 300));
  const target = scrollTo ? document.querySelector(scrollTo)?.closest('.card') : null;
  if (target) target.scrollIntoView({ block: 'start' });
  else window.scrollTo(0, 0);
  await new Promise((r) => setTimeout(r, 200));
  return {
    theme: document.documentElement.dataset.theme,
    overflow: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    lines: document.querySelectorAll('.timeline li').length,
  };
`;

interface Lie {
  theme: string;
  overflow: boolean;
  lines: number;
}

desktopDescribe('the animal page and the Add page in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('pictures at 1100 and 390 px, light and dark; nothing wider than the window', async () => {
    program.plantRecords(HISTORY_FARM);
    const session = await program.start();
    try {
      for (const [width, label] of [[1100, 'desktop'], [390, 'phone']] as const) {
        await session.resize(width, 820);
        for (const theme of ['light', 'dark']) {
          const show = async (route: string, selector: string, scrollTo: string | null): Promise<Lie> => {
            await session.run(PREPARE, route, theme, { History: true });
            await reloaded(session);
            return session.run<Lie>(SETTLE, selector, scrollTo);
          };
          const add = await show('#/add', '#addSave', null);
          expect(add).toMatchObject({ theme, overflow: false });
          await program.screenshot(session, shot(`animalpage-add-${label}-${theme}.png`));
          const top = await show('#/animal/daisy', '#animalPg', null);
          expect(top).toMatchObject({ overflow: false });
          await program.screenshot(session, shot(`animalpage-animal-${label}-${theme}.png`));
          const hist = await show('#/animal/daisy', '#animalPg', '.timeline');
          expect(hist.lines).toBeGreaterThan(25);
          await program.screenshot(session, shot(`animalpage-history-${label}-${theme}.png`));
        }
      }
    } finally {
      await session.close();
    }
  });
});
