import { afterAll, beforeAll, describe, test } from 'vitest';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDriverSession, type DriverSession } from './webdriver';
import { repoRoot } from '../../../scripts/version.mjs';

/**
 * A script for `run`: waits until the first page or the failure page is drawn and answers
 * the farm's name, the failure page's text and the number of events loaded.
 */
export const WAIT_FOR_PAGE = `
  const failure = () => [...document.querySelectorAll('#app .empty h2')].find((h) => /couldn't open/.test(h.textContent));
  for (let i = 0; i < 200 && !document.querySelector('#app header.top') && !failure(); i++) {
    await new Promise((r) => setTimeout(r, 50));
  }
  const pages = await import(document.querySelector('script[src]').src);
  return { farm: document.querySelector('header.top .brand small')?.textContent ?? null,
           failed: failure()?.parentElement.textContent ?? null,
           events: pages.appState.log.length };
`;

/**
 * The end of a script for `run` that reloads the page: the page is marked, and reloads once the
 * script has answered. `reloaded` then waits until the reloaded page has taken its place.
 */
export const RELOAD_AFTER_ANSWER = 'window.leavingForReload = true; setTimeout(() => location.reload(), 20); return true;';

/** Waits until the page a RELOAD_AFTER_ANSWER script left has been replaced by the reloaded one (slow on a busy machine). */
export async function reloaded(session: DriverSession): Promise<void> {
  for (let i = 0; i < 600; i++) {
    try {
      if (!(await session.run<boolean>('return window.leavingForReload === true'))) return;
    } catch {
      // asked while the old page was unloading
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the page did not reload');
}

/** The real desktop program as the build makes it. */
export const PROGRAM = join(repoRoot, 'build', 'src', 'shell', 'barnlow');

/** What a desktop suite needs and this machine lacks, by name. */
export function missingDesktopTools(needsDriver: boolean): string[] {
  const missing: string[] = [];
  if (!existsSync(PROGRAM)) missing.push(`the program (${PROGRAM}; run scripts/build.sh)`);
  if (!process.env.DISPLAY) missing.push('a display (DISPLAY is not set; start Xvfb)');
  if (needsDriver && spawnSync('which', ['WebKitWebDriver']).status !== 0) missing.push('WebKitWebDriver (Debian package webkit2gtk-driver)');
  return missing;
}

/**
 * A suite on the real program. Where its tools are missing it is skipped on a developer's
 * machine, but under CI it fails, naming what is missing, so a suite can never pass by not running.
 */
export function desktopDescribe(name: string, needsDriver: boolean, body: () => void): void {
  const missing = missingDesktopTools(needsDriver);
  if (missing.length === 0) describe(name, body);
  else if (process.env.CI) {
    describe(name, () => {
      test('has what it needs to run', () => {
        throw new Error(`cannot run without ${missing.join(', ')}`);
      });
    });
  } else describe.skip(name, body);
}

export interface DesktopProgram {
  /** XDG_DATA_HOME of the program; its data folder is `dataFolder`. */
  dataHome: string;
  dataFolder: string;
  env: NodeJS.ProcessEnv;
  /** Plants a record file before the program starts. */
  plantRecords: (lines: readonly string[]) => void;
  /** Starts the program under WebKitWebDriver, with any extra switches; closed after the suite if still open. */
  start: (extraArgs?: readonly string[]) => Promise<DriverSession>;
  /** Saves a picture of the window to a PNG file and returns its path. */
  screenshot: (session: DriverSession, file: string) => Promise<string>;
}

/** For one suite: a fresh data folder, the real program on it, and its clean-up. */
export function useDesktopProgram(): DesktopProgram {
  const sessions: DriverSession[] = [];
  const program = {} as DesktopProgram;
  beforeAll(() => {
    program.dataHome = mkdtempSync(join(tmpdir(), 'barnlow-desktop-'));
    program.dataFolder = join(program.dataHome, 'com.barnlow.farm');
    program.env = { ...process.env, XDG_DATA_HOME: program.dataHome };
  });
  afterAll(async () => {
    for (const s of sessions) await s.close().catch(() => {});
    rmSync(program.dataHome, { recursive: true, force: true });
  });
  program.plantRecords = (lines) => {
    mkdirSync(program.dataFolder, { recursive: true });
    writeFileSync(join(program.dataFolder, 'barnlow-log.jsonl'), lines.map((l) => l + '\n').join(''));
  };
  program.start = async (extraArgs = []) => {
    const session = await startDriverSession(PROGRAM, program.env, extraArgs);
    const close = session.close;
    session.close = async () => {
      sessions.splice(sessions.indexOf(session), 1);
      await close();
    };
    sessions.push(session);
    return session;
  };
  program.screenshot = async (session, file) => {
    writeFileSync(file, await session.screenshot());
    return file;
  };
  return program;
}
