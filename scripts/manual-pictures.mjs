// Takes the help manual's pictures in the real program (build/src/shell/barnlow, after scripts/build.sh)
// on a made-up demo farm, under a display and WebKitWebDriver, into web/manual/img/:
//   DISPLAY=:N node scripts/manual-pictures.mjs [name.jpg ...]
import { build } from 'esbuild';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { appVersion, repoRoot } from './version.mjs';

const dir = mkdtempSync(join(tmpdir(), 'barnlow-pictures-'));
try {
  await build({
    stdin: {
      contents:
        "export { takePictures } from './tests/support/manual-pictures';\nexport { MANUAL_SHOTS } from './tests/support/manual-picture-list';\n",
      resolveDir: repoRoot,
      loader: 'ts',
    },
    bundle: true,
    platform: 'node',
    format: 'esm',
    outfile: join(dir, 'pictures.mjs'),
    logLevel: 'warning',
  });
  const { takePictures, MANUAL_SHOTS } = await import(pathToFileURL(join(dir, 'pictures.mjs')).href);
  const only = process.argv.slice(2);
  // The first picture puts the demo farm's problem pop-up aside, so it is always taken.
  const shots = only.length ? MANUAL_SHOTS.filter((s, i) => i === 0 || only.includes(s.name)) : MANUAL_SHOTS;
  const files = await takePictures({
    program: join(repoRoot, 'build', 'src', 'shell', 'barnlow'),
    out: join(repoRoot, 'web', 'manual', 'img'),
    version: appVersion(),
    shots,
    // BARNLOW_PICTURE_REVIEW names a folder for the window's pictures as PNG, to look at.
    review: process.env.BARNLOW_PICTURE_REVIEW,
  });
  // The manual's picture tags carry each picture's size, so a page opened at a section keeps its place while they load.
  const manual = join(repoRoot, 'web', 'manual', 'index.html');
  let html = readFileSync(manual, 'utf8');
  for (const f of files.filter((p) => p.name.endsWith('.jpg'))) {
    html = html.replace(
      new RegExp(`<img src="img/${f.name.replace(/[.]/g, '\\.')}"( width="\\d+" height="\\d+")?`, 'g'),
      `<img src="img/${f.name}" width="${f.width}" height="${f.height}"`,
    );
  }
  writeFileSync(manual, html);
  console.log(`${files.length} pictures in web/manual/img/`);
} finally {
  rmSync(dir, { recursive: true, force: true });
}
