// The one version of the program, read from the VERSION file at the repository root.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = join(dirname(fileURLToPath(import.meta.url)), '..');

export function appVersion() {
  return readFileSync(join(repoRoot, 'VERSION'), 'utf8').trim();
}
