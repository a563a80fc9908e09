// Two copies of one farm through the real relay on loopback: the PC starts sync on the Sync card and
// shows a code, the second copy joins with it through the card's dialog; each records on its own,
// also while the relay is down; after the runs both record files hold the same events and replay to
// the same farm. Screenshots of the card in each state go to the test's temporary folder.
import { afterAll, beforeAll, expect, test } from 'vitest';
import { mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { lastMonthSnapshotLine, lineMaker, recordsIn } from './support/record-file';
import { farmOf, inCopy, settledSyncState, startSyncCopies, type SyncCopies, type SyncCopy } from '../support/sync-copies';
import type { LogEvent } from '../../web/core/log/event';
import { appVersion } from '../../scripts/version.mjs';

const FARM_NAME = 'Willowbrook Hollow';
const shots = mkdtempSync(join(tmpdir(), 'barnlow-sync-card-'));

type Device = SyncCopy;
let sync: SyncCopies;

const line = lineMaker('sc', '2026-06-01T08:00:00.000Z');
// Last month's snapshot (the PC's) is on file, so the PC's timed snapshot writes nothing while the copies are compared.
const FARM_LINES = [
  lastMonthSnapshotLine(undefined, 'pc'),
  line('terms.ok', { v: 1, by: 'Ann' }, 'pc'),
  line('farm.set', { name: FARM_NAME, units: 'imperial' }, 'pc'),
  // Listed with this version, so the PC's start adds nothing to the file and draws the card no second time.
  line('device.set', { dev: 'pc', kind: 'pc', name: 'Office PC', pid: null, ver: appVersion() }, 'pc'),
  line('unit.add', { uid: 'g-butter', species: 'goat', sex: 'F', name: 'Buttercup', tag: 'V1' }, 'pc'),
];

function openDevice(id: string, lines: readonly string[]): Promise<Device> {
  return sync.open(lines, { dev: id, route: '#/settings/people', dismissDialogs: true });
}

function inPage<T>(device: Device, body: string, arg?: unknown): Promise<T> {
  return inCopy<T>(device, body, arg);
}

/** The card as it stands; a page drawn again while it is captured (a service's change) is captured again. */
async function shot(d: Device, name: string): Promise<void> {
  for (let tries = 1; ; tries++) {
    try {
      await d.page.locator('#syncCard').screenshot({ path: join(shots, `${name}.png`) });
      return;
    } catch (err) {
      if (tries === 3 || !/not attached to the DOM/.test(String(err))) throw err;
    }
  }
}

beforeAll(async () => {
  sync = await startSyncCopies({ styles: true });
});

afterAll(async () => {
  await sync?.close();
  console.log(`sync card screenshots: ${shots}`);
});

// Two copies, a relay restart and a picture through it: more than the usual two minutes on a busy machine.
test('the PC starts sync on the card and shows a code; a second copy joins with it; both end with the same farm', async () => {
  const pc = await openDevice('pc', FARM_LINES);
  await pc.page.waitForSelector('#syncCard');
  await shot(pc, 'off');
  expect(await pc.page.locator('#syncCard').innerText()).toContain('Start syncing this farm');

  await pc.page.getByRole('button', { name: 'Start syncing this farm' }).click();
  await expect.poll(() => pc.page.locator('.modal').innerText()).toContain(`This makes "${FARM_NAME}"`);
  await pc.page.getByRole('button', { name: 'Yes, start the farm here' }).click();
  await pc.page.waitForSelector('#syncCard .chip.on', { timeout: 20_000 });
  await expect.poll(() => pc.page.locator('#syncCard').innerText()).toContain(`Synced with ${FARM_NAME}`);
  await shot(pc, 'on');

  // A sync that ends while the code is being made leaves the card alone, so the code shows.
  let release = (): void => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  await pc.page.route(/[?&]a=invite(&|$)/, async (route) => {
    await held;
    await route.continue();
  });
  await pc.page.getByRole('button', { name: 'Show a code (To add a phone / PC)' }).click();
  await pc.page.getByRole('button', { name: 'Making a code…' }).waitFor();
  await inPage(pc, 'await pages.syncNow(); return 1;');
  release();
  const code = (await pc.page.locator('#syncCodeBox .bigcode').innerText({ timeout: 20_000 })).trim();
  await pc.page.unroute(/[?&]a=invite(&|$)/);
  expect(code).toMatch(/^[2-9A-HJ-NP-Z]{4}-[2-9A-HJ-NP-Z]{4}$/);
  await shot(pc, 'code');
  // A status change leaves the shown code alone.
  await inPage(pc, 'await pages.syncNow(); return 1;');
  expect(await pc.page.locator('#syncCodeBox .bigcode').innerText()).toBe(code);

  // The second copy has agreed to the terms on its own today, and nothing else: with no record of
  // an earlier month it has no monthly snapshot to take before it joins (and then it has the PC's).
  const other = await openDevice('w2', [line('terms.ok', { v: 1, by: 'Ann' }, 'w2', new Date().toISOString())]);
  await other.page.waitForSelector('#syncCard');
  await other.page.getByRole('button', { name: 'Join with a code' }).click();
  await other.page.locator('#syncJoinCode').pressSequentially(code.toLowerCase().replace('-', ' '));
  expect(await other.page.locator('.modal').innerText()).toContain('This device already has 2 records:');
  await other.page.getByRole('button', { name: 'Join', exact: true }).click();
  await other.page.waitForSelector('.modal', { state: 'detached', timeout: 20_000 });
  await expect.poll(() => inPage<number>(other, 'return pages.appState.units.size;'), { timeout: 20_000 }).toBe(1);

  // Each records on its own, some of it while the relay is away.
  const picture = await inPage<string>(pc, `
    const canvas = document.createElement('canvas'); canvas.width = 900; canvas.height = 600;
    const g = canvas.getContext('2d'); g.fillStyle = '#3a7'; g.fillRect(0, 0, 900, 600); g.fillStyle = '#fff'; g.fillRect(100, 100, 300, 200);
    const id = await pages.savePicture(canvas.toDataURL('image/jpeg', 0.9));
    await pages.appendEvents({ kind: 'unit.add', data: { uid: 'g-pc', species: 'goat', sex: 'M', name: 'Oak', photo: id } });
    return id;`);
  expect(picture).toMatch(/^p[A-Za-z0-9-]{8,}$/);
  await inPage(other, `await pages.appendEvents({ kind: 'eggs', data: { date: '2026-06-02', count: 9 } }); return 1;`);
  await sync.relay.stop();
  await inPage(pc, `await pages.appendEvents({ kind: 'unit.add', data: { uid: 'g-pc2', species: 'goat', sex: 'F', name: 'Fern' } }); return 1;`);
  await inPage(other, 'await pages.syncNow(); return 1;');
  await other.page.waitForSelector('#syncCard .chip.problem', { timeout: 20_000 });
  expect(await other.page.locator('#syncCard').innerText()).toContain('Barnlow keeps trying; nothing is lost meanwhile.');
  await shot(other, 'error');
  await sync.relayBack();

  for (let round = 0; round < 2; round++) {
    for (const d of [pc, other]) await inPage(d, 'await pages.syncNow(); return 1;');
  }
  for (const d of [pc, other]) expect(await settledSyncState(d)).toBe('ok');
  const a = recordsIn(pc.host.dataFolder);
  const b = recordsIn(other.host.dataFolder);
  const ids = (list: LogEvent[]) => list.map((e) => e.id).sort();
  expect(ids(a)).toEqual(ids(b));
  expect(new Set(ids(a)).size).toBe(a.length);
  expect(farmOf(a)).toEqual(farmOf(b));
  expect(a.some((e) => e.kind === 'eggs' && e.dev === 'w2')).toBe(true);
  // The picture went with them: both copies are PCs, which keep every picture in full, with its preview.
  for (const d of [pc, other]) {
    const photos = readdirSync(join(d.host.dataFolder, 'photos'));
    expect(photos).toContain(`${picture}.jpg`);
    expect(photos).toContain(`${picture}-t.jpg`);
  }
  expect(readFileSync(join(other.host.dataFolder, 'photos', `${picture}.jpg`))).toEqual(readFileSync(join(pc.host.dataFolder, 'photos', `${picture}.jpg`)));
  await other.page.reload();
  await other.page.waitForSelector('#syncCard .chip');
  await shot(other, 'on-after');

  // "More" opened on the card stays open when the card is drawn again at the end of a sync.
  await pc.page.locator('#syncCard details.syncmore summary').click();
  await inPage(pc, 'window.cardBefore = document.getElementById("syncCard"); await pages.syncNow(); return 1;');
  await expect.poll(() => inPage<boolean>(pc, 'return document.getElementById("syncCard") !== window.cardBefore;'), { timeout: 20_000 }).toBe(true);
  expect(await pc.page.locator('#syncCard details.syncmore').evaluate((fold) => (fold as HTMLDetailsElement).open)).toBe(true);
  await pc.page.getByRole('button', { name: 'Stop syncing on this device' }).click({ timeout: 5_000 });
  await pc.page.getByRole('button', { name: 'Stop', exact: true }).click();
  await pc.page.waitForSelector('#syncCard >> text=Start syncing this farm');
  expect(await inPage(pc, 'return pages.syncConfig();')).toBeNull();
}, 240_000);
