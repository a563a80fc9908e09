import { expect, test } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { useHarness } from './support/harness';

// The camera screen on Chromium's fake camera, and the phone shell's camera, drafts and speech
// through a stand-in `BarnlowNative`, in New York time.
declare const camera: typeof import('../../web/documents/camera');
declare const voice: typeof import('../../web/documents/voice');
declare const kit: typeof import('../../web/core/kit');
declare const store: typeof import('../../web/core/store/records') & { state: () => import('../../web/core/state/app-state').AppState };
declare const __phone: Phone;
declare function probe(url: string | null): Promise<Probe | null>;
declare function picture(w: number, h: number): string;

interface Phone {
  calls: unknown[][];
  photo: string;
  takeKind: string;
  pending: string[];
  listen: [string, string?][];
}

interface Probe {
  width: number;
  height: number;
  /** Brightness of the stamp band's bottom padding against the rows just above it. */
  bandRatio: number;
}

const run = useHarness('tests/browser/fixtures/camera-voice-harness.ts', {
  styles: true,
  chromiumArgs: ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'],
});

const NOW = Date.parse('2026-06-10T15:04:00.000Z');

/** Page helpers: a plain test picture as base64 and a probe of a stamped one. */
function helpers(): void {
  const w = window as unknown as Record<string, unknown>;
  w.picture = (width: number, height: number) => {
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    const g = c.getContext('2d')!;
    g.fillStyle = '#6a9';
    g.fillRect(0, 0, width, height);
    return c.toDataURL('image/jpeg').split(',')[1];
  };
  w.probe = async (url: string | null) => {
    if (!url) return null;
    const img = new Image();
    img.src = url;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext('2d')!;
    g.drawImage(img, 0, 0);
    const light = (y0: number, rows: number) => {
      const d = g.getImageData(0, y0, c.width, rows).data;
      let sum = 0;
      for (let i = 0; i < d.length; i += 4) sum += d[i]! + d[i + 1]! + d[i + 2]!;
      return sum / (d.length / 4);
    };
    const font = Math.max(14, Math.round(Math.min(c.width, c.height) * 0.04));
    const pad = Math.round(font * 0.6);
    const band = 2 * pad + 2 * Math.round(font * 1.25);
    return { width: c.width, height: c.height, bandRatio: light(c.height - pad + 2, pad - 4) / light(c.height - band - 20, 16) };
  };
}

/** A stand-in for the phone shell's bridge object. */
function phoneShell(): void {
  const phone: Phone = { calls: [], photo: '', takeKind: 'photo', pending: [], listen: [] };
  const w = window as unknown as Record<string, unknown>;
  w.__phone = phone;
  const answer = (name: string, ...args: unknown[]) => (w[name] as (...a: unknown[]) => void)(...args);
  w.BarnlowNative = {
    takePhoto() {
      phone.calls.push(['takePhoto', localStorage.getItem('wbq-cam-draft')]);
      setTimeout(() => answer('__wbqPhoto', phone.takeKind, phone.photo), 30);
    },
    pendingPhoto() {
      phone.calls.push(['pendingPhoto']);
      return phone.pending.shift() ?? '';
    },
    clearPhoto() {
      phone.calls.push(['clearPhoto']);
    },
    listen(prompt: string) {
      phone.calls.push(['listen', prompt]);
      phone.listen.forEach(([kind, payload], i) => setTimeout(() => answer('__wbqVoice', kind, payload), 30 * (i + 1)));
    },
  };
}

async function open(options: { phone?: boolean } = {}): Promise<{ context: BrowserContext; page: Page }> {
  const context = await run.browser.newContext({ timezoneId: 'America/New_York', locale: 'en-US', permissions: ['camera'] });
  const page = await context.newPage();
  await page.clock.install({ time: NOW });
  await page.addInitScript(helpers);
  if (options.phone) await page.addInitScript(phoneShell);
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  await page.evaluate(() => store.loadRecords());
  return { context, page };
}

const diagLines = (page: Page) =>
  page.evaluate(() => store.state().log.filter((e) => e.kind === 'diag').map((e) => `${e.data.what}: ${e.data.detail}`));

test('the live camera view takes a stamped photo with the fake camera, and closing stops the camera', async () => {
  const { context, page } = await open();
  await page.evaluate(() => {
    (window as unknown as { shot: Promise<string | null> }).shot = camera.cameraScreen('Feed the goats', 'Sam');
  });
  await page.waitForFunction(() => (document.querySelector('video.bc-view') as HTMLVideoElement | null)?.videoWidth);
  expect(await page.locator('.bc-top').textContent()).toBe('Feed the goats');
  expect(await page.locator('.bc-bar button').evaluateAll((b) => b.map((x) => x.textContent || x.getAttribute('aria-label')))).toEqual([
    'Cancel', '⟲', 'Take the photo',
  ]);
  await page.screenshot({ path: '/tmp/chores-camera-chromium.png' });
  await page.click('.bshot');
  const result = await page.evaluate(async () => {
    const pic = await (window as unknown as { shot: Promise<string | null> }).shot;
    return { pic, head: pic?.slice(0, 23), probe: await probe(pic), layer: document.querySelectorAll('.bcam').length };
  });
  await page.evaluate((pic) => document.body.insertAdjacentHTML('beforeend', `<img id="stamped" src="${pic}">`), result.pic);
  await page.locator('#stamped').screenshot({ path: '/tmp/chores-stamped-chromium.png' });
  await page.evaluate(() => document.getElementById('stamped')?.remove());
  expect(result.head).toBe('data:image/jpeg;base64,');
  expect(result.layer).toBe(0);
  expect(result.probe!.width).toBeGreaterThan(0);
  expect(result.probe!.bandRatio).toBeLessThan(0.6);

  // Cancel closes the layer with nothing and stops every track.
  const cancelled = await page.evaluate(async () => {
    const shot = camera.cameraScreen('Feed the goats', 'Sam');
    while (!(document.querySelector('video.bc-view') as HTMLVideoElement | null)?.videoWidth) await new Promise((r) => setTimeout(r, 20));
    const stream = (document.querySelector('video.bc-view') as HTMLVideoElement).srcObject as MediaStream;
    (document.querySelector('.bc-bar .bbtn.ghost') as HTMLButtonElement).click();
    return { pic: await shot, live: stream.getTracks().filter((t) => t.readyState === 'live').length };
  });
  expect(cancelled).toEqual({ pic: null, live: 0 });
  await context.close();
});

test('a refused camera says how to allow it and offers Try again', async () => {
  const context = await run.browser.newContext({ timezoneId: 'America/New_York' });
  const page = await context.newPage();
  await page.addInitScript(() => {
    navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
  });
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  const waiting = page.evaluate(() => camera.cameraScreen('Feed the goats', null)).catch(() => 'closed');
  await page.waitForSelector('.bc-view.msg');
  expect(await page.locator('.bc-view.msg').textContent()).toMatch(/^Barnlow isn't allowed to use the camera\. Allow it \(Windows: .*then Try again\.$/);
  expect(await page.locator('.bc-bar .bbtn').allTextContents()).toEqual(['Cancel', 'Try again']);
  await context.close();
  expect(await waiting).toBe('closed');
});

test('a camera that does not start yet says so and can be left with Cancel', async () => {
  const context = await run.browser.newContext({ timezoneId: 'America/New_York' });
  const page = await context.newPage();
  await page.addInitScript(() => {
    navigator.mediaDevices.getUserMedia = () => new Promise(() => {});
  });
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  const waiting = page.evaluate(() => camera.cameraScreen('Feed the goats', null));
  await page.waitForSelector('.bc-view.msg');
  expect(await page.locator('.bc-view.msg').textContent()).toBe('Starting the camera…');
  expect(await page.locator('.bc-bar .bbtn').allTextContents()).toEqual(['Cancel']);
  await page.click('.bc-bar .bbtn');
  expect(await waiting).toBeNull();
  expect(await page.locator('.bcam').count()).toBe(0);
  await context.close();
});

test('the stamp reads the title and who, with the local time', async () => {
  const { context, page } = await open();
  expect(await page.evaluate((now) => camera.stampLines('Feed the goats', 'Sam', now), NOW)).toEqual([
    '✓ Feed the goats', 'Sam · Jun 10, 2026, 11:04 AM',
  ]);
  await context.close();
});

test.each([
  [4000, 3000, 1600, 1200],
  [600, 400, 600, 400],
])('a %i by %i photo is stamped at %i by %i', async (w, h, sw, sh) => {
  const { context, page } = await open();
  const result = await page.evaluate(async ([w, h]) => probe(await camera.stampPhoto(`data:image/jpeg;base64,${picture(w!, h!)}`, ['✓ Feed', 'Sam'])), [w, h]);
  expect(result).toMatchObject({ width: sw, height: sh });
  await expect(page.evaluate(() => camera.stampPhoto('data:image/jpeg;base64,AAAA', []))).rejects.toThrow("That picture can't be read");
  await context.close();
});

test('the phone\'s camera: the draft is kept while it runs, the photo comes back stamped', async () => {
  const { context, page } = await open({ phone: true });
  const result = await page.evaluate(async () => {
    __phone.photo = picture(800, 600);
    const pic = await camera.cameraScreen('Feed the goats', 'Sam', { t: 'chore', cid: 'c1', date: '2026-06-10' });
    const asked = __phone.calls.find((c) => c[0] === 'takePhoto')![1] as string;
    return { probe: await probe(pic), asked: JSON.parse(asked), after: localStorage.getItem('wbq-cam-draft'), calls: __phone.calls.map((c) => c[0]) };
  });
  expect(result.probe).toMatchObject({ width: 800, height: 600 });
  expect(result.probe!.bandRatio).toBeLessThan(0.6);
  expect(result.asked).toMatchObject({ t: 'chore', cid: 'c1', lines: ['✓ Feed the goats', 'Sam · Jun 10, 2026, 11:04 AM'] });
  expect(result.asked.at).toBeGreaterThanOrEqual(NOW);
  expect(result.after).toBeNull();
  expect(result.calls).toEqual(['takePhoto', 'clearPhoto']);
  expect(await diagLines(page)).toEqual([expect.stringMatching(/^camera: photo \(\d+ KB\)$/)]);

  // A cancel gives nothing; an error shows in the layer with Try again.
  expect(await page.evaluate(async () => {
    __phone.takeKind = 'cancel';
    return camera.cameraScreen('Feed the goats', 'Sam');
  })).toBeNull();
  const failing = page.evaluate(() => {
    __phone.takeKind = 'error';
    __phone.photo = 'no storage';
    return camera.cameraScreen('Feed the goats', 'Sam');
  }).catch(() => 'closed');
  await page.waitForSelector('.bc-view.msg:text("The camera didn\'t open (no storage).")');
  expect(await diagLines(page)).toContain('camera: failed: no storage');
  await context.close();
  expect(await failing).toBe('closed');
});

test('a photo answer that nobody waits for is only written down', async () => {
  const { context, page } = await open({ phone: true });
  await page.evaluate(() => (window as unknown as { __wbqPhoto: (k: string, p: string) => void }).__wbqPhoto('photo', 'x'.repeat(4096)));
  expect(await diagLines(page)).toEqual(['camera: photo (4 KB) - nobody waiting (Barnlow restarted?)']);
  await context.close();
});

test.each([
  ['a 10-minute-old draft comes back with the stamped photo, asked until the shell has it', 10, ['', ''], true],
  ['a 50-minute-old draft is dropped', 50, ['PHOTO'], false],
])('%s', async (_name, minutes, pending, resumed) => {
  const { context, page } = await open({ phone: true });
  const result = await page.evaluate(async ([minutes, pending]) => {
    __phone.pending = [...(pending as string[]), picture(640, 480)].map((p) => (p === 'PHOTO' ? picture(640, 480) : p));
    localStorage.setItem('wbq-cam-draft', JSON.stringify({ t: 'chore', cid: 'c1', lines: ['✓ Feed', 'Sam'], at: Date.now() - (minutes as number) * 60_000 }));
    const got = await camera.pendingCameraPhoto();
    return {
      draft: got?.draft.cid ?? null,
      probe: await probe(got?.pic ?? null),
      left: localStorage.getItem('wbq-cam-draft'),
      calls: __phone.calls.map((c) => c[0]),
    };
  }, [minutes, pending] as const);
  expect(result.left).toBeNull();
  expect(await diagLines(page)).toEqual(['camera: restart: form chore, photo found']);
  if (resumed) {
    expect(result.draft).toBe('c1');
    expect(result.probe).toMatchObject({ width: 640, height: 480 });
    expect(result.calls).toEqual(['pendingPhoto', 'pendingPhoto', 'pendingPhoto', 'clearPhoto']);
  } else {
    expect(result).toMatchObject({ draft: null, probe: null });
  }
  await context.close();
});

test('the microphone on a phone adds the words to the box; nothing heard leaves it as it was', async () => {
  const { context, page } = await open({ phone: true });
  await page.evaluate(() => {
    document.body.insertAdjacentHTML('beforeend', `<div id="root">${voice.voiceField('note', 'fed hay ', 'Optional', true)}</div>`);
    voice.wireVoiceFields(document.getElementById('root')!);
    document.getElementById('note')!.addEventListener('input', () => ((window as unknown as { typed: number }).typed = 1));
    __phone.listen = [['ready'], ['text', 'and water']];
  });
  await page.click('.vmic');
  await page.waitForFunction(() => (document.getElementById('note') as HTMLTextAreaElement).value !== 'fed hay ');
  expect(await page.evaluate(() => ({
    value: (document.getElementById('note') as HTMLTextAreaElement).value,
    typed: (window as unknown as { typed?: number }).typed,
    say: (document.querySelector('.vsay') as HTMLElement).hidden,
    enabled: !(document.querySelector('.vmic') as HTMLButtonElement).disabled,
  }))).toEqual({ value: 'fed hay And water', typed: 1, say: true, enabled: true });

  await page.evaluate(() => (__phone.listen = [['ready'], ['text', '']]));
  await page.click('.vmic');
  await page.waitForSelector('.vsay:text("Didn\'t catch that - Tap 🎤 to try again.")');
  expect(await page.inputValue('#note')).toBe('fed hay And water');

  await page.evaluate(() => (__phone.listen = [['error', 'busy']]));
  await page.click('.vmic');
  await page.waitForSelector('.vsay:text("Voice typing isn\'t working on this phone (busy) - Use the keyboard\'s microphone.")');
  expect(await diagLines(page)).toEqual(['voice: ready', 'voice: text (9 letters)', 'voice: ready', 'voice: text (0 letters)', 'voice: error: busy']);
  await context.close();
});

test('the note history on a listening phone starts the microphone at once', async () => {
  const { context, page } = await open({ phone: true });
  await page.evaluate(() => {
    __phone.listen = [['ready']];
    kit.noteHistory({ title: 'Notes', kind: 'chore.note', key: { cid: 'c', date: '2026-06-10' }, first: { label: 'Done', text: '' }, log: () => [], talkNow: true });
  });
  await page.waitForSelector('.vsay:text("🎤 Talk now…")');
  expect(await page.evaluate(() => __phone.calls)).toEqual([['listen', 'Say the note']]);
  await context.close();
});

test('a plain browser tells the user the Windows keys', async () => {
  const { context, page } = await open();
  await page.evaluate(() => {
    document.body.insertAdjacentHTML('beforeend', `<div id="root">${voice.voiceField('note')}</div>`);
    voice.wireVoiceFields(document.getElementById('root')!);
  });
  await page.click('.vmic');
  await page.waitForSelector('.vsay:text("🎤 Press Windows key + H and talk - The words go in the box.")');
  expect(await page.evaluate(() => document.activeElement?.id)).toBe('note');
  await context.close();
});

test('at most 40 trouble lines a UTC day; the count starts again after midnight UTC', async () => {
  const { context, page } = await open({ phone: true });
  await page.evaluate(() => {
    for (let i = 1; i <= 45; i += 1) voice.phoneDiag('test', `line ${i}`);
  });
  await expect.poll(() => diagLines(page).then((l) => l.length)).toBe(40);
  await page.clock.setSystemTime(Date.parse('2026-06-11T00:00:30.000Z'));
  await page.evaluate(() => voice.phoneDiag('test', 'x'.repeat(300)));
  await expect.poll(() => diagLines(page).then((l) => l.length)).toBe(41);
  const last = (await diagLines(page)).at(-1)!;
  expect(last).toBe(`test: ${'x'.repeat(200)}`);
  await context.close();
});
