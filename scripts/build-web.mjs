// Bundles the pages into dist/: content-hashed scripts and styles under
// /assets/, index.html with their tags, the manual and the logo as they are.
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { appVersion, repoRoot } from './version.mjs';
import { syncDefines } from './sync-endpoint.mjs';
import { readManual } from './manual-pages.mjs';

const web = join(repoRoot, 'web');
// A build for another relay (a test's loopback relay) puts its pages apart from dist/.
const dist = process.env.BARNLOW_DIST_DIR || join(repoRoot, 'dist');

rmSync(dist, { recursive: true, force: true });
mkdirSync(join(dist, 'assets'), { recursive: true });
/** An output's path as the pages are served (from the root of the pages' folder). */
const servedPath = (output) => relative(dist, join(repoRoot, output)).split('\\').join('/');

// The sheet readers' worker: one classic script of its own, whose address the pages are given.
const worker = await build({
  absWorkingDir: repoRoot,
  entryPoints: { 'sheet-worker': join(web, 'documents', 'sheets', 'sheet-worker.ts') },
  bundle: true,
  format: 'iife',
  target: ['chrome110', 'safari16'],
  outdir: join(dist, 'assets'),
  entryNames: '[name]-[hash]',
  minify: true,
  metafile: true,
  logLevel: 'warning',
});
const workerPath = '/' + servedPath(Object.keys(worker.metafile.outputs)[0]);

// The PDF reader's own worker, as the library ships it, named by its content.
const pdfWorkerBytes = readFileSync(
  join(repoRoot, 'node_modules', 'pdfjs-dist', 'legacy', 'build', 'pdf.worker.min.mjs'),
);
const pdfWorkerName = `pdf-worker-${createHash('sha256').update(pdfWorkerBytes).digest('hex').slice(0, 8)}.mjs`;
writeFileSync(join(dist, 'assets', pdfWorkerName), pdfWorkerBytes);
const pdfWorkerPath = `/assets/${pdfWorkerName}`;

const result = await build({
  absWorkingDir: repoRoot,
  entryPoints: { index: join(web, 'main.ts'), style: join(web, 'assets', 'style.css') },
  bundle: true,
  splitting: true,
  format: 'esm',
  target: ['chrome110', 'safari16'],
  outdir: join(dist, 'assets'),
  entryNames: '[name]-[hash]',
  chunkNames: 'chunk-[hash]',
  assetNames: '[name]-[hash]',
  minify: true,
  sourcemap: false,
  metafile: true,
  // The update feed's address: CMake's BARNLOW_UPDATE_FEED; empty means the maker's own.
  define: {
    __APP_VERSION__: JSON.stringify(appVersion()),
    __SHEET_WORKER__: JSON.stringify(workerPath),
    __PDF_WORKER__: JSON.stringify(pdfWorkerPath),
    __UPDATE_FEED__: JSON.stringify(process.env.BARNLOW_UPDATE_FEED ?? ''),
    ...syncDefines(),
  },
  logLevel: 'warning',
});

const outputs = Object.entries(result.metafile.outputs);
const entryOf = (name) => {
  const hit = outputs.find(([, o]) => o.entryPoint && o.entryPoint.endsWith(name));
  if (!hit) throw new Error(`no output for ${name}`);
  return '/' + servedPath(hit[0]);
};
const script = entryOf('web/main.ts');
const style = outputs.find(([p]) => p.endsWith('.css'));

let html = readFileSync(join(web, 'index.html'), 'utf8');
html = html.replace('<!--SCRIPTS-->', `<script type="module" src="${script}"></script>`);
html = html.replace('<!--STYLES-->', style ? `<link rel="stylesheet" href="/${servedPath(style[0])}">` : '');
writeFileSync(join(dist, 'index.html'), html);

const manual = join(web, 'manual');
if (existsSync(manual)) {
  cpSync(manual, join(dist, 'manual'), { recursive: true, filter: (src) => !src.endsWith('.md') });
  const pages = readManual(manual);
  writeFileSync(join(dist, 'manual', 'index.html'), pages.index);
  writeFileSync(join(dist, 'manual', 'kids.html'), pages.kids);
}
const logo = join(web, 'logo.png');
if (existsSync(logo)) cpSync(logo, join(dist, 'logo.png'));
console.log(`pages built into dist/ (${outputs.length} files, version ${appVersion()})`);
