import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { appVersion } from '../../scripts/version.mjs';

// The terms gate and the rules page in the real program on a new data folder. Pictures of both
// are kept in BARNLOW_SHOT_DIR when it is set, so a person can look at them.

const WAIT_FOR_GATE = `
  for (let i = 0; i < 200 && !document.querySelector('.termsgate'); i++) await new Promise((r) => setTimeout(r, 50));
  return { heading: document.querySelector('.termsgate h2')?.textContent ?? null, ready: document.documentElement.dataset.ready ?? null };
`;

const AGREE = `
  const name = document.querySelector('#tgName');
  name.value = 'Ann';
  name.dispatchEvent(new Event('input', { bubbles: true }));
  document.querySelector('#tgOk').click();
  document.querySelector('#tgGo').click();
  for (let i = 0; i < 200 && document.documentElement.dataset.ready !== '1'; i++) await new Promise((r) => setTimeout(r, 50));
  return { ready: document.documentElement.dataset.ready ?? null, gates: document.querySelectorAll('.termsgate').length };
`;

const OPEN_RULES = `
  location.hash = '#/rules';
  for (let i = 0; i < 200 && !document.querySelector('#r-terms'); i++) await new Promise((r) => setTimeout(r, 50));
  return [...document.querySelectorAll('main .card[id]')].map((c) => c.id);
`;

desktopDescribe('terms and rules in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  /** The record file's lines once one of them holds `text`, or as they stand after ten seconds. */
  async function recordLinesOnceThere(text: string): Promise<string[]> {
    const read = () => readFileSync(join(program.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n');
    for (let i = 0; i < 100 && !read().some((l) => l.includes(text)); i++) await new Promise((r) => setTimeout(r, 100));
    return read();
  }

  test('a new farm shows the gate; agreeing writes the agreement and the rules page opens', async () => {
    const session = await program.start();
    try {
      expect(await session.run(WAIT_FOR_GATE)).toEqual({ heading: 'Before you start', ready: null });
      await program.screenshot(session, shot('health-terms-gate.png'));
      expect(await session.run(AGREE)).toEqual({ ready: '1', gates: 0 });
      // The agreement, then this PC entering itself in the farm's device list once the farm is shown,
      // a moment after the gate has gone.
      const lines = await recordLinesOnceThere('"device.set"');
      expect(lines.map((l) => JSON.parse(l)).map((e: { kind: string; data: unknown }) => [e.kind, e.data])).toEqual([
        ['terms.ok', { v: 1, by: 'Ann' }],
        ['device.set', { dev: expect.any(String), kind: 'pc', name: '', pid: null, ver: appVersion() }],
      ]);
      expect(await session.run(OPEN_RULES)).toEqual(['r-holds', 'r-fda', 'r-extra', 'r-terms']);
      await program.screenshot(session, shot('health-rules.png'));
    } finally {
      await session.close();
    }
  });
});
