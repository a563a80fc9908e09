import { expect, test } from 'vitest';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { addDays, localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker } from './support/record-file';

// The real program draws the machine list, a machine page with due and coming-up jobs, and the
// pop-up of a problem merged from another device with its picture.

const JPEG = join(import.meta.dirname, '..', 'fixtures', 'barn-48x32.jpg');

function farm(today: string): string[] {
  const line = lineMaker('dq', `${addDays(today, -40)}T08:00:00.000Z`);
  return [
    line('farm.set', { name: 'Hillside Farm' }),
    line('terms.ok', { v: 1, by: 'Ann' }),
    line('equip.set', { eid: 'm1', name: 'Big tractor', kind: 'tractor', meter: 'hours', make: 'Kubota', model: 'L2501', location: 'Machine shed', date: addDays(today, -400) }),
    line('equip.job', { eid: 'm1', jid: 'j1', title: 'Engine oil + filter', every: 100 }),
    line('equip.job', { eid: 'm1', jid: 'j2', title: 'Grease fittings', days: 30 }),
    line('equip.job', { eid: 'm1', jid: 'j3', title: 'Air filter', days: 365 }),
    line('equip.done', { eid: 'm1', jid: 'j1', date: addDays(today, -30), meter: 420 }),
    line('equip.done', { eid: 'm1', jid: 'j2', date: addDays(today, -35), meter: 425 }),
    line('equip.done', { eid: 'm1', jid: 'j3', date: addDays(today, -60), meter: 400 }),
    line('equip.meter', { eid: 'm1', value: 512, date: today }),
    line('equip.part', { eid: 'm1', pid: 'p1', name: 'Oil filter', partNo: 'HH-150', qty: 1, min: 1, jid: 'j1' }),
    line('equip.fuel', { eid: 'm1', fid: 'f1', date: addDays(today, -20), amount: 10, meter: 450 }),
    line('equip.fuel', { eid: 'm1', fid: 'f2', date: addDays(today, -5), amount: 14, meter: 500 }),
    line('equip.repair', { eid: 'm1', rid: 'r1', date: addDays(today, -10), what: 'Replaced the hydraulic hose', shop: 'County Tractor', cost: 185 }),
    line('equip.set', { eid: 'm2', name: 'Farm truck', kind: 'truck', meter: 'miles', make: 'Ford' }),
    line('equip.meter', { eid: 'm2', value: 84210, date: today }),
    line('equip.set', { eid: 'm3', name: 'Zero-turn', kind: 'mower', meter: 'hours' }),
  ];
}

const report = (today: string) => ({
  id: 'rp-1', at: new Date(Date.now() - 60_000).toISOString(), dev: 'phone-kid', kind: 'problem.report',
  data: { id: 'rp1', date: today, kind: 'equipment', urgency: 'now', eid: 'm1', where: 'Back field', note: 'Smoke coming from the engine', photo: 'pSmoke', by: null },
});

desktopDescribe('the Equipment pages in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('the machine list, a machine page with due and soon jobs, and a merged report popping up with its picture', async () => {
    const today = localToday();
    program.plantRecords(farm(today));
    mkdirSync(join(program.dataFolder, 'photos'), { recursive: true });
    copyFileSync(JPEG, join(program.dataFolder, 'photos', 'pSmoke.jpg'));
    const session = await program.start();
    try {
      const names = await session.run<string[]>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/equipment';
        while (!document.querySelector('#equipPg .eqcard')) await new Promise((r) => setTimeout(r, 50));
        return [...document.querySelectorAll('#equipPg .eqcard b')].map((b) => b.textContent);`);
      expect(names).toEqual(['Big tractor', 'Farm truck', 'Zero-turn']);
      await program.screenshot(session, '/tmp/equipment-list-desktop.png');

      const chips = await session.run<string[]>(`
        location.hash = '#/equipment/m1';
        while (!document.querySelector('#machinePg .eqjob')) await new Promise((r) => setTimeout(r, 50));
        return [...document.querySelectorAll('#machinePg .eqjob .chip')].map((c) => c.textContent);`);
      expect(chips).toEqual(['Soon', 'Due', 'OK']);
      await program.screenshot(session, '/tmp/equipment-machine-desktop.png');

      const popped = await session.run<[number, string]>(`
        const pages = await import(document.querySelector('script[src]').src);
        await pages.mergeEvents([${JSON.stringify(report(today))}]);
        while (!document.querySelector('.probpop .ppic img')) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => setTimeout(r, 300));
        return [document.querySelectorAll('.probpop').length, document.querySelector('.probpop h2').textContent];`);
      expect(popped).toEqual([1, '🔧 Equipment broken - NEED HELP NOW']);
      await program.screenshot(session, '/tmp/equipment-problem-desktop.png');
    } finally {
      await session.close();
    }
  });
});
