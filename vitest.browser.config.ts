import { defineConfig } from 'vitest/config';
import { usePrivateHome } from './tests/support/private-home.mjs';

// Real-browser tests: each file drives Debian's Chromium through playwright-core.
// Set before the test workers start, so they and every program they run inherit it.
usePrivateHome();

export default defineConfig({
  test: {
    include: ['tests/browser/**/*.test.ts'],
    environment: 'node',
    testTimeout: 120_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
