import { afterEach, beforeEach, expect } from 'vitest';
import type { Page } from 'playwright-core';
import { existsSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { useDist, type DistRun } from './dist';
import { lineMaker, recordsIn } from './record-file';
import { inPageOf } from './in-page';
import type { LogEvent } from '../../../web/core/log/event';

export interface SettingsRun {
  dist: DistRun;
  recordFile: () => string;
  /** The record file's records, in file order (none while there is no file). */
  onDisk: () => LogEvent[];
  /** The page errors of the current test; a test ends with none. */
  pageErrors: string[];
}

/**
 * For one test file of the Settings page: the built pages with the real command layer, a record
 * file removed before each test (or the whole data folder, with `wholeFolder`), and no page errors.
 */
export function useSettingsRun(options: { wholeFolder?: boolean } = {}): SettingsRun {
  const dist = useDist({ host: true });
  const recordFile = (): string => join(dist.host!.dataFolder, 'barnlow-log.jsonl');
  const run: SettingsRun = {
    dist,
    recordFile,
    onDisk: () => (existsSync(recordFile()) ? recordsIn(dist.host!.dataFolder) : []),
    pageErrors: [],
  };
  beforeEach(() => {
    if (options.wholeFolder) dist.host!.emptyDataFolder();
    else rmSync(recordFile(), { recursive: true, force: true, maxRetries: 10 });
    run.pageErrors.length = 0;
  });
  afterEach(() => expect(run.pageErrors).toEqual([]));
  return run;
}

/**
 * A small farm for the Settings tests, in the lines `line` makes: the old office PC, the terms agreed,
 * the farm's name, a parent and a goat.
 */
export function oakHollowFarm(line: ReturnType<typeof lineMaker>): string[] {
  return [
    line('device.set', { dev: 'pc-old', kind: 'pc', name: 'Office PC', pid: null, ver: '0.6.50' }, 'pc-old'),
    line('terms.ok', { v: 1, by: 'Ann' }, 'pc-old'),
    line('farm.set', { name: 'Oak Hollow' }, 'pc-old'),
    line('person.set', { pid: 'pAnn', name: 'Ann', role: 'parent', color: '#33c', active: true }, 'pc-old'),
    line('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', birth: '2024-03-01', status: 'active' }, 'pc-old'),
  ];
}

/**
 * Agrees to the terms on a new farm's gate with the keyboard alone: the name typed, Tab to the tick
 * box and Space, Tab to "Agree and continue" and Enter; then waits for the start to finish.
 */
export async function agreeToTerms(page: Page, name: string): Promise<void> {
  await page.waitForSelector('.termsgate #tgName');
  await page.focus('#tgName');
  await page.keyboard.type(name);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  // The start enters this device in the farm's device list once the farm is shown; waited for, so a
  // test comparing the record file before and after an action never meets that line.
  await expect
    .poll(() => inPageOf<boolean>(page, `const me = pages.deviceId();
      return pages.appState.log.some((e) => e.kind === 'device.set' && e.dev === me && e.data.ver === pages.APP_VERSION);`), { timeout: 10_000 })
    .toBe(true);
}
