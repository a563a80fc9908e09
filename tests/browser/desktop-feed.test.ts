import { expect, test } from 'vitest';
import { localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { twoFeeds } from './fixtures/feed-farm';

// The real program draws the Feed page of a farm with two feeds, one of them running low.

desktopDescribe('the Feed page in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('two feeds, the hay marked LOW', async () => {
    program.plantRecords(twoFeeds(localToday()));
    const session = await program.start();
    try {
      const cards = await session.run<string[]>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        location.hash = '#/feed';
        while (!document.querySelector('#feedPg .fcard')) await new Promise((r) => setTimeout(r, 50));
        return [...document.querySelectorAll('#feedPg .fcard h2')].map((h) => h.textContent);
      `);
      expect(cards).toEqual(['Goat pellets', 'Alfalfa hay LOW']);
      expect(await session.run<string[]>(`return [...document.querySelectorAll('[data-feed="hay"] .ffig b')].map((b) => b.textContent);`))
        .toEqual(['15 lb (0.3 bales)', '1 day', '15 lb', '$3.00']);
      await program.screenshot(session, '/tmp/feed-desktop.png');
    } finally {
      await session.close();
    }
  });

  // WebKit's own device list decides what the camera screen offers; the dialog's line must say the same.
  for (const [name, args] of [['with no camera to use', []], ["with WebKit's stand-in camera", ['--mock-camera']]] as const) {
    test(`the feeding dialog says where its picture comes from, ${name}, as the camera screen then offers`, async () => {
      program.plantRecords(twoFeeds(localToday()));
      const session = await program.start([...args]);
      try {
        const line = await session.run<string>(`
          while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
          location.hash = '#/feed';
          while (!document.querySelector('#feedPg')) await new Promise((r) => setTimeout(r, 50));
          const main = await import(document.querySelector('script[src]').src);
          main.service('logFeedingForm')({ fid: 'pel', n: 2, m: 'per' });
          while (!document.querySelector('#lfPic p')) await new Promise((r) => setTimeout(r, 50));
          await navigator.mediaDevices.enumerateDevices();
          await new Promise((r) => setTimeout(r, 300));
          return document.querySelector('#lfPic p').textContent;
        `);
        await program.screenshot(session, `/tmp/feed-picture-line-${args.length ? 'camera' : 'file'}-desktop.png`);
        const offered = await session.run<string>(`
          document.querySelector('#lfCam').click();
          for (;;) {
            if (document.querySelector('.bcam video.bc-view')?.videoWidth) return 'camera';
            if (document.querySelector('.bcam [data-act="file"]')) return 'file';
            await new Promise((r) => setTimeout(r, 50));
          }
        `);
        expect(offered).toBe(args.length ? 'camera' : 'file');
        expect(line).toBe(offered === 'file'
          ? 'A picture is needed - choose a picture file (this device has no camera Barnlow can use).'
          : 'A picture is needed - the camera opens (a new one, not from the gallery).');
      } finally {
        await session.close();
      }
    });
  }
});
