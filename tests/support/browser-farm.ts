// What the browser tests of the built pages share: a fresh farm planted in the host's data folder
// for each test, the page opened on it at a set time, the page's errors collected (a test that
// leaves one fails), the record file read back, and waiting on a condition outside the page.
import { rmSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, expect } from 'vitest';
import type { LogEvent } from '../../web/core/log/event';
import { recordDialogs, type SeenDialog } from '../browser/support/dialogs';
import type { DistRun } from '../browser/support/dist';
import { recordsIn } from '../browser/support/record-file';

export interface FarmPage {
  page: Page;
  /** The dialogs and notices the page showed, in order. */
  dialogs: SeenDialog[];
}

export interface OpenOptions {
  /** The day the page's clock starts on, at `time` (noon UTC unless given). */
  today: string;
  /** The time of day, as an ISO time: "12:00:00Z", or "10:00:00" for the machine's own zone. */
  time?: string;
  width?: number;
  height?: number;
  /** Extra set-up of the page before it loads (after the clock is installed). */
  before?: (page: Page) => Promise<unknown>;
  /** Last month's snapshot (for `today`) goes on file too, so the pages' timed snapshot writes nothing. */
  snapshotOnFile?: boolean;
}

export interface BrowserFarm {
  /** Plants the record lines as the farm's record file and opens the route on it. */
  open: (lines: readonly string[], route: string, options: OpenOptions) => Promise<FarmPage>;
  /** The records of the farm's record file, in file order. */
  onDisk: () => LogEvent[];
  /** Errors the pages of this test threw so far. */
  pageErrors: () => readonly string[];
}

/**
 * For one test file using `useDist({ host: true })`: before each test the data folder is emptied
 * (and `alsoEmpty` folders with it), after each the pages must have thrown nothing.
 */
export function useBrowserFarm(dist: DistRun, alsoEmpty: () => readonly string[] = () => []): BrowserFarm {
  let errors: string[] = [];
  beforeEach(() => {
    for (const folder of [dist.host!.dataFolder, ...alsoEmpty()]) rmSync(folder, { recursive: true, force: true });
    errors = [];
  });
  afterEach(() => expect(errors).toEqual([]));
  return {
    async open(lines, route, { today, time = '12:00:00Z', width = 1100, height = 900, before, snapshotOnFile = false }) {
      dist.plantRecords(lines, { today: snapshotOnFile ? today : undefined });
      let dialogs: SeenDialog[] = [];
      const page = await dist.open(route, { width, height }, async (p) => {
        p.on('pageerror', (e) => errors.push(String(e)));
        dialogs = recordDialogs(p);
        await p.clock.install({ time: new Date(`${today}T${time}`) });
        await before?.(p);
      });
      return { page, dialogs };
    },
    onDisk: () => recordsIn(dist.host!.dataFolder),
    pageErrors: () => errors,
  };
}

/** Waits until `condition` holds (checked every 50 ms), failing with `what` after `timeoutMs`. */
export async function waitUntil(condition: () => boolean, what: string, timeoutMs = 10_000): Promise<void> {
  const end = Date.now() + timeoutMs;
  while (!condition()) {
    if (Date.now() > end) throw new Error(`Timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
