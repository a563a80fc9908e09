import { expect, test } from 'vitest';
import { desktopDescribe, reloaded, RELOAD_AFTER_ANSWER, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';
import type { DriverSession } from './support/webdriver';

// The real program shows planned alerts through the host's notification service when their time
// comes: the app clock is moved to just before midnight of a hold's clear day, and at 00:01 (the
// farm's alert time) the hold's end, the morning summary and a chore's lead ring, once each, and
// never again after a restart. The service's own list of what it was given is read back.

const CLEAR_DAY = '2027-01-20';
const START = Date.parse('2027-01-19T23:59:35Z');
const DUE = Date.parse(`${CLEAR_DAY}T00:01:00Z`);

const line = lineMaker('da', '2026-06-01T08:00:00.000Z');
const FARM = [
  line('farm.set', { name: 'Hill Farm', alertTime: '00:01' }),
  line('terms.ok', { v: 1, by: 'Ann' }),
  line('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', status: 'active' }),
  line('treat', { tid: 't1', uids: ['g1'], date: '2027-01-12', product: 'Penicillin', meat_days: 7 }),
  line('chore.set', { cid: 'water', title: 'Water the goats', every: 'daily', time: '01:01', start: '2026-06-01' }),
];

const ALERTS = ['Today: 1 chore', 'Water the goats', '✅ Daisy: meat (harvest) OK again today'];

const shown = (session: DriverSession): Promise<string[]> => session.run<string[]>(`
  const active = await window.hostBridge.invoke('plugin:notification|get_active');
  return active.map((n) => n.title);`);

desktopDescribe('alerts in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('due alerts reach the notification service at their minute, once each, also across a restart', async () => {
    program.plantRecords(FARM);
    program.env = { ...program.env, TZ: 'UTC' };
    let session = await program.start();
    await session.run(`
      while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
      localStorage.setItem('barnlow-clock-off', String(${START} - Date.now()));
      ${RELOAD_AFTER_ANSWER}`);
    await reloaded(session);
    await session.run(`while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));`);
    const early = await shown(session);
    expect(early).toEqual([]);

    let titles: string[] = [];
    for (let i = 0; i < 80 && titles.length < ALERTS.length; i++) {
      await new Promise((r) => setTimeout(r, 2_000));
      titles = await shown(session);
    }
    expect([...titles].sort()).toEqual([...ALERTS].sort());
    const fired = await session.run<Record<string, number>>(`return JSON.parse(localStorage.getItem('wbq-fired'));`);
    expect(Object.keys(fired).sort()).toEqual([`c|water|${CLEAR_DAY}|1h`, `hold|t1|meat|${CLEAR_DAY}`, `summary|${CLEAR_DAY}`]);
    for (const at of Object.values(fired)) expect(at).toBeGreaterThanOrEqual(DUE);
    await session.close();

    // A restart within the hour: the same alerts are still due, but were shown already.
    session = await program.start();
    await session.run(`while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));`);
    await new Promise((r) => setTimeout(r, 40_000));
    expect(await shown(session)).toEqual([]);
    await session.close();
  }, 300_000);
});
