import { build } from 'esbuild';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { appVersion, repoRoot } from '../../../scripts/version.mjs';

/**
 * Bundles a test entry module into a temporary folder with an index.html that
 * loads it as the only script (no inline code, so the page runs under script-src 'self').
 */
export async function buildHarness(
  entry: string,
  bodyHtml = '<div id="app"></div>',
  options: { styles?: boolean } = {},
): Promise<{
  dir: string;
  remove: () => void;
}> {
  const dir = mkdtempSync(join(tmpdir(), 'barnlow-harness-'));
  await build({
    entryPoints: { harness: join(repoRoot, entry) },
    bundle: true,
    format: 'esm',
    outdir: dir,
    define: { __APP_VERSION__: JSON.stringify(appVersion()) },
    logLevel: 'warning',
  });
  if (options.styles) {
    await build({ entryPoints: [join(repoRoot, 'web', 'assets', 'style.css')], bundle: true, outfile: join(dir, 'style.css'), logLevel: 'warning' });
  }
  const head = options.styles
    ? '<meta name="theme-color" content="#FFFAF2"><link rel="stylesheet" href="/style.css">'
    : '';
  writeFileSync(
    join(dir, 'index.html'),
    `<!doctype html><html><head><meta charset="utf-8"><title>harness</title>${head}</head>` +
      `<body>${bodyHtml}<script type="module" src="/harness.js"></script></body></html>`,
  );
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}
