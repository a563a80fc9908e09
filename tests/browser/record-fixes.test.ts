import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useHarness } from './support/harness';

// A helper phone and a parent PC, each a browser copy of one farm, sharing
// their record logs through mergeEvents and the real reducers.
declare const store: typeof import('../../web/core/store/records') & typeof import('../../web/core/store/device-prefs') & {
  state: () => import('../../web/core/state/app-state').AppState;
};
declare const fixes: typeof import('../../web/core/fixes');
declare const roleWords: typeof import('../../web/core/role-words');
declare function setNow(iso: string): void;

const T0 = '2026-11-05T08:00:00.000Z';
const hoursAfter = (h: number): string => new Date(Date.parse(T0) + h * 3_600_000).toISOString();

const run = useHarness('tests/browser/fixtures/fixes-harness.ts');



async function device(kind: 'pc' | 'phone'): Promise<Page> {
  const context = await run.browser.newContext();
  const page = await context.newPage();
  page.on('dialog', (d) => {
    d.dismiss().catch(() => undefined);
  });
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(async ([k, at]) => {
    setNow(at);
    await store.loadRecords();
    await store.appendEvents({ kind: 'device.set', data: { dev: store.deviceId(), kind: k } });
  }, [kind, T0] as const);
  return page;
}

async function sync(from: Page, to: Page): Promise<void> {
  const events = await from.evaluate(() => store.state().log);
  await to.evaluate((evs) => store.mergeEvents(evs), events);
}

async function append(page: Page, kind: string, data: Record<string, unknown>): Promise<string> {
  return page.evaluate(async ([k, d]) => {
    await store.appendEvents({ kind: k, data: d });
    const log = store.state().log;
    return log[log.length - 1]!.id;
  }, [kind, data] as const);
}

/** Draws the entry's fix buttons into #app and wires them. */
async function showFixButtons(page: Page, id: string): Promise<string> {
  return page.evaluate((eventId) => {
    const app = document.querySelector('#app')!;
    app.innerHTML = fixes.fixButtons(eventId);
    fixes.wireFixMenus(app, () => {});
    return app.textContent ?? '';
  }, id);
}

async function farm(): Promise<{ parent: Page; helper: Page }> {
  const parent = await device('pc');
  const helper = await device('phone');
  await append(parent, 'unit.add', { uid: 'a', species: 'goat', name: 'Daisy', sex: 'F' });
  await append(parent, 'unit.add', { uid: 'c', species: 'goat', name: 'Clover', sex: 'F' });
  await sync(parent, helper);
  await sync(helper, parent);
  return { parent, helper };
}

const kgOf = (page: Page, uid: string) =>
  page.evaluate((u) => store.state().weights.filter((w) => w.uid === u).map((w) => Math.round(w.kg * 100) / 100), uid);

test('a helper fixes its own entry for 24 hours, then asks; a parent\'s approval rebuilds the state', async () => {
  const { parent, helper } = await farm();
  const w1 = await append(helper, 'weight', { uid: 'a', date: '2026-11-05', kg: 10 });
  const w2 = await append(helper, 'weight', { uid: 'c', date: '2026-11-05', kg: 20 });

  await helper.evaluate((at) => setNow(at), hoursAfter(23));
  expect(await showFixButtons(helper, w1)).toContain('1 h 0 min left to fix');
  await helper.click('[data-fix="edit"]');
  expect(await helper.textContent('.modal h2')).toBe('Fix the weight');
  await helper.fill('#fx_kg', '5.5 kg');
  await helper.click('#mSave');
  await expect.poll(() => kgOf(helper, 'a')).toEqual([5.5]);

  await helper.evaluate((at) => setNow(at), hoursAfter(25));
  expect(await showFixButtons(helper, w2)).toContain('🔒 a parent approves changes');
  await helper.click('[data-fix="edit"]');
  expect(await helper.textContent('.modal h2')).toBe('Fix the weight (a parent approves)');
  expect(await helper.textContent('#mSave')).toBe('Send to a parent');
  await helper.fill('#fx_kg', '7 kg');
  await helper.click('#mSave');
  await expect.poll(() => helper.evaluate(() => store.state().changeReqs.size)).toBe(1);
  expect(await kgOf(helper, 'c')).toEqual([20]);
  expect(await showFixButtons(helper, w2)).toBe('⏳ waiting for a parent');

  await sync(helper, parent);
  await parent.evaluate((at) => setNow(at), hoursAfter(26));
  await parent.evaluate(() => {
    const app = document.querySelector('#app')!;
    app.innerHTML = fixes.approvalBanner();
    fixes.wireApprovalBanner(app, () => {});
  });
  await parent.click('#chgOpen');
  expect(await parent.textContent('.chgrow')).toContain('Change weight Nov 5 (Clover)');
  await parent.click('[data-chok]');
  await expect.poll(() => kgOf(parent, 'c')).toEqual([7]);
  await sync(parent, helper);
  expect(await kgOf(helper, 'c')).toEqual([7]);
  expect(await helper.evaluate(() => fixes.myDecisionsBanner())).toContain('✓ Approved: weight Nov 5 (Clover)');
});

test('a request to add device or farm records cannot be approved', async () => {
  const { parent, helper } = await farm();
  await append(helper, 'change.req', { rid: 'r1', target: 'add:x', what: 'add', kind: 'device.set', data: { dev: 'x', mid: 'x' }, label: 'x' });
  const helperId = await helper.evaluate(() => store.deviceId());
  await append(helper, 'change.req', {
    rid: 'r2', target: 'add:y', what: 'add', kind: 'farm.set', data: { name: 'Taken', mid: 'y' }, label: 'y',
  });
  await append(helper, 'change.req', {
    rid: 'r3', target: 'add:z', what: 'add', kind: 'device.set', data: { dev: helperId, parent: true, mid: 'z' }, label: 'z',
  });
  await sync(helper, parent);
  await parent.evaluate(() => fixes.reviewChanges(() => {}));
  expect(await parent.locator('.chgrow').count()).toBe(3);
  expect(await parent.locator('[data-chok]:disabled').count()).toBe(3);
  // Even a button forced back on writes nothing.
  await parent.evaluate(() => {
    for (const b of document.querySelectorAll<HTMLButtonElement>('[data-chok]')) {
      b.disabled = false;
      b.click();
    }
  });
  await parent.waitForTimeout(200);
  const after = await parent.evaluate((dev) => ({
    name: store.state().farm.name,
    waiting: [...store.state().changeReqs.values()].filter((r) => r.status === 'waiting').length,
    helperParent: store.state().devices.get(dev)?.parent,
  }), helperId);
  expect(after).toEqual({ name: expect.not.stringMatching('Taken'), waiting: 3, helperParent: false });
});

test('removing one dose of a treatment series voids the series, and UNDO brings it back', async () => {
  const { parent } = await farm();
  const first = await append(parent, 'treat', { tid: 'tx', uids: ['a'], date: '2026-11-05', product: 'Wormer', meat_days: 7 });
  await append(parent, 'money.set', { mid: 'treat-tx', src: 'treat', date: '2026-11-05', kind: 'expense', category: 'vet', amount: 12, uid: 'a' });
  await parent.evaluate((at) => setNow(at), hoursAfter(1));
  await append(parent, 'treat', { tid: 'tx', uids: ['a'], date: '2026-11-05', product: 'Wormer', meat_days: 7, dose: '2 ml' });
  await showFixButtons(parent, first);
  await parent.click('[data-fix="del"]');
  expect(await parent.textContent('.modal p')).toContain('Its cost in Money is removed with it.');
  await parent.click('#mSave');
  await expect.poll(() => parent.evaluate(() => store.state().treatments.length)).toBe(0);
  expect(await parent.evaluate(() => store.state().money.has('treat-tx'))).toBe(false);
  await parent.click('.toast .undo');
  await expect.poll(() => parent.evaluate(() => store.state().treatments.length)).toBe(1);
  expect(await parent.evaluate(() => [store.state().money.has('treat-tx'), store.state().voided.size])).toEqual([true, 0]);
});

test('fixing a treatment whose versions disagree keeps the longest withdrawal times', async () => {
  const { parent } = await farm();
  await append(parent, 'treat', { tid: 'tw', uids: ['a'], date: '2026-11-05', product: 'Wormer', meat_days: 14, milk_hours: 48 });
  const shorter = await append(parent, 'treat', { tid: 'tw', uids: ['a'], date: '2026-11-05', product: 'Wormer', meat_days: 7, milk_hours: 96 });
  await showFixButtons(parent, shorter);
  await parent.click('[data-fix="edit"]');
  // The dialog says before the save that a lower time is not taken, and the toast says it was kept.
  expect(await parent.textContent('.modal .fixnote')).toBe(
    'A fix never shortens a hold; to shorten it, remove this treatment (✕) and record it again with the right withdrawal.');
  await parent.fill('#fx_meat_days', '3');
  await parent.click('#mSave');
  await expect.poll(() => parent.evaluate(() => store.state().voided.size)).toBe(2);
  const kept = await parent.evaluate(() => store.state().treatments.map((t) => [t.meat_days, t.milk_hours]));
  expect(kept).toEqual([[14, 96]]);
  expect(await parent.textContent('.toast')).toContain('Fixed - the longer withdrawal is kept (A fix never shortens a hold)');
});

test('a weight fixed in its note or date keeps its stored kilograms; a typed weight replaces them', async () => {
  const { parent } = await farm();
  await append(parent, 'farm.set', { units: 'imperial' });
  const exact = (uid: string) => parent.evaluate((u) => store.state().weights.filter((w) => w.uid === u).map((w) => [w.kg, w.note]), uid);
  const first = await append(parent, 'weight', { uid: 'a', date: '2026-11-05', kg: 12.345 });
  await showFixButtons(parent, first);
  await parent.click('[data-fix="edit"]');
  expect(await parent.inputValue('#fx_kg')).toBe('27.22');
  await parent.fill('#fx_note', 'after shearing');
  await parent.click('#mSave');
  await expect.poll(() => exact('a')).toEqual([[12.345, 'after shearing']]);

  const second = await parent.evaluate(() => store.state().log.at(-1)!.id);
  await showFixButtons(parent, second);
  await parent.click('[data-fix="edit"]');
  await parent.fill('#fx_kg', '30');
  await parent.click('#mSave');
  await expect.poll(() => exact('a')).toEqual([[30 / 2.20462, 'after shearing']]);
});

test('undoing a "sold" status takes the sale money out', async () => {
  const { parent } = await farm();
  const sold = await append(parent, 'unit.status', { uid: 'c', status: 'sold', date: '2026-11-05' });
  await append(parent, 'money.set', { mid: 'sale1', src: 'sale', uid: 'c', date: '2026-11-05', kind: 'income', category: 'sales', amount: 150 });
  await append(parent, 'money.set', { mid: 'other', src: 'sale', uid: 'c', date: '2026-10-01', kind: 'income', category: 'sales', amount: 5 });
  expect(await showFixButtons(parent, sold)).toContain('Undo');
  await parent.click('[data-fix="del"]');
  expect(await parent.textContent('.modal p')).toContain('and the sale price comes out of Money');
  await parent.click('#mSave');
  await expect.poll(() => parent.evaluate(() => store.state().units.get('c')?.status)).toBe('active');
  expect(await parent.evaluate(() => [...store.state().money.keys()])).toEqual(['other']);
});

test('role words rewrite page text and labels, never typed text or pedigrees', async () => {
  const { parent } = await farm();
  await append(parent, 'farm.set', { words: { parent: { one: 'Owner' }, helper: { one: 'crew member', many: 'crew' } } });
  const seen = await parent.evaluate(async () => {
    document.querySelector('#app')!.innerHTML =
      '<p id="t1">Ask a parent to approve it.</p><p id="t2">PARENTS ONLY</p>' +
      '<input id="i1" value="a parent" placeholder="A parent\'s name" title="helpers">' +
      '<textarea id="x1">parents</textarea><div id="n1" class="nowords">parent</div>' +
      '<div class="pedigree"><span id="d1">parent</span></div><button id="b1" aria-label="Helpers only">x</button>';
    roleWords.watchRoleWords();
    const late = document.createElement('p');
    late.id = 't3';
    late.textContent = "The helpers' phones";
    document.querySelector('#app')!.append(late);
    await new Promise((r) => setTimeout(r, 50));
    const text = (sel: string) => document.querySelector(sel)!.textContent;
    const input = document.querySelector<HTMLInputElement>('#i1')!;
    return {
      t1: text('#t1'), t2: text('#t2'), t3: text('#t3'), n1: text('#n1'), d1: text('#d1'),
      x1: document.querySelector<HTMLTextAreaElement>('#x1')!.value,
      value: input.value, placeholder: input.placeholder, title: input.title,
      aria: document.querySelector('#b1')!.getAttribute('aria-label'),
    };
  });
  expect(seen).toEqual({
    t1: 'Ask an owner to approve it.', t2: 'OWNERS ONLY', t3: "The crew's phones", n1: 'parent', d1: 'parent',
    x1: 'parents', value: 'a parent', placeholder: "An owner's name", title: 'crew', aria: 'Crew only',
  });
});
