import { beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { recordDialogs, shownRefusal } from './support/dialogs';
import { useHarness } from './support/harness';

type Kit = typeof import('../../web/core/kit');
declare const kit: Kit;

const run = useHarness('tests/browser/fixtures/kit-harness.ts');

let page: Page;

beforeEach(async () => {
  page = await run.browser.newPage();
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
});

const HOSTILE = '<img src=x onerror="window.__owned=1">';

async function openDateDialog(): Promise<void> {
  await page.evaluate(() => {
    kit.modal('Date test', kit.dIn('fDate', ''), () => false);
  });
}

test('typing into a date field puts the slashes in and marks bad dates', async () => {
  await openDateDialog();
  const field = page.locator('#fDate');
  const cases: Array<[string, string, string, boolean]> = [
    // typed, value while typing, value after leaving, bad
    ['10252026', '10/25/2026', '10/25/2026', false],
    ['3/5/26', '3/5/26', '03/05/2026', false],
    ['13452026', '13/45/2026', '13/45/2026', true],
  ];
  for (const [typed, whileTyping, after, bad] of cases) {
    await field.fill('');
    await field.click();
    await page.keyboard.type(typed);
    expect(await field.inputValue()).toBe(whileTyping);
    await page.keyboard.press('Tab');
    expect(await field.inputValue()).toBe(after);
    expect(await field.evaluate((el) => el.classList.contains('bad'))).toBe(bad);
  }
  expect(await page.evaluate(() => kit.val(document, '#fDate'))).toBe('');
  await field.fill('10/25/2026');
  expect(await page.evaluate(() => kit.val(document, '#fDate'))).toBe('2026-10-25');
});

test('a failing save keeps the dialog and what was typed, and says why in the dialog', async () => {
  const dialogs = recordDialogs(page);
  await page.evaluate(() => {
    kit.modal('Weigh', '<input id="w" type="text">', () => {
      throw new Error('disk full');
    });
  });
  await page.fill('#w', '42 lb');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(dialogs).toEqual([]);
  expect(await page.inputValue('#w')).toBe('42 lb');
  expect(await page.isEnabled('#mSave')).toBe(true);
  expect(await page.evaluate(() => kit.isModalOpen())).toBe(true);
});

test('a refused field: its message in the dialog, the focus on it, the dialog open; the next press starts afresh', async () => {
  const dialogs = recordDialogs(page);
  await page.evaluate(() => {
    let presses = 0;
    kit.modal('Count', '<input id="a" type="text"><input id="n" type="text">', (box) => {
      presses += 1;
      if (presses === 1) return kit.refusal('How many? Type a whole number.', '#n');
      if (presses === 2) return kit.refuse(box, 'A <b>second</b> try.', '#a');
      return true;
    });
  });
  await page.click('#mSave');
  expect(await shownRefusal(page)).toEqual({ text: 'How many? Type a whole number.', focus: 'n' });
  expect(await page.getAttribute('#n', 'aria-invalid')).toBe('true');
  await page.click('#mSave');
  expect(await shownRefusal(page)).toEqual({ text: 'A <b>second</b> try.', focus: 'a' });
  expect(await page.locator('.modal .mrefuse').count()).toBe(1);
  expect(await page.getAttribute('#n', 'aria-invalid')).toBeNull();
  expect(await page.evaluate(() => kit.isModalOpen())).toBe(true);
  await page.click('#mSave');
  expect(await page.evaluate(() => kit.isModalOpen())).toBe(false);
  expect(dialogs).toEqual([]);
});

test('askText answers the typed text, or null for Cancel', async () => {
  await page.evaluate(() => {
    (window as unknown as { answer: Promise<string | null> }).answer = kit.askText('Caption', 'Caption for the picture', 'old');
  });
  await page.fill('#askTextIn', '  New caption ');
  await page.keyboard.press('Enter');
  expect(await page.evaluate(() => (window as unknown as { answer: Promise<string | null> }).answer)).toBe('New caption');
  await page.evaluate(() => {
    (window as unknown as { answer: Promise<string | null> }).answer = kit.askText('Caption', 'Caption for the picture');
  });
  await page.click('.modal.stacked button[data-a="0"]');
  expect(await page.evaluate(() => (window as unknown as { answer: Promise<string | null> }).answer)).toBeNull();
  expect(await page.locator('.modal').count()).toBe(0);
});

test('ask stacks over an open dialog and answers both ways without one', async () => {
  await page.evaluate(() => {
    let renders = 0;
    kit.setRender(() => {
      renders++;
      (window as unknown as { renders: number }).renders = renders;
    });
    kit.modal('Outer', '<p>outer</p>', () => true);
    (window as unknown as { answer: Promise<boolean> }).answer = kit.ask('Sure?', 'Really do it?');
  });
  expect(await page.locator('.modal.stacked').count()).toBe(1);
  await page.click('.modal.stacked button[data-a="0"]');
  expect(await page.evaluate(() => (window as unknown as { answer: Promise<boolean> }).answer)).toBe(false);
  expect(await page.evaluate(() => kit.isModalOpen())).toBe(true);
  expect(await page.locator('.modal h2').first().textContent()).toBe('Outer');

  await page.evaluate(() => kit.closeModal());
  for (const [button, expected] of [['#mCancel', false], ['#mSave', true]] as const) {
    await page.evaluate(() => {
      (window as unknown as { answer: Promise<boolean> }).answer = kit.ask('Sure?', 'Plain ask');
    });
    await page.click(button);
    expect(await page.evaluate(() => (window as unknown as { answer: Promise<boolean> }).answer)).toBe(expected);
    expect(await page.evaluate(() => kit.isModalOpen())).toBe(false);
  }
  expect(await page.evaluate(() => (window as unknown as { renders: number }).renders)).toBeGreaterThanOrEqual(2);
});

test('one toast at a time, long past 60 characters, gone after 8 s', async () => {
  // The clock stands still between the steps, so a busy machine cannot carry it past the toast's 8 s.
  const start = Date.now();
  await page.clock.install({ time: start });
  await page.clock.pauseAt(start + 60_000);
  await page.evaluate(() => {
    kit.toast('x'.repeat(60));
    kit.toast('y'.repeat(61), () => {});
  });
  expect(await page.locator('.toast').count()).toBe(1);
  expect(await page.locator('.toast').getAttribute('class')).toBe('toast long');
  expect(await page.locator('.toast .undo').textContent()).toBe('UNDO');
  await page.evaluate(() => kit.toast('x'.repeat(60)));
  expect(await page.locator('.toast').getAttribute('class')).toBe('toast');
  await page.clock.runFor(7900);
  expect(await page.locator('.toast').count()).toBe(1);
  await page.clock.runFor(200);
  expect(await page.locator('.toast').count()).toBe(0);
});

test('a stepper never goes below 0', async () => {
  await page.evaluate(() => {
    const box = kit.modal('Count', kit.stepper('n', 0, 'Eggs'), () => false);
    kit.wireSteppers(box);
  });
  await page.click('button[data-d="-1"]');
  expect(await page.inputValue('#n')).toBe('0');
  await page.click('button[data-d="1"]');
  await page.click('button[data-d="1"]');
  expect(await page.inputValue('#n')).toBe('2');
});

test('the export window says its count and shows progress at least 600 ms', async () => {
  const result = await page.evaluate(async () => {
    const started = performance.now();
    const seen: string[] = [];
    const observer = new MutationObserver(() => {
      const body = document.querySelector('#expWin .mbody');
      if (body) seen.push(body.textContent ?? '');
    });
    observer.observe(document.body, { subtree: true, childList: true, characterData: true });
    const place = await kit.exportWindow('Money export', 'Money 2026', { 'money.csv': 'a,b\r\n' });
    observer.disconnect();
    return { place, took: performance.now() - started, first: seen[0], saved: document.querySelector('.expok')?.textContent };
  });
  expect(result.first).toContain('Exporting 1 file…');
  expect(result.place).toBe('your Downloads folder');
  expect(result.saved).toBe('✓ Saved');
  expect(result.took).toBeGreaterThanOrEqual(590);
});

test('hostile text in every kit text renders as text', async () => {
  await page.evaluate((h) => {
    kit.toast(h, () => {}, { label: h, fn: () => {} });
    kit.modal(h, `<p>${kit.esc(h)}</p>`, () => false, h);
    // eslint-disable-next-line @typescript-eslint/no-floating-promises -- the question stays open to be looked at
    void kit.askStacked(h, h, h, true);
    const host = document.createElement('div');
    host.id = 'st';
    host.innerHTML = kit.stepper('s1', h, h) + kit.dIn('d1', h, '');
    document.body.append(host);
  }, HOSTILE);
  await page.waitForTimeout(100);
  expect(await page.evaluate(() => (window as unknown as { __owned?: number }).__owned)).toBeUndefined();
  expect(await page.locator('img').count()).toBe(0);
  expect(await page.locator('.toast span').textContent()).toBe(HOSTILE);
  expect(await page.locator('.modal:not(.stacked) h2').textContent()).toBe(HOSTILE);
});

test("a note's time shows the day only when it was not today here, also where the UTC date has moved on", async () => {
  const context = await run.browser.newContext({ timezoneId: 'America/New_York', locale: 'en-US' });
  const local = await context.newPage();
  // 11:30 PM on March 5 in New York is already March 6 in UTC.
  await local.clock.install({ time: new Date('2026-03-06T04:30:00.000Z') });
  await local.goto(`${run.server.url}/index.html`);
  await local.waitForSelector('html[data-ready="1"]');
  const when = await local.evaluate(() => [
    kit.noteWhen('2026-03-06T01:00:00.000Z'),
    kit.noteWhen('2026-03-05T15:00:00.000Z'),
    kit.noteWhen('2026-03-05T02:00:00.000Z'),
  ]);
  expect(when.map((w) => w.replace(/\s+/gu, ' '))).toEqual(['8:00 PM', '10:00 AM', 'Mar 4 9:00 PM']);
  await context.close();
});

test('a note box points to the voice typing of the system it runs on, and to none where there is none', async () => {
  const LINUX = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15';
  const WINDOWS = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Safari/537.36';
  const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Mobile Safari/537.36';
  const PC_HINT = '🎤 Talk instead of typing: press Windows key + H.';
  const PHONE_HINT = '🎤 Talk instead of typing: tap the microphone on your keyboard.';
  const cases: Array<[string, string, boolean, string | null]> = [
    ['a plain browser', LINUX, false, PC_HINT],
    ['the desktop program on Linux', LINUX, true, null],
    ['the desktop program on Windows', WINDOWS, true, PC_HINT],
    ['a phone', ANDROID, true, PHONE_HINT],
  ];
  for (const [where, userAgent, inHost, hint] of cases) {
    const context = await run.browser.newContext({ userAgent });
    if (inHost) await context.addInitScript(() => {
      (window as unknown as { hostBridge: unknown }).hostBridge = { invoke: () => new Promise(() => undefined) };
    });
    const tab = await context.newPage();
    await tab.goto(`${run.server.url}/index.html`);
    await tab.waitForSelector('html[data-ready="1"]');
    const shown = await tab.evaluate(() => {
      document.body.insertAdjacentHTML('beforeend', '<div id="nroot"><textarea id="n"></textarea></div>');
      kit.wireFields(document.getElementById('nroot')!);
      return document.querySelector('#nroot .voicehint')?.textContent ?? null;
    });
    expect([where, shown]).toEqual([where, hint]);
    await context.close();
  }
});
