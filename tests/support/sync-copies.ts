// Copies of one farm in Chromium against the real relay on loopback: each copy a browser profile of
// its own with the real command layer behind it, the pages built with the relay as their server.
// Also the Node side: the relay with a fetch that trusts its one certificate.
import { expect } from 'vitest';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from '../browser/support/chromium';
import { STARTED } from '../browser/support/dist';
import { buildHarness } from '../browser/support/harness';
import { HOST_BRIDGE_SHIM, startHostAdapter, type HostAdapter } from '../browser/support/host-adapter';
import { inPageOf } from '../browser/support/in-page';
import { startRelay, type LoopbackRelay } from '../browser/support/relay';
import { serveFolder, TEST_POLICY, type StaticServer } from '../browser/support/static-server';
import { fetchTrusting } from '../web/sync/trusting-fetch';
import type { LogEvent } from '../../web/core/log/event';
import { rebuildState } from '../../web/core/log/rebuild-state';

/** One copy of the farm: its host (data folder), the server of its pages and its page. */
export interface SyncCopy {
  host: HostAdapter;
  server: StaticServer;
  page: Page;
}

export interface CopyOptions {
  /** The device id written to device-id.txt; the adapter's own when missing. */
  dev?: string;
  viewport?: { width: number; height: number };
  /** The browser's user agent (a phone's, to be a phone). */
  userAgent?: string;
  /** The address after index.html ("#/settings/people"). */
  route?: string;
  /** Dismiss every native dialog (print, alerts) at once. */
  dismissDialogs?: boolean;
  /** Fills the data folder further before the program starts (pictures, say). */
  prepare?: (dataFolder: string) => void;
  /** Runs in the page before the program starts (a controlled clock, this device's storage). */
  initScript?: string;
}

export interface SyncCopies {
  relay: LoopbackRelay;
  browser: Browser;
  copies: SyncCopy[];
  open: (lines: readonly string[], options?: CopyOptions) => Promise<SyncCopy>;
  /** Stops the relay; `relayBack` starts it again on the same port and database. */
  relayBack: () => Promise<void>;
  close: () => Promise<void>;
}

/** The relay, the pages built for it and a browser that trusts its one certificate (by public key). */
export async function startSyncCopies(options: { styles?: boolean } = {}): Promise<SyncCopies> {
  const relay = await startRelay();
  const built = await buildHarness('tests/browser/fixtures/sync-harness.ts', undefined, { syncUrl: relay.url, styles: options.styles ?? false });
  const browser = await launchChromium([`--ignore-certificate-errors-spki-list=${relay.spkiHash}`]);
  // The relay joins the page policy's one connect-src (a second connect-src would be ignored).
  const policy = TEST_POLICY.replace("connect-src 'self'", `connect-src 'self' ${relay.origin}`);
  const copies: SyncCopy[] = [];
  const bench: SyncCopies = {
    relay,
    browser,
    copies,
    open: async (lines, copy = {}) => {
      const host = await startHostAdapter();
      mkdirSync(host.dataFolder, { recursive: true });
      if (copy.dev) writeFileSync(join(host.dataFolder, 'device-id.txt'), copy.dev);
      writeFileSync(join(host.dataFolder, 'barnlow-log.jsonl'), lines.map((l) => l + '\n').join(''));
      copy.prepare?.(host.dataFolder);
      const server = await serveFolder(built.dir, policy, host.url);
      const context = await browser.newContext({ viewport: copy.viewport ?? { width: 1100, height: 900 }, ...(copy.userAgent ? { userAgent: copy.userAgent } : {}) });
      const page = await context.newPage();
      if (copy.dismissDialogs) page.on('dialog', (d) => d.dismiss().catch(() => undefined));
      if (copy.initScript) await page.addInitScript(copy.initScript);
      await page.addInitScript(HOST_BRIDGE_SHIM);
      await page.goto(`${server.url}/index.html${copy.route ?? ''}`);
      await page.waitForSelector(STARTED, { state: 'attached' });
      const made = { host, server, page };
      copies.push(made);
      return made;
    },
    relayBack: async () => {
      bench.relay = await restartRelay(bench.relay);
    },
    close: async () => {
      await browser.close();
      for (const c of copies) {
        await c.server.close();
        await c.host.close();
      }
      await bench.relay.stop();
      bench.relay.remove();
      built.remove();
    },
  };
  return bench;
}

/** Runs `body` in a copy's page, with the pages' exports as `pages`. */
export function inCopy<T>(copy: SyncCopy, body: string, arg?: unknown): Promise<T> {
  return inPageOf<T>(copy.page, body, arg);
}

/**
 * The copy's sync state once no run is going on. A save starts a run of its own a few seconds later,
 * and on a busy machine that run can start just as a test's own run ends: whichever runs last has to
 * end well.
 */
export async function settledSyncState(copy: SyncCopy): Promise<string> {
  let state = '';
  await expect
    .poll(async () => (state = await inCopy<string>(copy, 'return pages.syncStatus().state;')), { timeout: 60_000 })
    .not.toBe('busy');
  return state;
}

/** The relay for Node-side tests, with a fetch that trusts its certificate and nothing else new. */
export async function startRelayForNode(): Promise<{ relay: LoopbackRelay; trusted: typeof fetch }> {
  const relay = await startRelay();
  return { relay, trusted: fetchTrusting(readFileSync(relay.certificate, 'utf8')) };
}

/** The same relay started again: its port, certificate and database, as after a restart. */
export function restartRelay(old: LoopbackRelay): Promise<LoopbackRelay> {
  return startRelay({ port: Number(new URL(old.origin).port), again: old });
}

/** The farm a record file replays to, as comparable data (its log left out). */
export function farmOf(events: readonly LogEvent[]): unknown {
  const state = rebuildState(events) as unknown as Record<string, unknown>;
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(state)) {
    if (key === 'log') continue;
    out[key] = value instanceof Map ? [...value.entries()].sort() : value instanceof Set ? [...value].sort() : value;
  }
  return JSON.parse(JSON.stringify(out)) as unknown;
}
