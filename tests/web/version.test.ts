import { expect, test } from 'vitest';
import { APP_VERSION } from '../../web/core/version';
import { appVersion } from '../../scripts/version.mjs';

test('the pages carry the one version of the program', () => {
  expect(APP_VERSION).toBe(appVersion());
  expect(APP_VERSION).toMatch(/^\d+\.\d+\.\d+$/);
});
