import { expect, test } from 'vitest';
import { join } from 'node:path';
import { desktopDescribe, reloaded, RELOAD_AFTER_ANSWER, useDesktopProgram } from './support/desktop-program';
import { ANIMALS_FARM } from './fixtures/animals-farm';

// The birth dialog with its young's rows and the status dialog with a meat hold, in the real
// program. The pictures go to BARNLOW_SHOT_DIR when it is set.

/** Goes to the route with this device's theme and reloads (the script ends first). */
const PREPARE = `
  const [route, theme] = args;
  localStorage.setItem('wbq-device', JSON.stringify({ theme }));
  history.replaceState(null, '', route);
  ${RELOAD_AFTER_ANSWER}
`;

/** Waits for the button, opens its dialog, runs the steps and says what the dialog shows. */
const OPEN_DIALOG = `
  const [button, steps] = args;
  const wait = (ms) => new Promise((r) => setTimeout(r, ms));
  for (let i = 0; i < 200 && !document.querySelector(button); i++) await wait(50);
  document.querySelector(button).click();
  await wait(200);
  for (const [selector, value] of steps) {
    const el = document.querySelector(selector);
    if (value === null) el.click();
    else {
      el.value = value;
      el.dispatchEvent(new Event('input', { bubbles: true }));
    }
    await wait(100);
  }
  await wait(300);
  // Time for the window to paint the dialog before its picture is taken.
  await wait(1200);
  return {
    title: document.querySelector('.modal h2')?.textContent,
    rows: document.querySelectorAll('.yrow').length,
    hold: document.querySelector('#fHold')?.textContent ?? '',
    overflow: [...document.querySelectorAll('.mbox, .mbody')].some((el) => el.scrollWidth > el.clientWidth),
  };
`;

interface Shown {
  title: string;
  rows: number;
  hold: string;
  overflow: boolean;
}

type Session = Awaited<ReturnType<ReturnType<typeof useDesktopProgram>['start']>>;

/** Opens the page and its dialog once the page has reloaded. */
async function showDialog(session: Session, route: string, theme: string, button: string, steps: unknown[]): Promise<Shown> {
  await session.run(PREPARE, route, theme);
  await reloaded(session);
  return session.run<Shown>(OPEN_DIALOG, button, steps);
}

desktopDescribe('the record dialogs in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('the birth dialog with three rows and the status dialog with a hold, at 1100 and 390 px', async () => {
    // The program runs on the real clock: a hold from today.
    const today = new Date().toISOString().slice(0, 10);
    program.plantRecords([...ANIMALS_FARM, JSON.stringify({
      id: 'rf-treat', at: new Date().toISOString(), dev: 'pc-fixture', kind: 'treat',
      data: { tid: 'rf-t', uids: ['g-pepper'], date: today, product: 'Penicillin', meat_days: 14 },
    })]);
    const session = await program.start();
    try {
      for (const [width, label] of [[1100, 'desktop'], [390, 'phone']] as const) {
        await session.resize(width, 900);
        const birth = await showDialog(session, '#/animal/g-daisy', 'light', '#aBirth', [
          ['.step button[data-s="fAlive"][data-d="1"]', null], ['.yrow .yName', 'Ann'], ['.yrow .yWeight', '7.5'],
        ]);
        expect(birth).toMatchObject({ title: 'Record kidding - Daisy (V1)', rows: 3, overflow: false });
        await program.screenshot(session, shot(`recordforms-birth-${label}.png`));
        const status = await showDialog(session, '#/animal/g-pepper', 'dark', '#aStatus', [['#fPrice', '250']]);
        expect(status).toMatchObject({ title: 'Status - Pepper (V2)', hold: expect.stringMatching(/^Meat withdrawal hold until \w+ \d+(, \d{4})? \(Penicillin\)\.$/), overflow: false });
        await program.screenshot(session, shot(`recordforms-status-${label}.png`));
      }
    } finally {
      await session.close();
    }
  });
});
