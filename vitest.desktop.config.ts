import { defineConfig } from 'vitest/config';
import { usePrivateHome } from './tests/support/private-home.mjs';

// Tests of the real program under the virtual display, through WebKitWebDriver: one window at a
// time, so no test's key presses or screenshots meet another program's window.
// Set before the test workers start, so they and every program they run inherit it.
usePrivateHome();

export default defineConfig({
  test: {
    include: ['tests/browser/desktop-*.test.ts'],
    environment: 'node',
    // Each test is one long scenario in a real window; beside the Chromium tests on a busy machine
    // one can run past two minutes without anything being wrong.
    testTimeout: 300_000,
    hookTimeout: 60_000,
    fileParallelism: false,
    // A check that waits for the page (a write landed, a redraw, a toast) gives a busy machine ten
    // seconds rather than one: it still passes as soon as the page is there, and fails if it never is.
    expect: { poll: { timeout: 10_000 } },
  },
});
