import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../../../web/animals/species');

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sources(path);
    return entry.name.endsWith('.ts') ? [path] : [];
  });
}

it('imports nothing from outside web/animals', () => {
  for (const file of sources(root)) {
    const specifiers = [...readFileSync(file, 'utf8').matchAll(/from\s+'([^']+)'/g)].map((m) => m[1]!);
    for (const specifier of specifiers) {
      expect(specifier.startsWith('.'), `${file}: ${specifier}`).toBe(true);
      expect(resolve(dirname(file), specifier).startsWith(root), `${file}: ${specifier}`).toBe(true);
    }
  }
});
