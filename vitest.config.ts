import { defineConfig } from 'vitest/config';
import { appVersion } from './scripts/version.mjs';

export default defineConfig({
  define: { __APP_VERSION__: JSON.stringify(appVersion()) },
  test: {
    include: ['tests/web/**/*.test.ts'],
    environment: 'node',
  },
});
