// Bundles a measuring page and runs it in the real desktop program's WebKit, driven through
// WebKitWebDriver: build with scripts/build.sh, run under Xvfb. The program starts on an empty farm
// in a home of its own.
import { build } from 'esbuild';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDriverSession } from '../tests/browser/support/webdriver';

/** The page leaves its figures as text in the window's global `figuresGlobal`. */
export async function runPageInWebKit(benchDir: string, pageEntry: string, figuresGlobal: string): Promise<void> {
  const program = join(benchDir, '..', 'build', 'src', 'shell', 'barnlow');
  if (!existsSync(program)) throw new Error(`no program at ${program}: run scripts/build.sh`);
  if (!process.env.DISPLAY) throw new Error('no display: run under Xvfb (xvfb-run -a)');
  const home = mkdtempSync(join(tmpdir(), 'barnlow-bench-home-'));
  try {
    const out = join(home, 'bench.js');
    await build({ entryPoints: [join(benchDir, pageEntry)], bundle: true, format: 'iife', outfile: out, logLevel: 'warning' });
    const env = {
      ...process.env,
      HOME: home,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CONFIG_HOME: join(home, 'config'),
      XDG_CACHE_HOME: join(home, 'cache'),
    };
    const session = await startDriverSession(program, env);
    try {
      // The driver runs the code inside a function, where a directive of its own is not allowed.
      const code = readFileSync(out, 'utf8').replace(/^\s*"use strict";/, '');
      await session.run(`${code}\nreturn true;`);
      for (;;) {
        await new Promise((resolve) => setTimeout(resolve, 5_000));
        const figures = await session.run<string | null>(`return window.${figuresGlobal} ?? null;`);
        if (figures) {
          console.log(figures);
          break;
        }
      }
    } finally {
      await session.close();
    }
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
}
