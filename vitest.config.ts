import { defineConfig } from 'vitest/config';
import { usePrivateHome } from './tests/support/private-home.mjs';
import { appVersion } from './scripts/version.mjs';
import { syncDefines } from './scripts/sync-endpoint.mjs';

// Set before the test workers start, so they and every program they run inherit it.
usePrivateHome();

export default defineConfig({
  define: { __APP_VERSION__: JSON.stringify(appVersion()), ...syncDefines() },
  test: {
    environment: 'node',
    // Property and fuzz tests run thousands of cases; give them room on a small, busy machine.
    testTimeout: 60_000,
    hookTimeout: 60_000,
    projects: [
      { extends: true, test: { name: 'unit', include: ['tests/web/**/*.test.ts'], env: { TZ: 'UTC' } } },
      // The page core, the chore schedule, places, money and the youth rules again in a zone with summer time.
      { extends: true, test: { name: 'core-new-york', include: ['tests/web/core/**/*.test.ts', 'tests/web/shared/**/*.test.ts', 'tests/web/chores/**/*.test.ts', 'tests/web/places/**/*.test.ts', 'tests/web/business/**/*.test.ts', 'tests/web/youth/**/*.test.ts'],
        // The reducer tests ran in UTC only before they moved under core/ (some expect UTC days).
        exclude: ['tests/web/core/records/**'], env: { TZ: 'America/New_York' } } },
    ],
  },
});
