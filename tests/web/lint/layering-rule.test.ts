import { Linter } from 'eslint';
import { join, resolve } from 'node:path';
import { expect, test } from 'vitest';
// @ts-expect-error: a plain JavaScript module of the lint set-up, without types
import { layeringRule } from '../../../scripts/lint/layering-rule.mjs';

const web = resolve('/farm/web');
const table = {
  subsystems: ['animals', 'business', 'health'],
  allowedEdges: [
    ['health', 'animals'],
    ['business', 'animals'],
  ],
  edgesPastIndex: [['business', 'animals']],
};

function problems(file: string, source: string): string[] {
  const linter = new Linter({ configType: 'flat', cwd: resolve('/farm') });
  const config = {
    files: ['**/*.ts'],
    plugins: { barnlow: { rules: { layering: layeringRule(web, table) } } },
    rules: { 'barnlow/layering': 'error' },
  } as Linter.Config;
  return linter.verify(source, config, { filename: join(web, file) }).map((m) => m.message);
}

test.each([
  ['core importing a subsystem', 'core/x.ts', "import { a } from '../health/a';", 'web/core imports no subsystem'],
  ['an edge outside the table', 'animals/x.ts', "import { a } from '../health';", 'may not import web/health'],
  ['a re-export along an edge outside the table', 'animals/x.ts', "export * from '../business/money';", 'may not import'],
  ['a dynamic import outside the table', 'animals/x.ts', "void import('../health/a');", 'may not import'],
  ['an allowed edge past the index', 'health/x/y.ts', "import { a } from '../../animals/page/a';", 'only through'],
])('refuses %s', (_name, file, source, message) => {
  expect(problems(file, source)).toEqual([expect.stringContaining(message)]);
});

test.each([
  ['an allowed edge through the folder', 'health/x.ts', "import { a } from '../animals';"],
  ['an allowed edge through index', 'health/x/y.ts', "import { a } from '../../animals/index';"],
  ['an edge still allowed past the index', 'business/x.ts', "import { a } from '../animals/page/a';"],
  ['a subsystem importing core', 'animals/x.ts', "import { a } from '../core/a';"],
  ['a file inside its own folder', 'health/x/y.ts', "import { a } from '../z';"],
  ['a file outside the subsystems', 'main.ts', "import '../web/health/register';"],
  ['a package', 'core/x.ts', "import { a } from 'pdfjs-dist';"],
])('lets through %s', (_name, file, source) => {
  expect(problems(file, source)).toEqual([]);
});
