import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { appVersion } from '../../scripts/version.mjs';
import { useDist } from './support/dist';
import { FDA_RULE_LINK } from '../../web/health/rules/prohibited-drugs';

// The terms gate and the rules page in the built program, with the real host's commands behind them.
const dist = useDist({ host: true });

const line = (id: string, kind: string, data: Record<string, unknown>, dev = 'pc9') =>
  JSON.stringify({ id, at: '2026-05-01T10:00:00.000Z', dev, kind, data });

function recordLines(): Array<{ kind: string; data: unknown }> {
  const file = join(dist.host!.dataFolder, 'barnlow-log.jsonl');
  return existsSync(file) ? readFileSync(file, 'utf8').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l)) : [];
}

/** The trouble lines the pages sent to the host's diagnostic log. */
function troubleLines(): string {
  const folder = join(dist.host!.dataFolder, 'logs');
  return existsSync(folder) ? readdirSync(folder).map((f) => readFileSync(join(folder, f), 'utf8')).join('') : '';
}

/** Calls of the host's open_link are recorded and not handed to the system. */
async function catchLinks(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const w = window as unknown as { hostBridge: { invoke: (n: string, a?: unknown) => Promise<unknown> }; __links: unknown[] };
    const forward = w.hostBridge.invoke.bind(w.hostBridge);
    w.__links = [];
    w.hostBridge.invoke = (name, args) => {
      if (name !== 'open_link') return forward(name, args);
      w.__links.push(args);
      return Promise.resolve(null);
    };
  });
}

/** The entry this device adds to the farm's device list once its pages start: a PC, by its agent. */
async function ownEntry(): Promise<[string, unknown]> {
  const me = String(await dist.host!.invoke('device_id'));
  return ['device.set', { dev: me, kind: 'pc', name: '', pid: null, ver: appVersion() }];
}

const ready = (page: Page) => page.evaluate(() => document.documentElement.dataset.ready ?? null);
const agree = (page: Page) => page.isDisabled('#tgGo').then((off) => !off);

describe('the terms gate', () => {
  test('a new farm waits at the gate; a name and the tick agree, and the farm passes from then on', async () => {
    dist.plantRecords([]);
    const page = await dist.open('#/today');
    expect(await page.textContent('.termsgate h2')).toBe('Before you start');
    expect(await page.locator('.termsgate li').count()).toBe(5);
    expect(await page.locator('.termsgate .bad').count()).toBe(0);
    // Nothing has started behind the gate, though the page is drawn under it.
    expect(await ready(page)).toBeNull();
    expect(await page.locator('#app header.top').count()).toBe(1);
    expect(troubleLines()).not.toContain('opened ');

    await page.focus('#tgName');
    await page.keyboard.type('   ');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    expect(await page.isChecked('#tgOk')).toBe(true);
    expect(await agree(page)).toBe(false);
    await page.focus('#tgName');
    await page.keyboard.type('Ann ');
    expect(await agree(page)).toBe(true);
    await page.focus('#tgOk');
    await page.keyboard.press('Space');
    expect(await agree(page)).toBe(false);
    await page.keyboard.press('Space');
    await page.focus('#tgGo');
    await page.keyboard.press('Enter');

    await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
    expect(await page.locator('.termsgate').count()).toBe(0);
    // The agreement, then the device list entry of the start that followed it (written as the start
    // ends, so it may land a moment after).
    const own = await ownEntry();
    await expect.poll(() => recordLines().map((e) => [e.kind, e.data])).toEqual([['terms.ok', { v: 1, by: 'Ann' }], own]);
    await expect.poll(troubleLines).toContain('opened ');

    await page.reload();
    await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
    expect(await page.locator('.termsgate').count()).toBe(0);
    // Another copy reading the same records (its own storage fresh) passes too.
    const other = await dist.open('#/today');
    expect([await ready(other), await other.locator('.termsgate').count()]).toEqual(['1', 0]);
  });

  test("a copy that merged a parent's agreement passes at once and keeps it on this device", async () => {
    dist.plantRecords([line('t1', 'terms.ok', { v: 1, by: 'Mum' })]);
    const page = await dist.open('#/today');
    expect([await ready(page), await page.locator('.termsgate').count()]).toEqual(['1', 0]);
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').termsV)).toBe(1);
    // No agreement of its own: only its device list entry at start.
    expect(recordLines().slice(1).map((e) => [e.kind, e.data])).toEqual([await ownEntry()]);
  });

  test("a child's device of a farm with no agreement shows the gate with the parent line", async () => {
    dist.plantRecords([]);
    const page = await dist.open('#/today', undefined, (p) =>
      p.addInitScript(() => localStorage.setItem('wbq-device', JSON.stringify({ youth: true }))));
    expect(await page.textContent('.termsgate .bad')).toBe('A parent reads this and agrees for the family.');
  });
});

describe('the rules page', () => {
  test('#/rules/fda opens at the FDA card; its link goes to the host; names in agreements show as text', async () => {
    dist.plantRecords([line('t1', 'terms.ok', { v: 1, by: '<b>Ann</b>' })]);
    const page = await dist.open('#/rules/fda', { width: 1100, height: 500 }, catchLinks);
    await page.waitForSelector('#r-fda');
    // The card stands just below the sticky header, not under it.
    const belowHeader = () =>
      page.evaluate(() => document.getElementById('r-fda')!.getBoundingClientRect().top - document.querySelector('header.top')!.getBoundingClientRect().bottom);
    await expect.poll(async () => { const gap = await belowHeader(); return gap >= 0 && gap < 20; }).toBe(true);
    expect(await page.textContent('#r-terms p.muted')).toMatch(/^Terms version 1\. Agreed by <b>Ann<\/b> on May 1(, 2026)?\.$/);
    expect(await page.locator('#r-terms b:has-text("Ann")').count()).toBe(0);

    await page.click('#r-fda a[data-ext]');
    await expect.poll(() => page.evaluate(() => (window as unknown as { __links: unknown[] }).__links)).toEqual([{ url: FDA_RULE_LINK }]);
    expect(await page.evaluate(() => location.hash)).toBe('#/rules/fda');
  });
});
