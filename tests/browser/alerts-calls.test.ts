import { expect, test } from 'vitest';
import type { Page, Route } from 'playwright-core';
import { REFUSABLE_WRITES, refuseWrites } from './support/dialogs';
import { lineMaker, localDate } from './support/record-file';
import { useSettingsRun } from './support/settings-run';
import { appVersion } from '../../scripts/version.mjs';

// Alert delivery on the built pages with the real command layer: the Settings rows, an arrival shown
// inside the program and handed to the notification service, held in the quiet hours, and a tap on a
// horse's vet number with the call log's question and the horse's call history. The host's
// notification service and its phone hand-off are stand-ins here that record what they were given.
const { dist, onDisk, pageErrors } = useSettingsRun();

const line = lineMaker('al', '2026-05-01T08:00:00.000Z');
const FARM = [
  line('device.set', { dev: 'pc-old', kind: 'pc', name: 'Office PC', pid: null }, 'pc-old'),
  line('device.set', { dev: 'phone-kid', kind: 'phone', name: "Ann's phone", pid: 'ann' }, 'pc-old'),
  line('terms.ok', { v: 1, by: 'Ann' }, 'pc-old'),
  line('person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: true }, 'pc-old'),
  line('chore.set', { cid: 'eggs', title: 'Collect eggs', every: 'daily', start: '2026-01-01', assign: ['ann'] }, 'pc-old'),
  line('chore.set', { cid: 'hay', title: 'Feed hay', every: 'daily', start: '2026-01-01', assign: ['ann'] }, 'pc-old'),
  line('unit.add', { uid: 'star', kind: 'animal', species: 'equine', status: 'active', name: 'Star', sex: 'F' }, 'pc-old'),
  line('horse.set', { uid: 'star', card: { vet: 'Dr. Lee', vetPhone: '(555) 123-4567', owner: 'Pat Green', ownerPhone: '555-987-6543' } }, 'pc-old'),
];

interface Handed {
  name: string;
  args: Record<string, unknown>;
}

/** The host's notification service and phone hand-off as stand-ins; everything else goes to the real command layer. */
async function standIns(page: Page, handed: Handed[]): Promise<void> {
  await page.route('**/__host/invoke', async (route: Route) => {
    const call = JSON.parse(route.request().postData() ?? '{}') as Handed;
    if (!call.name.startsWith('plugin:notification|') && call.name !== 'open_tel') return route.continue();
    handed.push(call);
    const value = call.name.endsWith('is_permission_granted') ? true : call.name.endsWith('request_permission') ? 'granted' : null;
    return route.fulfill({ contentType: 'application/json', body: JSON.stringify({ ok: true, value }) });
  });
}

async function open(route: string, handed: Handed[], prefs: Record<string, unknown> = {}): Promise<Page> {
  const me = String(await dist.host!.invoke('device_id'));
  dist.plantRecords([...FARM, line('device.set', { dev: me, kind: 'pc', name: '', pid: null, ver: appVersion() }, me)], { today: localDate(), snapshotBy: 'pc-old' });
  return dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    await p.addInitScript((stored) => localStorage.setItem('wbq-device', stored), JSON.stringify(prefs));
    await standIns(p, handed);
  });
}

const prefsOf = (page: Page): Promise<Record<string, unknown>> => page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}'));
const inPages = (page: Page, body: string): Promise<unknown> =>
  page.evaluate(`(async () => { const pages = await import(document.querySelector('script[src]').src); ${body} })()`);
const notified = (handed: Handed[]) => handed.filter((h) => h.name === 'plugin:notification|notify')
  .map((h) => (h.args.options as { title: string }).title);

test('Turn on / Test alerts answers under the button; check-off alerts and quiet hours are stored for this device', async () => {
  const handed: Handed[] = [];
  const page = await open('#/settings/alerts', handed);
  await page.waitForSelector('#sTestAlerts');
  const before = onDisk().length;
  await page.click('#sTestAlerts');
  await expect.poll(() => page.textContent('#sTestAlertsOut')).toBe('On. Alerts ring while Barnlow is open on this PC.');
  expect(notified(handed)).toContain('Barnlow alerts are on');

  await page.selectOption('#sDoneAlerts', 'off');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Saved for this device'));
  expect((await prefsOf(page)).doneAlerts).toBe('off');

  await page.click('#sQuietFrom');
  await page.keyboard.type('1030P');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Quiet hours saved for this device'));
  expect((await prefsOf(page)).quietFrom).toBe('22:30');
  expect((await prefsOf(page)).quietTo).toBe('06:00');
  await page.screenshot({ path: '/tmp/h57-settings-alerts.png', fullPage: false });
  expect(onDisk()).toHaveLength(before);
});

test('a check-off from another device shows inside the program and as a notification; in the quiet hours it waits', async () => {
  const handed: Handed[] = [];
  const page = await open('#/today', handed, { quietFrom: '', quietTo: '' });
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  const done = (id: string, cid: string) => ({
    id, at: new Date().toISOString(), dev: 'phone-kid', kind: 'chore.done',
    data: { cid, date: new Date().toLocaleDateString('en-CA'), at: new Date().toISOString(), by: 'ann', photo: null, note: 'All 6' },
  });
  await inPages(page, `await pages.mergeEvents([${JSON.stringify(done('kid-1', 'eggs'))}]);`);
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.startsWith('✓ Ann: Collect eggs'));
  expect(await page.textContent('.toast')).toMatch(/^✓ Ann: Collect eggs\nAll 6 · \d{1,2}:\d\d [AP]M$/);
  await expect.poll(() => notified(handed)).toContain('✓ Ann: Collect eggs');
  await page.screenshot({ path: '/tmp/h57-arrival-toast.png' });

  // Quiet all day (but the last minute): the next check-off is held, not shown.
  await page.evaluate(() => localStorage.setItem('wbq-device', JSON.stringify({ quietFrom: '00:00', quietTo: '23:59' })));
  await page.evaluate(() => document.querySelectorAll('.toast').forEach((t) => t.remove()));
  await inPages(page, `await pages.mergeEvents([${JSON.stringify(done('kid-2', 'hay'))}]);`);
  await expect.poll(() => page.evaluate(() => JSON.parse(localStorage.getItem('wbq-held-alerts') ?? '[]').map((a: { title: string }) => a.title)))
    .toEqual(['✓ Ann: Feed hay']);
  expect(await page.$('.toast')).toBeNull();
  expect(notified(handed)).not.toContain('✓ Ann: Feed hay');
});

test("a tap on the vet's number records the call and hands it to the host; the answer shows in the horse's call history", async () => {
  const handed: Handed[] = [];
  const page = await open('#/animal/star', handed);
  await page.waitForSelector('.horsecard a.tel');
  await page.click('.horsecard a.tel[data-role="vet"]');
  await expect.poll(() => handed.filter((h) => h.name === 'open_tel').map((h) => h.args.number)).toEqual(['5551234567']);
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent === 'Sent to your phone app - or call (555) 123-4567');
  const out = onDisk().filter((e) => e.kind === 'call.out');
  expect(out.map((e) => e.data)).toEqual([{ id: out[0]!.data.id, number: '(555) 123-4567', uid: 'star', role: 'vet', name: 'Dr. Lee' }]);

  // Back from the phone: the page shows again and asks what the call was about.
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await page.waitForSelector('.callpop');
  expect(await page.textContent('.callpop h2')).toBe('📞 You called Dr. Lee');
  await page.screenshot({ path: '/tmp/h57-call-question.png' });
  await page.click('.callpop [data-c="yes"]');
  await page.click('.callpop [data-c="save"]');
  expect(await page.textContent('#cErr')).toBe('Pick why, or type what happened.');
  await page.click('.callpop .chip[data-why="Colic"]');
  await page.click('#cText');
  await page.keyboard.type('Rolling - vet coming out');
  // A write the host refuses: "Couldn't save" as a toast, nothing written, the question still open with what was typed.
  await page.evaluate(REFUSABLE_WRITES);
  await refuseWrites(page, 'disk full');
  await page.click('.callpop [data-c="save"]');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(onDisk().filter((e) => e.kind === 'call.note')).toEqual([]);
  expect(await page.inputValue('#cText')).toBe('Rolling - vet coming out');
  await refuseWrites(page, null);
  await page.click('.callpop [data-c="save"]');
  await page.waitForSelector('#cSummary');
  expect(await page.textContent('.callpop')).toContain('The owner: Pat Green · 555-987-6543');
  const note = onDisk().filter((e) => e.kind === 'call.note');
  expect(note.map((e) => e.data)).toEqual([{ id: out[0]!.data.id, made: true, why: 'Colic', text: 'Rolling - vet coming out', appt: null, apptTime: '' }]);
  await page.click('.callpop [data-c="done"]');
  await page.waitForFunction(() => document.querySelector('.callhist')?.textContent?.includes('Colic: Rolling - vet coming out'));
  expect(await page.textContent('.callhist')).toMatch(/📞 Dr\. Lee \(Vet\) - Colic: Rolling - vet coming out/);
  await page.locator('.callhist').screenshot({ path: '/tmp/h57-call-history.png' });
});
