import { expect, test } from 'vitest';
import { realpathSync } from 'node:fs';
import { tmpdir } from 'node:os';

test('tests run with a home and XDG folders of their own, never the real ones', () => {
  const home = process.env.HOME!;
  expect(realpathSync(home).startsWith(realpathSync(tmpdir()))).toBe(true);
  for (const name of ['XDG_DATA_HOME', 'XDG_CONFIG_HOME', 'XDG_CACHE_HOME', 'XDG_STATE_HOME', 'XDG_RUNTIME_DIR', 'XDG_DOCUMENTS_DIR']) {
    expect(process.env[name]?.startsWith(home), name).toBe(true);
  }
});
