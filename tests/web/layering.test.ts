import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, test } from 'vitest';
import { ALLOWED_EDGES, ENTRY, LAYERS, PAGE_SUBSYSTEMS, SHARED_MAY_IMPORT, SUBSYSTEMS } from '../../scripts/layering.mjs';

// The pages are layered: web/shared sits below everything and imports only core's few leaf modules
// named in the table; the core sits below every subsystem and reaches them only through its
// registries; a subsystem imports another only along an edge of the table, through that folder's
// index.ts, and the page subsystems' imports run one way (no cycle). The species knowledge is a
// leaf that anything may use.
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

/** The file an import path names, relative to web/ ("animals/index.ts"), or null outside web/. */
function webFile(target: string): string | null {
  if (!target.startsWith(web + '/')) return null;
  const isFile = (path: string): boolean => existsSync(path) && statSync(path).isFile();
  const file = [target, `${target}.ts`, join(target, 'index.ts')].find(isFile) ?? target;
  return relative(web, file);
}

/** One import: the importing file and the imported file, both relative to web/. */
interface ImportLine {
  file: string;
  target: string;
}

function importLines(): ImportLine[] {
  return sources(web).flatMap((file) =>
    importsOf(file).flatMap((target) => {
      const inWeb = webFile(target);
      return inWeb === null ? [] : [{ file: relative(web, file), target: inWeb }];
    }));
}

const folderOf = (path: string): string => path.split('/')[0]!;

/** Imports from one subsystem into another that do not go through the other's index.ts. */
function pastEntry(lines: readonly ImportLine[]): string[] {
  return lines
    .filter(({ file, target }) => {
      const from = folderOf(file);
      const to = folderOf(target);
      return SUBSYSTEMS.includes(from) && SUBSYSTEMS.includes(to) && from !== to && target !== `${to}/${ENTRY}`;
    })
    .map(({ file, target }) => `${file} -> ${target}`);
}

/** Subsystem -> subsystem imports along no edge of the table. */
function offTable(lines: readonly ImportLine[], allowed: readonly (readonly [string, string])[]): string[] {
  const edges = new Set(allowed.map(([a, b]) => `${a} -> ${b}`));
  return lines
    .filter(({ file, target }) => {
      const from = folderOf(file);
      const to = folderOf(target);
      return SUBSYSTEMS.includes(from) && SUBSYSTEMS.includes(to) && from !== to && !edges.has(`${from} -> ${to}`);
    })
    .map(({ file, target }) => `${file} -> ${target}`);
}

/** A cycle among the folders as a path ("a -> b -> a"), or null when the graph has none. */
function cycleOf(nodes: readonly string[], edges: readonly (readonly [string, string])[]): string | null {
  const next = new Map(nodes.map((n) => [n, edges.filter(([a, b]) => a === n && nodes.includes(b)).map(([, b]) => b)]));
  const state = new Map<string, 'open' | 'done'>();
  const path: string[] = [];
  const visit = (node: string): string | null => {
    if (state.get(node) === 'done') return null;
    if (state.get(node) === 'open') return [...path.slice(path.indexOf(node)), node].join(' -> ');
    state.set(node, 'open');
    path.push(node);
    for (const to of next.get(node) ?? []) {
      const found = visit(to);
      if (found) return found;
    }
    path.pop();
    state.set(node, 'done');
    return null;
  };
  for (const node of nodes) {
    const found = visit(node);
    if (found) return found;
  }
  return null;
}

/** The folder-level edges the imports make. */
function folderEdges(lines: readonly ImportLine[]): Array<[string, string]> {
  const seen = new Set<string>();
  for (const { file, target } of lines) {
    const from = folderOf(file);
    const to = folderOf(target);
    if (from !== to && file.includes('/') && target.includes('/')) seen.add(`${from}\n${to}`);
  }
  return [...seen].map((edge) => edge.split('\n') as [string, string]);
}

const lines = importLines();

test.each([
  ['core', join(web, 'core'), ['shared']],
  ['animals/species', join(web, 'animals', 'species'), []],
])('web/%s imports nothing outside itself but the layers below it', (_name, root, below) => {
  const strays = sources(root).flatMap((file) =>
    importsOf(file)
      .filter((target) => !target.startsWith(root + '/') && target !== root)
      .filter((target) => !below.some((layer) => target.startsWith(join(web, layer) + '/')))
      .map((target) => `${relative(web, file)} -> ${target.startsWith('/') ? relative(web, target) : target}`));
  expect(strays).toEqual([]);
});

test('web/shared imports nothing from the subsystems, and from core only its listed leaf modules', () => {
  const strays = lines
    .filter(({ file, target }) => folderOf(file) === 'shared' && folderOf(target) !== 'shared')
    .filter(({ target }) => !SHARED_MAY_IMPORT.includes(target))
    .map(({ file, target }) => `${file} -> ${target}`);
  expect(strays).toEqual([]);
  // Those modules are leaves: they import nothing of core but each other.
  const leafStrays = lines
    .filter(({ file }) => SHARED_MAY_IMPORT.includes(file))
    .filter(({ target }) => folderOf(target) !== 'shared' && !SHARED_MAY_IMPORT.includes(target))
    .map(({ file, target }) => `${file} -> ${target}`);
  expect(leafStrays).toEqual([]);
});

test('every folder of code under web/ is a subsystem or a layer of the table', () => {
  const folders = readdirSync(web, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && sources(join(web, entry.name)).length > 0)
    .map((entry) => entry.name);
  expect(folders.filter((name) => !SUBSYSTEMS.includes(name) && !LAYERS.includes(name))).toEqual([]);
});

test('a subsystem imports another only through its index.ts', () => {
  expect(pastEntry(lines)).toEqual([]);
});

test('a subsystem imports another only along an edge of the table', () => {
  expect(offTable(lines, ALLOWED_EDGES)).toEqual([]);
});

test('the page subsystems import each other one way: no cycle in the table or in the imports', () => {
  expect(cycleOf(PAGE_SUBSYSTEMS, ALLOWED_EDGES)).toBeNull();
  expect(cycleOf(PAGE_SUBSYSTEMS, folderEdges(lines))).toBeNull();
});

test('the table names subsystems only, and no subsystem twice in an edge', () => {
  for (const [from, to] of ALLOWED_EDGES) {
    expect(SUBSYSTEMS).toContain(from);
    expect(SUBSYSTEMS).toContain(to);
    expect(from).not.toBe(to);
  }
  for (const name of PAGE_SUBSYSTEMS) expect(SUBSYSTEMS).toContain(name);
});

describe('the checks catch what they are for', () => {
  const sample: ImportLine[] = [
    { file: 'health/register.ts', target: 'animals/index.ts' },
    { file: 'health/care/task.ts', target: 'animals/species/index.ts' },
    { file: 'animals/list/rows.ts', target: 'health/index.ts' },
    { file: 'animals/list/rows.ts', target: 'animals/tags.ts' },
    { file: 'health/care/task.ts', target: 'core/dates.ts' },
  ];

  test('an import past the other folder\'s index.ts', () => {
    expect(pastEntry(sample)).toEqual(['health/care/task.ts -> animals/species/index.ts']);
  });

  test('an edge outside the table', () => {
    expect(offTable(sample, [['health', 'animals']])).toEqual(['animals/list/rows.ts -> health/index.ts']);
  });

  test('a cycle among the folders', () => {
    expect(cycleOf(['animals', 'health'], folderEdges(sample))).toBe('animals -> health -> animals');
    expect(cycleOf(['a', 'b', 'c'], [['a', 'b'], ['b', 'c'], ['c', 'a']])).toBe('a -> b -> c -> a');
    expect(cycleOf(['a', 'b', 'c'], [['a', 'b'], ['b', 'c'], ['a', 'c']])).toBeNull();
  });

  test('the import walk sees every kind of import', () => {
    const file = sources(join(web, 'core')).find((f) => f.endsWith('startup.ts'))!;
    expect(importsOf(file).length).toBeGreaterThan(0);
    expect(lines.some(({ file: f, target }) => f === 'main.ts' && target === 'animals/register.ts')).toBe(true);
  });
});
