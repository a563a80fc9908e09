import { expect, test } from 'vitest';
import { generateLog } from '../../bench/replay-workload';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';

// The real program on a big farm: the window made phone-narrow and wide again while the records
// load keeps the loading notice, never an empty farm a parent could start adding to.

const SNAPSHOT = `return { loading: document.querySelector('#app .loading') !== null,
  ready: document.documentElement.dataset.ready === '1',
  welcome: (document.querySelector('#app')?.textContent ?? '').includes('Welcome to Barnlow') };`;

interface Snapshot {
  loading: boolean;
  ready: boolean;
  welcome: boolean;
}

desktopDescribe('the window resized while a big farm loads', true, () => {
  const program = useDesktopProgram();

  test('across the narrow and wide layouts the loading notice stays until the farm is drawn', async () => {
    program.plantRecords(generateLog(300_000).trimEnd().split('\n'));
    const session = await program.start();
    try {
      // The pages put the loading notice up as they start (later on a busy machine); the resizes come after it.
      await session.run(`while (!document.querySelector('#app .loading') && document.documentElement.dataset.ready !== '1') {
        await new Promise((r) => setTimeout(r, 20));
      }`);
      const seen: Snapshot[] = [];
      for (const width of [390, 1100, 390, 1100]) {
        await session.resize(width, 820);
        seen.push(await session.run<Snapshot>(`await new Promise((r) => setTimeout(r, 150)); ${SNAPSHOT}`));
      }
      // The load outlasted at least the first resize, or the test shows nothing.
      expect(seen[0]).toMatchObject({ loading: true, ready: false });
      for (const shown of seen) {
        expect(shown.welcome).toBe(false);
        expect(shown.loading).toBe(!shown.ready);
      }
      const done = await session.run<Snapshot & { brand: string | null }>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 100));
        const brand = document.querySelector('header.top .brand small')?.textContent ?? null;
        ${SNAPSHOT.replace('return {', 'return { brand,')}`);
      expect(done).toMatchObject({ loading: false, ready: true, welcome: false });
    } finally {
      await session.close();
    }
  }, 240_000);
});
