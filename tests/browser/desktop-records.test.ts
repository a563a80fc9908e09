import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram, WAIT_FOR_PAGE } from './support/desktop-program';

// The real program: the page's own store appends through the host, and a restart reads it back.

desktopDescribe('records in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('an event appended by the page is on disk and still there after a restart', async () => {
    const first = await program.start();
    try {
      expect(await first.run(WAIT_FOR_PAGE)).toEqual({ farm: 'My farm', failed: null, events: 0 });
      const shown = await first.run<string | null>(`
        const pages = await import(document.querySelector('script[src]').src);
        await pages.appendEvents({ kind: 'farm.set', data: { name: 'Hill Farm' } });
        return document.querySelector('header.top .brand small')?.textContent ?? null;
      `);
      expect(shown).toBe('Hill Farm');
    } finally {
      await first.close();
    }
    const lines = readFileSync(join(program.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n');
    expect(lines).toHaveLength(1);
    expect(JSON.parse(lines[0]!)).toMatchObject({ kind: 'farm.set', data: { name: 'Hill Farm' } });

    const again = await program.start();
    try {
      expect(await again.run(WAIT_FOR_PAGE)).toEqual({ farm: 'Hill Farm', failed: null, events: 1 });
    } finally {
      await again.close();
    }
  });
});
