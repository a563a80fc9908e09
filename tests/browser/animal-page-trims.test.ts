import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { localDate } from './support/record-file';

// The health subsystem's trim row and button on the real animal page, around the real host.
const dist = useDist({ host: true });

const line = (id: string, kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id, at: '2026-01-05T12:00:00.000Z', dev: 'pc9', kind, data });

test("a goat's page shows its last trim and the trim button, which records a trim", async () => {
  const farm = [
    line('t0', 'terms.ok', { v: 1, by: 'Ann' }),
    line('a1', 'unit.add', { uid: 'g1', kind: 'animal', species: 'goat', sex: 'F', status: 'active', name: 'Daisy', location: 'Barn' }),
    line('a2', 'unit.add', { uid: 'e1', kind: 'eggs', species: 'poultry', status: 'active', count: 12 }),
  ];
  // This browser enters itself in the farm's device list at start. Last month's snapshot (its own)
  // is on file, so the pages' timed snapshot never lands among the lines read back.
  const me = String(await dist.host!.invoke('device_id'));
  const planted = dist.plantRecords(farm, { today: localDate(), snapshotBy: me });
  const page = await dist.open('#/animal/g1');
  await page.waitForSelector('dl.adetails');
  expect(await page.textContent('dl.adetails')).toContain('Last hoof trimNot recorded yet · every 56 days');
  expect(await page.textContent('#aTrim')).toBe('✂ Hoof trim');
  await page.click('#aTrim');
  expect(await page.textContent('.modal h2')).toBe('✂ Hoof trim - Daisy');
  await page.click('#mSave');
  await page.waitForSelector('.toast');
  // Besides this browser's own entry in the device list, the trim is all the button wrote.
  const lines = readFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').slice(planted);
  expect(lines.map((l) => JSON.parse(l) as { kind: string; data: { uid: string; type: string; dev?: string } })
    .filter((e) => !(e.kind === 'device.set' && e.data.dev === me))
    .map((e) => [e.kind, e.data.uid, e.data.type]))
    .toEqual([['dated', 'g1', 'trim']]);
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(await page.textContent('dl.adetails')).toMatch(/Last hoof trim[A-Z][a-z]{2} \d+/);

  // A set of eggs gets no trims: neither the row nor the button.
  const eggs = await dist.open('#/animal/e1');
  await eggs.waitForSelector('dl.adetails');
  expect(await eggs.textContent('dl.adetails')).not.toContain('trim');
  expect(await eggs.locator('#aTrim').count()).toBe(0);
});
