import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { appendFileSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { agreeToTerms, useSettingsRun } from './support/settings-run';
import { openModals } from './support/dialogs';
import { eventLine, type LogEvent } from '../../web/core/log/event';
import { rebuildState } from '../../web/core/log/rebuild-state';
import type { AppState } from '../../web/core/state/app-state';
import { farmEvents } from '../web/documents/farm';
import { readFolderWithPython } from '../web/documents/python-csv';
import { localDate } from './support/record-file';
import { repoRoot } from '../../scripts/version.mjs';

// "Your records are yours": Export everything, then that folder restored into an empty farm, with
// Keep and Undo, on the built pages and the real command layer.
const { dist, recordFile, pageErrors } = useSettingsRun({ wholeFolder: true });
const fileText = (): string => (existsSync(recordFile()) ? readFileSync(recordFile(), 'utf8') : '');
const linesOf = (text: string): LogEvent[] => text.split('\n').filter((l) => l.trim() !== '').map((l) => JSON.parse(l) as LogEvent);
const JPEG = readFileSync(join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg')).toString('base64');

const TERMS = eventLine({ id: 'farm-terms', at: '2026-05-01T09:00:00.000Z', dev: 'pc', kind: 'terms.ok', data: { v: 1, by: 'Mom' } });

async function open(route = '#/settings/backup'): Promise<Page> {
  return dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
  });
}

/** The farm state without its log, which holds the restore's mark. */
function farmOf(events: readonly LogEvent[]): Omit<AppState, 'log'> {
  const { log: _log, ...rest } = rebuildState(events);
  return rest;
}

async function pick(page: Page, files: string[]): Promise<void> {
  await page.setInputFiles('#restorePick', files);
  await page.waitForSelector('.modal h2:text("Restore from the export")');
}

async function exportEverything(page: Page): Promise<string> {
  await page.click('#sExportAll');
  await page.waitForSelector('#expWin .expok');
  const text = (await page.textContent('#expWin .mbody')) ?? '';
  await page.click('#expOk');
  await page.waitForFunction(() => document.querySelector('#sExportWhere')?.textContent?.startsWith('Last export: '));
  const folder = readdirSync(join(dist.host!.documents, 'Barnlow Exports')).find((name) => text.includes(name))!;
  return join(dist.host!.documents, 'Barnlow Exports', folder);
}

test('Export everything, restore into an empty farm: the same farm; Undo exact, Keep kept, a second restore adds nothing', async () => {
  // Last month's snapshot is on file by the farm's PC (and so in the export): the timed snapshot writes nothing while
  // the files are compared, nor as the page is closed.
  dist.plantRecords([...farmEvents().map(eventLine), TERMS], { today: localDate(), snapshotBy: 'pc' });
  await dist.host!.invoke('save_photo', { id: 'pDaisy', data: JPEG });
  let page = await open();
  await page.waitForSelector('#recordsCard');
  const folder = await exportEverything(page);
  const exported = readFileSync(join(folder, 'barnlow-log.jsonl'), 'utf8');
  // Every line of the record file, in the replay's order.
  expect(exported.split('\n').sort()).toEqual(fileText().split('\n').sort());
  const csv = readFolderWithPython(folder) as Record<string, unknown[][]>;
  expect(Object.keys(csv).filter((f) => f.endsWith('.csv'))).toHaveLength(21);
  expect(readdirSync(join(folder, 'photos'))).toEqual(['pDaisy.jpg']);
  await page.close();

  // An empty farm on this computer: a new start.
  dist.host!.emptyDataFolder();
  page = await open();
  await agreeToTerms(page, 'Mom');
  await page.waitForSelector('#recordsCard');
  // The device enters itself once the farm is shown.
  await expect.poll(() => linesOf(fileText()).map((e) => e.kind)).toEqual(['terms.ok', 'device.set']);
  const fresh = fileText();

  await pick(page, [join(folder, 'barnlow-log.jsonl'), join(folder, 'photos', 'pDaisy.jpg')]);
  const count = linesOf(exported).length;
  expect((await openModals(page))[0]!.text).toBe(
    `${count} records in the backup, ${count} of them not on this device, and 1 pictures. They are added on this device first; nothing here is deleted or changed, and you can Undo it until you press Keep. Go ahead?`,
  );
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text("Look the restore over")');
  expect(await page.textContent('.toast')).toContain(`Restored ${count} records and 1 pictures`);
  await page.click('#mSave');
  const restored = fileText();
  // The file: what was there, then the mark, then exactly the export's lines.
  expect(restored.startsWith(fresh)).toBe(true);
  const added = linesOf(restored.slice(fresh.length));
  expect(added[0]).toMatchObject({ kind: 'restore.mark', data: { n: count, from: 'barnlow-log.jsonl' } });
  expect(added.slice(1).map(eventLine).join('\n') + '\n').toBe(exported);
  // The same farm as the exported one, with this start's own two records.
  expect(farmOf(linesOf(restored))).toEqual(farmOf([...linesOf(exported), ...linesOf(fresh)]));
  expect(await page.textContent('#restoreWaiting')).toContain(`${count} records from barnlow-log.jsonl were added on this device only, and sync is paused.`);
  expect(String(await dist.host!.invoke('read_photo', { id: 'pDaisy' }))).toContain(JPEG.slice(0, 40));

  // Something entered since the restore stays through the Undo.
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.appendEvents({ kind: 'note', data: { uid: 'u1', date: '2026-06-01', text: 'after the restore' } });
  })()`);
  const since = fileText().slice(restored.length);
  await page.click('#restoreUndo');
  await page.waitForSelector('.modal h2:text("Undo the restore?")');
  await page.click('#mSave');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Undone'));
  expect(await page.textContent('.toast')).toContain(`Undone - ${count} records came off`);
  expect(fileText()).toBe(fresh + since);
  const backups = readdirSync(join(dist.host!.dataFolder, 'backups')).filter((f) => f.startsWith('set-aside-'));
  expect(backups).toHaveLength(1);
  expect(readFileSync(join(dist.host!.dataFolder, 'backups', backups[0]!), 'utf8')).toBe(restored + since);
  await page.waitForSelector('#recordsCard');
  expect(await page.$('#restoreWaiting')).toBeNull();

  // Restore again and keep it: the lines stay, the hold becomes a push.
  await pick(page, [join(folder, 'barnlow-log.jsonl')]);
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text("Look the restore over")');
  await page.click('#mSave');
  const kept = fileText();
  await page.click('#restoreKeep');
  await page.waitForSelector('.modal h2:text("Keep the restored records?")');
  await page.click('#mSave');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Kept - syncing'));
  expect(fileText()).toBe(kept);
  expect(await page.evaluate(() => localStorage.getItem('wbq-restore-hold'))).toBeNull();
  expect(JSON.parse((await page.evaluate(() => localStorage.getItem('wbq-push-extra'))) ?? '[]')).toEqual([
    { mark: linesOf(kept.slice(fresh.length + since.length))[0]!.id, n: count, sent: 0, farm: '' },
  ]);

  // The same export once more: nothing new, no hold.
  await page.waitForSelector('#recordsCard');
  await pick(page, [join(folder, 'barnlow-log.jsonl')]);
  expect((await openModals(page))[0]!.text).toContain(`${count} records in the backup, 0 of them not on this device.`);
  await page.click('#mSave');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Restored 0 records'));
  expect(fileText()).toBe(kept);
  expect(await page.evaluate(() => localStorage.getItem('wbq-restore-hold'))).toBeNull();
});

test('Undo refuses a damaged line after the restore, says so, and changes nothing', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'barnlow-export-'));
  try {
    dist.plantRecords([eventLine({ id: 'dev-pc', at: '2026-05-01T08:00:00.000Z', dev: 'pc', kind: 'device.set', data: { dev: 'pc', kind: 'pc' } }), TERMS]);
    const backup = join(dir, 'barnlow-log.jsonl');
    writeFileSync(
      backup,
      ['n1', 'n2', 'n3'].map((id, i) => eventLine({ id, at: `2026-05-0${i + 2}T08:00:00.000Z`, dev: 'pc', kind: 'note', data: { uid: 'u1', date: '2026-05-02', text: id } }) + '\r\n').join('') + 'not a record\r\n',
    );
    const page = await open();
    await page.waitForSelector('#recordsCard');
    await pick(page, [backup]);
    expect((await openModals(page))[0]!.text).toContain('3 records in the backup, 3 of them not on this device (1 damaged lines will be skipped).');
    await page.click('#mSave');
    await page.waitForSelector('.modal h2:text("Look the restore over")');
    await page.click('#mSave');
    // The record file is damaged after the restored lines (a cut-off write, a hand edit).
    appendFileSync(recordFile(), '{"id":"x1","at":"2026-06\n');
    const damaged = fileText();
    await page.click('#restoreUndo');
    await page.click('#mSave');
    await page.waitForSelector('.modal h2:text("Undo")');
    expect((await openModals(page))[0]!.text).toBe(
      "Line 4 after the restore's mark is damaged (not a record) - nothing was changed. Export everything first; the damaged line stays where it is.",
    );
    await page.click('#mSave');
    expect(fileText()).toBe(damaged);
    expect(existsSync(join(dist.host!.dataFolder, 'backups')) && readdirSync(join(dist.host!.dataFolder, 'backups')).some((f) => f.startsWith('set-aside-'))).toBe(false);
    // The restore still waits: Keep is still possible.
    await page.waitForSelector('#restoreWaiting');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
