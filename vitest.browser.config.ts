import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';
import { usePrivateHome } from './tests/support/private-home.mjs';

// Real-browser tests: each file drives Debian's Chromium through playwright-core, against its own
// loopback host, relay and temporary data folders, so files can run side by side
// (BARNLOW_BROWSER_WORKERS of them; four unless it is set, never more than the machine's cores). The tests of the real program
// (desktop-*) share one display and run one at a time under vitest.desktop.config.ts.
// Set before the test workers start, so they and every program they run inherit it.
usePrivateHome();

const workers = Math.max(1, Math.min(availableParallelism(), Number(process.env.BARNLOW_BROWSER_WORKERS) || 4));

export default defineConfig({
  test: {
    include: ['tests/browser/**/*.test.ts'],
    exclude: ['tests/browser/desktop-*.test.ts'],
    environment: 'node',
    testTimeout: 120_000,
    hookTimeout: 60_000,
    maxWorkers: workers,
    // A check that waits for the page (a write landed, a redraw, a toast) gives a busy machine ten
    // seconds rather than one: it still passes as soon as the page is there, and fails if it never is.
    expect: { poll: { timeout: 10_000 } },
  },
});
