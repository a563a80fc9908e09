import { expect, test } from 'vitest';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { localDate, recordsIn } from './support/record-file';
import { appVersion } from '../../scripts/version.mjs';
import { useDist } from './support/dist';

// A parent PC reviews a helper phone's change requests in the built program, with the real host's commands.
const dist = useDist({ host: true });

const line = (id: string, kind: string, data: Record<string, unknown>, dev = 'pc', at = '2026-05-01T10:00:00.000Z') =>
  JSON.stringify({ id, at, dev, kind, data });

test('a decision the host refuses to store is told, and the request stays to be decided', async () => {
  // This PC is listed with this version, so its start-up adds nothing to the file; last month's
  // snapshot is on file, so the pages' own snapshot adds nothing either.
  dist.plantRecords([
    line('d1', 'device.set', { dev: 'pc', kind: 'pc', ver: appVersion() }),
    line('d2', 'device.set', { dev: 'ph1', kind: 'phone', name: 'Ann phone' }),
    line('t1', 'terms.ok', { v: 1, by: 'Ann' }),
    line('u1', 'unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Daisy', sex: 'F' }),
    line('w1', 'weight', { uid: 'u1', date: '2026-04-01', kg: 20 }, 'ph1'),
    line('r1', 'change.req', { rid: 'r1', target: 'w1', what: 'remove', kind: 'weight', data: null, label: 'weight Apr 1 (Daisy)', by: null }, 'ph1'),
  ], { today: localDate(), snapshotBy: 'pc' });
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'device-id.txt'), 'pc');
  const page = await dist.open('#/today', { width: 1100, height: 760 }, (p) => p.addInitScript(() => {
    const w = window as unknown as { hostBridge: { invoke: (n: string, a?: unknown) => Promise<unknown> }; __refuse?: boolean };
    const forward = w.hostBridge.invoke.bind(w.hostBridge);
    w.hostBridge.invoke = (name, args) => (name === 'append_events' && w.__refuse ? Promise.reject('disk full') : forward(name, args));
  }));
  await page.click('#chgOpen');
  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = true; });
  await page.click('[data-chok="r1"]');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(recordsIn(dist.host!.dataFolder).slice(-1).map((e) => e.kind)).toEqual(['change.req']);

  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = false; });
  await page.click('[data-chok="r1"]');
  await expect.poll(() => recordsIn(dist.host!.dataFolder).slice(-2).map((e) => [e.kind, e.data])).toEqual([
    ['rec.void', { id: 'w1' }],
    ['change.decide', { rid: 'r1', ok: true }],
  ]);
});

test('on a phone a request holding a long link wraps inside its card', async () => {
  const link = 'https://example.com/' + 'averyverylongpathsegment'.repeat(8);
  dist.plantRecords([
    line('d1', 'device.set', { dev: 'pc', kind: 'pc' }),
    line('d2', 'device.set', { dev: 'ph1', kind: 'phone', name: 'Ann phone' }),
    line('t1', 'terms.ok', { v: 1, by: 'Ann' }),
    line('u1', 'unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Daisy', sex: 'F' }),
    line('w1', 'weight', { uid: 'u1', date: '2026-04-01', kg: 20, note: link }, 'ph1'),
    line('r1', 'change.req', { rid: 'r1', target: 'w1', what: 'edit', kind: 'weight', data: { uid: 'u1', date: '2026-04-02', kg: 21, note: link }, label: 'weight Apr 1 (Daisy)', by: null }, 'ph1'),
  ], { today: localDate(), snapshotBy: 'pc' });
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'device-id.txt'), 'pc');
  const page = await dist.open('#/today', { width: 390, height: 760 });
  await page.click('#chgOpen');
  expect(await page.textContent('.chgrow')).toContain(`New: date: 2026-04-02 · weight: 46.3 lb · note: ${link}`);
  expect(await page.evaluate(() => [...document.querySelectorAll<HTMLElement>('.mbody, .chgrow')]
    .map((el) => el.scrollWidth - el.clientWidth))).toEqual([0, 0]);
});
