import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useHarness } from './support/harness';

// The restore's bookkeeping in the browser: kept restores pushed in slices, and an Undo whose
// rewrite stops part-way on a host that refuses the second write.
declare const store: typeof import('../../web/core/store/records');
declare const restore: typeof import('../../web/sync/restore/restore') & typeof import('../../web/sync/restore/restore-hold');

const run = useHarness('tests/browser/fixtures/restore-harness.ts');

async function open(page: Page): Promise<void> {
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  await page.evaluate(() => store.loadRecords());
}

test('a kept restore of 650 records goes out in 300, 300 and 50, and again from the start to another farm', async () => {
  const page = await (await run.browser.newContext()).newPage();
  await open(page);
  const out = await page.evaluate(async () => {
    const events = Array.from({ length: 650 }, (_, i) => ({ id: `r${i}`, at: '2026-05-01T10:00:00.000Z', dev: 'old', kind: 'note', data: { uid: 'u1', date: '2026-05-01', text: `n${i}` } }));
    const added = await restore.restoreRecords(events, 'barnlow-log.jsonl');
    restore.keepRestore();
    const slices: number[] = [];
    const send = async (list: unknown[]) => {
      slices.push(list.length);
    };
    const first = await restore.pushRestored('farmA', send);
    const again = await restore.pushRestored('farmA', send);
    const other = await restore.pushRestored('farmB', send);
    return { added, slices, first, again, other, pushes: restore.restorePushes(), hold: restore.restoreHold() };
  });
  expect(out).toMatchObject({ added: 650, slices: [300, 300, 50, 300, 300, 50], first: 650, again: 0, other: 650, hold: null });
  expect(out.pushes).toEqual([{ mark: expect.any(String), n: 650, sent: 650, farm: 'farmB' }]);
});

test('an Undo whose rewrite fails part-way says how far it got and where the old file is, and keeps the restore waiting', async () => {
  const page = await (await run.browser.newContext()).newPage();
  // A host in memory whose second write of a rewrite is refused.
  await page.addInitScript(() => {
    let file = '';
    let appends = 0;
    let setAside = false;
    (window as unknown as Record<string, unknown>).hostBridge = {
      invoke: async (name: string, args: { lines?: string[] } = {}) => {
        if (name === 'device_id') return 'dtest';
        if (name === 'load_log') return file;
        if (name === 'set_aside_log') {
          setAside = true;
          file = '';
          return '/data/backups/set-aside-1.jsonl';
        }
        if (name === 'append_events') {
          if (setAside && ++appends === 2) throw 'No space left on device (os error 28)';
          file += (args.lines ?? []).map((l) => l + '\n').join('');
          return null;
        }
        throw `unknown command ${name}`;
      },
    };
  });
  await open(page);
  const out = await page.evaluate(async () => {
    const events = Array.from({ length: 3 }, (_, i) => ({ id: `r${i}`, at: '2026-05-01T10:00:00.000Z', dev: 'old', kind: 'note', data: { uid: 'u1', date: '2026-05-01', text: `n${i}` } }));
    // More of this farm's own lines than one write of a rewrite carries.
    await store.appendEvents(...Array.from({ length: 2100 }, (_, i) => ({ kind: 'note', data: { uid: 'u1', date: '2026-05-01', text: `mine ${i}` } })));
    const added = await restore.restoreRecords(events, 'barnlow-log.jsonl');
    await store.appendEvents({ kind: 'note', data: { uid: 'u1', date: '2026-05-02', text: 'since' } });
    const error = await restore.undoRestore().then(() => null, (e: Error) => e.message);
    return { added, error, hold: restore.restoreHold()?.n ?? null };
  });
  expect(out).toEqual({
    added: 3,
    error: 'No space left on device (os error 28). Only 2000 of 2101 lines were written back. The record file as it was before is kept in /data/backups/set-aside-1.jsonl.',
    hold: 3,
  });
});
