import { expect, test } from 'vitest';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { addDays, localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker, recordsIn } from './support/record-file';

// A family's day in the real program: pens named on the animals and outlined on the map, the goats moved
// to the field and back (the pens and their outlines stay), a mistyped hour-meter reading put right by a
// same-day reading saved anyway, and a broiler batch closed by a live sale whose result is the same on
// the Money page and on its card.

const JPEG = join(import.meta.dirname, '..', 'fixtures', 'barn-48x32.jpg');
const PENS = [
  { loc: 'Pen 1', pts: [[0.05, 0.05], [0.45, 0.05], [0.45, 0.45], [0.05, 0.45]] },
  { loc: 'Pen 2', pts: [[0.55, 0.05], [0.95, 0.05], [0.95, 0.45], [0.55, 0.45]] },
];

function farm(today: string): string[] {
  const line = lineMaker('fd', `${addDays(today, -60)}T08:00:00.000Z`);
  return [
    line('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
    line('terms.ok', { v: 1, by: 'Ann' }),
    // The pens as the Add page writes them when a place is typed on an animal.
    line('farm.set', { locations: ['Pen 1'] }),
    line('unit.add', { uid: 'g1', species: 'goat', sex: 'F', name: 'Daisy', location: 'Pen 1', status: 'active' }),
    line('farm.set', { locations: ['Pen 1', 'Pen 2'] }),
    line('unit.add', { uid: 'g2', species: 'goat', sex: 'F', name: 'Pepper', location: 'Pen 2', status: 'active' }),
    line('farm.set', { mapPhoto: 'pmapday', mapAreas: PENS }),
    line('equip.set', { eid: 'm1', name: 'Big tractor', kind: 'tractor', meter: 'hours' }),
    line('equip.meter', { eid: 'm1', value: 500, date: addDays(today, -20) }),
    line('feed.set', { fid: 'f1', name: 'Broiler grower', unit: 'lb' }),
    line('unit.add', { uid: 'b1', kind: 'group', species: 'poultry', subtype: 'chicken', purpose: 'Meat', name: 'Spring broilers', count: 10, birth: addDays(today, -50), status: 'active', location: 'Brooder' }),
    line('batch.start', { uid: 'b1', arrived: addDays(today, -49), started: 10, procDue: addDays(today, -3), feedMode: 'own', feeds: ['f1'] }),
    line('money.set', { mid: 'buy-b1', pid: null, date: addDays(today, -49), kind: 'expense', category: 'animal purchase', amount: 30, uid: 'b1', note: 'Chicks', src: 'buy' }),
    line('feed.buy', { fid: 'f1', date: addDays(today, -45), bags: 4, size: 50, price: 80 }),
    line('batch.proc', { uid: 'b1', id: 'pd1', date: addDays(today, -3), where: 'farm', who: 'Ann', birds: 6, liveKg: null, dressedKg: null, hours: 3, note: '' }),
  ];
}

// A day's records arriving as another device of the family writes them.
function later(today: string, n: number) {
  return (kind: string, data: Record<string, unknown>) => ({
    id: `fd-day-${n++}`, at: new Date(Date.now() - 60_000 + n * 1000).toISOString(), dev: 'pc-family', kind, data: { ...data, date: data.date ?? today },
  });
}

const WAIT = (route: string, ready: string) => `
  while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
  location.hash = ${JSON.stringify(route)};
  for (let i = 0; i < 200 && !document.querySelector(${JSON.stringify(ready)}); i++) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 1000));`;

const MERGE = (events: unknown[]) => `
  const pages = await import(document.querySelector('script[src]').src);
  await pages.mergeEvents(${JSON.stringify(events)});
  await new Promise((r) => setTimeout(r, 500));`;

// The page remembers the map view; the list chip brings the tiles back.
const PLACES = `
  document.querySelector('#locPg [data-view="list"]')?.click();
  for (let i = 0; i < 100 && !document.querySelector('#locPg .locTile'); i++) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 800));
  return [[...document.querySelectorAll('#locPg .locTile > h2 a')].map((a) => a.textContent.trim())];`;

const MAP = `
  return [...document.querySelectorAll('#farmMap .mapLabel')].map((l) => l.textContent.replace(/\\s+/g, ' ').trim());`;

desktopDescribe("a family's day in the desktop program", true, () => {
  const program = useDesktopProgram();

  test('pens named and outlined survive a move away and back; a meter typo is put right; a sold-out batch shows one result', async () => {
    const today = localToday();
    program.plantRecords(farm(today));
    mkdirSync(join(program.dataFolder, 'photos'), { recursive: true });
    copyFileSync(JPEG, join(program.dataFolder, 'photos', 'pmapday.jpg'));
    const session = await program.start();
    const rec = later(today, 1);
    // "1,515" typed for 515 on the hour meter.
    const typo = rec('equip.meter', { eid: 'm1', value: 1515, by: null });
    try {
      const places = await session.run<string[][]>(WAIT('#/locations', '#locPg') + PLACES);
      expect(places[0]).toEqual(expect.arrayContaining(['📍 Pen 1', '📍 Pen 2']));
      await program.screenshot(session, '/tmp/family-day-1-locations.png');
      expect(await session.run<string[]>(WAIT('#/map', '#farmMap .mapLabel.placed') + MAP)).toEqual(['Pen 1 🐐', 'Pen 2 🐐']);
      await program.screenshot(session, '/tmp/family-day-2-map.png');

      // Both goats go out to the field: the pens stay, with their outlines.
      await session.run<void>(MERGE([
        rec('farm.set', { locations: ['Pen 1', 'Pen 2', 'Field'] }),
        rec('unit.edit', { uid: 'g1', fields: { location: 'Field' }, moveDate: today }),
        rec('unit.edit', { uid: 'g2', fields: { location: 'Field' }, moveDate: today }),
      ]));
      const away = await session.run<string[][]>(WAIT('#/locations', '#locPg') + PLACES);
      expect(away[0]).toEqual(expect.arrayContaining(['📍 Pen 1', '📍 Pen 2', '📍 Field']));
      await program.screenshot(session, '/tmp/family-day-3-locations-away.png');
      const mapAway = await session.run<string[]>(WAIT('#/map', '#farmMap .mapLabel.placed') + MAP);
      expect(mapAway).toEqual(['Pen 1', 'Pen 2']);
      expect(await session.run<number>(`return document.querySelectorAll('#farmMap polygon').length;`)).toBeGreaterThanOrEqual(2);
      await program.screenshot(session, '/tmp/family-day-4-map-away.png');

      // And back in the evening.
      await session.run<void>(MERGE([
        rec('unit.edit', { uid: 'g1', fields: { location: 'Pen 1' }, moveDate: today }),
        rec('unit.edit', { uid: 'g2', fields: { location: 'Pen 2' }, moveDate: today }),
      ]));
      expect(await session.run<string[]>(WAIT('#/map', '#farmMap .mapLabel.placed') + MAP)).toEqual(['Pen 1 🐐', 'Pen 2 🐐']);
      await program.screenshot(session, '/tmp/family-day-5-map-back.png');

      // "1,515" typed for 515, then 515 saved anyway on the same day: the later reading is the current one,
      // and the wrong one is taken back from History.
      await session.run<void>(MERGE([typo, rec('equip.meter', { eid: 'm1', value: 515, by: null })]));
      const meterRow = `return document.querySelector('#machinePg').textContent.match(/Hour meter([\\d,.]+ hours)/)?.[1] ?? null;`;
      expect(await session.run<string | null>(WAIT('#/equipment/m1', '#machinePg') + meterRow)).toBe('515 hours');
      await program.screenshot(session, '/tmp/family-day-6-machine.png');
      const history = await session.run<string[]>(`
        document.querySelector('#machinePg [data-fix="del"][data-id="${typo.id}"]').click();
        for (let i = 0; i < 40 && !document.querySelector('.modal #mSave'); i++) await new Promise((r) => setTimeout(r, 50));
        document.querySelector('.modal #mSave')?.click();
        for (let i = 0; i < 100 && document.querySelector('#machinePg [data-id="${typo.id}"]'); i++) await new Promise((r) => setTimeout(r, 50));
        await new Promise((r) => setTimeout(r, 800));
        const cards = [...document.querySelectorAll('#machinePg .card')];
        return [...cards.find((c) => c.querySelector('h2')?.textContent.includes('History')).querySelectorAll('li')].map((li) => li.textContent);`);
      expect(history.some((l) => l.includes('1515'))).toBe(false);
      expect(history.some((l) => l.includes('515 hours'))).toBe(true);
      await program.screenshot(session, '/tmp/family-day-7-machine-fixed.png');

      // The last four broilers sold live, after the processing day: the batch is closed.
      await session.run<void>(MERGE([
        rec('money.set', { mid: 'sale-b1', pid: null, kind: 'income', category: 'animal sale', amount: 60, uid: 'b1', species: 'poultry', qty: 4, per: 'head', note: 'Live (per head)', src: 'batch' }),
        rec('group.count', { uid: 'b1', delta: -4, reason: 'Sold live' }),
      ]));
      const card = await session.run<string[]>(WAIT('#/animal/b1', '#batchCard') + `
        return [...document.querySelectorAll('#batchCard .stat')].map((s) => s.querySelector('span').textContent + '=' + s.querySelector('b').textContent);`);
      expect(card).toEqual(expect.arrayContaining(['Left=0', 'Processed=6', 'Sold live=4']));
      const cardResult = card.find((s) => /^(Profit|Loss so far)=/.test(s))!.split('=')[1];
      await program.screenshot(session, '/tmp/family-day-8-batch-card.png');
      const row = await session.run<string[]>(WAIT('#/money/animals', '#moneyPg [data-muid="b1"]') + `
        return [...document.querySelectorAll('#moneyPg [data-muid="b1"] td')].map((td) => td.textContent.trim());`);
      // $60 of live sales against $30 of chicks and $80 of the batch's own feed.
      expect(cardResult).toBe('-$50.00');
      expect(row[8]).toBe(cardResult);
      expect(row[0]).toContain('Processed');
      await program.screenshot(session, '/tmp/family-day-9-money.png');
    } finally {
      await session.close();
    }

    // The record file holds the pens, the outlines and the batch's closing lines.
    const onDisk = recordsIn(program.dataFolder);
    const meters = onDisk.filter((e) => e.kind === 'equip.meter' && e.data.date === today).map((e) => e.data.value);
    expect(meters).toEqual([1515, 515]);
    expect(onDisk.filter((e) => e.kind === 'rec.void').map((e) => e.data)).toEqual([{ id: typo.id }]);
    expect(onDisk.filter((e) => e.kind === 'group.count').map((e) => e.data)).toEqual([{ uid: 'b1', delta: -4, reason: 'Sold live', date: today }]);
  });
});
