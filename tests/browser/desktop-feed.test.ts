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
});
