// The linter: the pages' import boundaries (scripts/layering.mjs), no native dialogs, and
// no promise left floating (type-aware).
//
// typescript-eslint needs TypeScript's JavaScript API, which TypeScript 7 (the pages' compiler)
// does not have; the linter loads TypeScript 6 from the `typescript-for-lint` alias instead.
// Every `require('typescript')` (and its subpaths) in this process is sent there before
// typescript-eslint loads.
import Module, { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import * as layering from './scripts/layering.mjs';
import { layeringRule } from './scripts/lint/layering-rule.mjs';

const root = dirname(fileURLToPath(import.meta.url));
const lintTypeScript = dirname(createRequire(import.meta.url).resolve('typescript-for-lint/package.json'));
const resolveFilename = Module._resolveFilename;
Module._resolveFilename = function (request, ...rest) {
  const redirected = /^typescript(\/|$)/.test(request) ? lintTypeScript + request.slice('typescript'.length) : request;
  return resolveFilename.call(this, redirected, ...rest);
};
const { default: tseslint } = await import('typescript-eslint');

const nativeDialogs = ['alert', 'confirm', 'prompt'];
const nativeDialogMessage = "the kit's dialogs, not the browser's";

export default [
  { ignores: ['build/**', 'build-*/**', 'dist/**', 'node_modules/**', 'tests/fixtures/**'] },
  {
    files: ['web/**/*.ts', 'tests/web/**/*.ts', 'tests/browser/**/*.ts', 'tests/support/**/*.ts', 'bench/**/*.ts'],
    languageOptions: {
      parser: tseslint.parser,
      parserOptions: { projectService: true, tsconfigRootDir: root },
    },
    plugins: {
      '@typescript-eslint': tseslint.plugin,
      barnlow: {
        rules: {
          layering: layeringRule(join(root, 'web'), {
            subsystems: layering.SUBSYSTEMS,
            allowedEdges: layering.ALLOWED_EDGES,
            edgesPastIndex: layering.EDGES_PAST_INDEX ?? [],
          }),
        },
      },
    },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      '@typescript-eslint/no-floating-promises': ['error', { ignoreVoid: false }],
    },
  },
  {
    files: ['web/**/*.ts'],
    rules: {
      'barnlow/layering': 'error',
      'no-restricted-syntax': [
        'error',
        {
          selector: "UnaryExpression[operator='void'] > CallExpression[callee.name='appendEvents']",
          message: 'a failed write is shown ("Couldn\'t save: …"), never dropped: handle appendEvents\' failure',
        },
      ],
      'no-restricted-globals': ['error', ...nativeDialogs.map((name) => ({ name, message: nativeDialogMessage }))],
      'no-restricted-properties': [
        'error',
        ...['window', 'globalThis', 'self'].flatMap((object) =>
          nativeDialogs.map((property) => ({ object, property, message: nativeDialogMessage })),
        ),
      ],
    },
  },
];
