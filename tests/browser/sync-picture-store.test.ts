// The daily clean-up on a farm of 2,000 pictures over two years, on the PC synced through the real relay
// on loopback: after the clean-up and a sync run the PC's picture store holds exactly what the replayed
// state says (full copies of what stays, previews only of thinned chore photos, nothing of what went),
// with no file left over and none missing.
import { afterAll, beforeAll, expect, test } from 'vitest';
import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { recordsIn } from './support/record-file';
import { grayJpeg } from '../support/gray-jpeg';
import { pictureFarm } from '../support/picture-farm';
import { inCopy, settledSyncState, startSyncCopies, type SyncCopies } from '../support/sync-copies';
import { clearOfMidnight } from '../support/clear-of-midnight';

let sync: SyncCopies;

beforeAll(async () => {
  sync = await startSyncCopies();
});

afterAll(async () => {
  await sync?.close();
});

test('after the clean-up and a sync run the picture store matches the state: no orphan files, none missing', async () => {
  // The clean-up judges ages by the relay's day, and this test runs for minutes: it starts on a day it ends on.
  await clearOfMidnight(20 * 60_000);
  const today = new Date().toISOString().slice(0, 10);
  const farm = pictureFarm(today);
  expect(farm.pictures).toHaveLength(2000);
  const lines = [JSON.stringify({ id: 'pf0000000', at: farm.events[0]!.at, dev: 'pc', kind: 'terms.ok', data: { v: 1, by: 'Mom' } }), ...farm.events.map((e) => JSON.stringify(e))];
  const folder = (dataFolder: string) => join(dataFolder, 'photos');
  // The PC had every picture in full and as a preview.
  const copy = await sync.open(lines, {
    dev: 'pc',
    prepare: (dataFolder) => {
      mkdirSync(folder(dataFolder), { recursive: true });
      const jpeg = grayJpeg();
      for (const id of farm.pictures) for (const name of [id, `${id}-t`]) writeFileSync(join(folder(dataFolder), `${name}.jpg`), jpeg);
    },
  });
  expect(await inCopy<number>(copy, 'return pages.appState.units.size;')).toBe(25);

  expect(await inCopy(copy, 'await pages.startFarm(); return pages.syncStatus().state;')).toBe('ok');
  await inCopy(copy, "await pages.service('dailyPhotoCleanup')(); return 1;");
  await expect.poll(() => recordsIn(copy.host.dataFolder).filter((e) => e.kind === 'photo.cleanup').length).toBe(1);
  await inCopy(copy, 'await pages.syncNow(); return 1;');
  // (The clean-up's own save starts a run of its own some seconds later.)
  expect(await settledSyncState(copy)).toBe('ok');

  const gone = new Set([...farm.removed, ...farm.declined]);
  const expected: string[] = [];
  for (const id of farm.pictures) {
    if (gone.has(id)) continue;
    expected.push(`${id}-t.jpg`);
    if (!farm.thinned.has(id)) expected.push(`${id}.jpg`);
  }
  const stored = readdirSync(folder(copy.host.dataFolder)).sort();
  expect(stored.filter((f) => !expected.includes(f)), 'files the state no longer names').toEqual([]);
  expect(expected.filter((f) => !stored.includes(f)), 'files the state still names').toEqual([]);
  expect(stored).toHaveLength(2 * (2000 - gone.size) - farm.thinned.size);
  // The relay was told of every picture deleted for good.
  const onRelay = new Set(await inCopy<string[]>(copy, "return (await pages.syncRequest(pages.syncConfig(), 'photos')).ids;"));
  expect([...gone].filter((id) => onRelay.has(id) || onRelay.has(`${id}-t`))).toEqual([]);
}, 2_700_000);
