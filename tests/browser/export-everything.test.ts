import { afterAll, beforeAll, expect, test } from 'vitest';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { eventLine } from '../../web/core/log/event';
import { farmEvents } from '../web/documents/farm';
import { readFolderWithPython } from '../web/documents/python-csv';
import { HOSTILE } from '../support/hostile';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM, type HostAdapter } from './support/host-adapter';
import { repoRoot } from '../../scripts/version.mjs';

// The built pages around the real host: "Export everything" writes its folder under Documents.
const dist = useDist({ host: true });
const host = (): HostAdapter => dist.host!;

const JPEG = readFileSync(join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg')).toString('base64');

test('Export everything writes the 21 CSV files, the record file and the pictures into "Barnlow export <today>"', async () => {
  const events = farmEvents();
  mkdirSync(host().dataFolder, { recursive: true });
  writeFileSync(join(host().dataFolder, 'barnlow-log.jsonl'), events.map((e) => eventLine(e) + '\n').join(''));
  await host().invoke('save_photo', { id: 'pDaisy', data: JPEG });

  const page = await dist.browser.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${dist.server.url}/index.html`);
  await page.waitForSelector('#app header.top');
  // A script text: the test runner would rewrite a dynamic import inside a function.
  const { place, today } = await page.evaluate<{ place: string | null; today: string }>(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    const now = new Date();
    const today = now.getFullYear() + '-' + String(now.getMonth() + 1).padStart(2, '0') + '-' + String(now.getDate()).padStart(2, '0');
    return { place: await pages.exportEverything(), today };
  })()`);
  const folder = join(host().documents, 'Barnlow Exports', `Barnlow export ${today}`);
  expect(place).toBe(folder);
  await page.waitForSelector('#expWin .expok');
  expect(await page.textContent('#expWin .mbody')).toContain(folder);
  // A record arriving while the window shows (a sync, a timed job) draws no page over it.
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.appendEvents({ kind: 'note', data: { uid: 'u1', date: '2026-04-20', text: 'while exporting' } });
  })()`);
  expect(await page.textContent('#expWin .mbody')).toContain(folder);
  await page.evaluate(() => (document.querySelector('#expOk') as HTMLElement).click());
  expect(await page.$('#expWin')).toBeNull();
  await page.waitForSelector('#app header.top');

  const files = readdirSync(folder).sort();
  expect(files.filter((f) => f !== 'photos')).toHaveLength(22);
  expect(files).toContain('barnlow-log.jsonl');
  expect(readdirSync(join(folder, 'photos'))).toEqual(['pDaisy.jpg']);
  expect(readFileSync(join(folder, 'photos', 'pDaisy.jpg')).toString('base64')).toBe(JPEG);
  expect(readFileSync(join(folder, 'barnlow-log.jsonl'), 'utf8')).toBe(events.map((e) => eventLine(e) + '\n').join(''));
  expect(readFileSync(join(folder, 'animals.csv'), 'utf8')).toContain('\r\nu1,goat,animal,Daisy,G1,F,Nubian,');
  // Python's csv and json read every written file back: each CSV row as wide as its header.
  const read = readFolderWithPython(folder) as Record<string, unknown[][]>;
  expect(Object.keys(read)).toHaveLength(22);
  for (const [name, rows] of Object.entries(read)) {
    if (name.endsWith('.jsonl')) expect(rows).toHaveLength(events.length);
    else expect(new Set(rows.map((r) => r.length)), name).toEqual(new Set([rows[0]!.length]));
  }
  expect(read['notes.csv']!.map((r) => r[2])).toContain(HOSTILE[10]);
  expect(errors).toEqual([]);
});
