import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { recordDialogs, shownRefusal } from './support/dialogs';
import { useHarness } from './support/harness';

// The browser copy: no host bridge, records in local storage.
declare const store: typeof import('../../web/core/store/records') &
  typeof import('../../web/core/store/device-prefs') &
  typeof import('../../web/core/store/pin') &
  typeof import('../../web/core/store/files') & {
    state: () => import('../../web/core/state/app-state').AppState;
    skipped: () => number;
  };
declare const kit: typeof import('../../web/core/kit');

const run = useHarness('tests/browser/fixtures/store-harness.ts');

async function open(page: Page): Promise<void> {
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(() => store.loadRecords());
}

/** From the moment the page sets `window.full`, local storage refuses writes to keys that begin with the prefix. */
async function refuseWritesWhenFull(page: Page, prefix: string): Promise<void> {
  await page.addInitScript((keyPrefix) => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key: string, value: string) {
      if (key.startsWith(keyPrefix) && (window as unknown as { full?: boolean }).full) {
        throw new DOMException('quota', 'QuotaExceededError');
      }
      return setItem.call(this, key, value);
    };
  }, prefix);
}

test('events survive a reload, stored in field order, one line each', async () => {
  const context = await run.browser.newContext();
  const page = await context.newPage();
  await open(page);
  await page.evaluate(() =>
    store.appendEvents({ kind: 'farm.set', data: { name: 'Hill Farm' } }, { kind: 'note.kind', data: { x: 1 } }),
  );
  const stored = await page.evaluate(() => localStorage.getItem('barnlow-log') ?? '');
  const lines = stored.split('\n');
  expect(lines).toHaveLength(3);
  expect(lines[2]).toBe('');
  for (const line of lines.slice(0, 2)) expect(Object.keys(JSON.parse(line))).toEqual(['id', 'at', 'dev', 'kind', 'data']);
  const [a, b] = lines.slice(0, 2).map((l) => JSON.parse(l) as { id: string; at: string; dev: string });
  expect(a!.at).toBe(b!.at);
  expect(a!.id).not.toBe(b!.id);
  expect(a!.dev).toMatch(/^w[0-9a-z]{6}$/);

  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(() => store.loadRecords());
  expect(await page.evaluate(() => store.state().farm.name)).toBe('Hill Farm');
  expect(await page.evaluate(() => store.state().log.length)).toBe(2);
  expect(await page.evaluate(() => store.deviceId())).toBe(a!.dev);
  await context.close();
});

test('a write the browser refuses is not applied and the user is told', async () => {
  const context = await run.browser.newContext();
  const page = await context.newPage();
  await refuseWritesWhenFull(page, 'barnlow-log');
  await open(page);
  const native = recordDialogs(page);
  await page.evaluate(() => {
    (window as unknown as { full?: boolean }).full = true;
    let changes = 0;
    store.onChange(() => changes++);
    (window as unknown as { changes: () => number }).changes = () => changes;
    kit.modal('Farm', '', () => store.appendEvents({ kind: 'farm.set', data: { name: 'Lost Farm' } }));
  });
  await page.click('#mSave');
  // The refusal shows inside the dialog, which stays open; the browser's own dialogs are not used.
  await expect.poll(async () => (await shownRefusal(page)).text).toMatch(/^Couldn't save: This browser couldn't store the records/);
  expect(native).toEqual([]);
  expect(await page.evaluate(() => store.state().farm.name)).not.toBe('Lost Farm');
  expect(await page.evaluate(() => store.state().log.length)).toBe(0);
  expect(await page.evaluate(() => (window as unknown as { changes: () => number }).changes())).toBe(0);
  expect(await page.evaluate(() => kit.isModalOpen())).toBe(true);

  // A merge that can't be stored counts nothing as received.
  const merged = await page.evaluate(() =>
    store
      .mergeEvents([{ id: 'x1', at: '2026-01-01T00:00:00.000Z', dev: 'd1', kind: 'farm.set', data: { name: 'Synced' } }])
      .then((n) => `added ${n}`, (e: Error) => `refused: ${e.message}`),
  );
  expect(merged).toMatch(/^refused: /);
  expect(await page.evaluate(() => store.state().log.length)).toBe(0);
  await context.close();
});

test('unreadable storage fails the load instead of showing an empty farm', async () => {
  const context = await run.browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    Storage.prototype.getItem = function () {
      throw new DOMException('denied', 'SecurityError');
    };
  });
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  const result = await page.evaluate(() => store.loadRecords().then(() => 'loaded', (e: Error) => `failed: ${e.message}`));
  expect(result).toMatch(/^failed: /);
  await context.close();
});

test('merges skip known and repeated ids, and overlapping merges store each event once', async () => {
  const context = await run.browser.newContext();
  const page = await context.newPage();
  await open(page);
  const counts = await page.evaluate(async () => {
    const ev = (id: string) => ({ id, at: '2026-01-01T00:00:00.000Z', dev: 'dX', kind: 'farm.set', data: { name: id } });
    const [a, b] = await Promise.all([store.mergeEvents([ev('e1'), ev('e2'), ev('e2')]), store.mergeEvents([ev('e2'), ev('e3')])]);
    const again = await store.mergeEvents([ev('e1'), { nope: 1 }, 'junk', null]);
    return { a, b, again, lines: (localStorage.getItem('barnlow-log') ?? '').trim().split('\n').length };
  });
  expect(counts).toEqual({ a: 2, b: 1, again: 0, lines: 3 });
  await context.close();
});

test('device settings, PIN hashes and web links', async () => {
  const context = await run.browser.newContext();
  const page = await context.newPage();
  await open(page);
  const out = await page.evaluate(async () => {
    const before = store.devicePrefs();
    store.setDevicePrefs({ theme: 'dark', person: 'p1' });
    store.setDevicePrefs({ person: null });
    const hash = await store.hashPin(' 1234 ');
    const legacy = Array.from(
      new Uint8Array(await crypto.subtle.digest('SHA-256', new TextEncoder().encode('tuv-dab:1234'))),
      (b) => b.toString(16).padStart(2, '0'),
    ).join('');
    return {
      before,
      after: store.devicePrefs(),
      form: hash.split('$').slice(0, 2),
      differentSalt: hash !== (await store.hashPin('1234')),
      ok: await store.pinMatches('1234', hash),
      wrong: await store.pinMatches('1235', hash),
      legacy: await store.pinMatches('1234', legacy),
      links: ['https://a.b/c', 'HTTP://x.y', 'https://a b', 'ftp://x', 'https://x/' + 'a'.repeat(2000), 'https://x/"'].map(
        (l) => store.isValidWebLink(l),
      ),
    };
  });
  expect(out.before).toEqual({ person: null, youth: false, pedGens: 4, theme: 'light', edgeTop: 0, edgeBot: 0 });
  expect(out.after).toMatchObject({ person: null, theme: 'dark', youth: false });
  expect(out.form).toEqual(['pbkdf2-sha256', '150000']);
  expect(out).toMatchObject({ differentSalt: true, ok: true, wrong: false, legacy: true });
  expect(out.links).toEqual([true, true, false, false, false, false]);
  await context.close();
});

test('setting the records aside keeps a copy, and a copy the browser refuses changes nothing', async () => {
  const context = await run.browser.newContext();
  const page = await context.newPage();
  await refuseWritesWhenFull(page, 'barnlow-log-set-aside-');
  await open(page);
  await page.evaluate(() => store.appendEvents({ kind: 'farm.set', data: { name: 'Own Farm' } }));
  const refused = await page.evaluate(async () => {
    (window as unknown as { full?: boolean }).full = true;
    const answer = await store.setAsideRecords().then(() => 'done', (e: Error) => `refused: ${e.message}`);
    return { answer, name: store.state().farm.name, log: localStorage.getItem('barnlow-log') ?? '' };
  });
  expect(refused.answer).toMatch(/^refused: This browser couldn't set the records aside/);
  expect(refused.name).toBe('Own Farm');
  expect(refused.log).toContain('Own Farm');

  const done = await page.evaluate(async () => {
    (window as unknown as { full?: boolean }).full = false;
    await store.setAsideRecords();
    const copies = Object.keys(localStorage).filter((k) => k.startsWith('barnlow-log-set-aside-'));
    return {
      events: store.state().log.length,
      log: localStorage.getItem('barnlow-log'),
      copy: copies.map((k) => localStorage.getItem(k) ?? ''),
    };
  });
  expect(done.events).toBe(0);
  expect(done.log).toBe('');
  expect(done.copy).toHaveLength(1);
  expect(done.copy[0]).toContain('Own Farm');
  await context.close();
});
