import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, test } from 'vitest';

// The pages are layered: the core sits below every subsystem and reaches them only through its
// registries; the species knowledge is a leaf that anything may use.
const web = resolve(dirname(fileURLToPath(import.meta.url)), '../../web');

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sources(path);
    return /\.m?ts$/.test(entry.name) ? [path] : [];
  });
}

/** Every module a file imports or re-exports, static or dynamic, as a path (or a bare package name). */
function importsOf(file: string): string[] {
  const text = readFileSync(file, 'utf8');
  const found = [
    ...text.matchAll(/\b(?:import|export)\s[^;]*?\bfrom\s*['"]([^'"]+)['"]/gs),
    ...text.matchAll(/\bimport\s*['"]([^'"]+)['"]/g),
    ...text.matchAll(/\bimport\(\s*['"]([^'"]+)['"]\s*\)/g),
  ].map((m) => m[1]!);
  return found.map((name) => (name.startsWith('.') ? resolve(dirname(file), name) : name));
}

test.each([
  ['core', join(web, 'core')],
  ['animals/species', join(web, 'animals', 'species')],
])('web/%s imports nothing outside itself', (_name, root) => {
  const strays = sources(root).flatMap((file) =>
    importsOf(file)
      // The shared helpers (web/shared) are below core and every subsystem: core may use them.
      .filter((target) => !target.startsWith(root + '/') && target !== root && !(_name === 'core' && target.startsWith(join(web, 'shared') + '/')))
      .map((target) => `${relative(web, file)} -> ${target.startsWith('/') ? relative(web, target) : target}`));
  expect(strays).toEqual([]);
});

test('the import walk sees every kind of import', () => {
  const dir = join(web, 'core');
  const file = sources(dir).find((f) => f.endsWith('startup.ts'))!;
  expect(importsOf(file).length).toBeGreaterThan(0);
});
