// An ESLint rule that holds the pages to their layering table (scripts/layering.mjs):
// web/core imports no subsystem, a subsystem imports another only along an allowed edge,
// and then through that folder's index.ts.
import { dirname, relative, resolve, sep } from 'node:path';

/** The folder under web/ that holds `path` and the rest of the path below it, or nothing outside web/. */
function placeIn(web, path) {
  const parts = relative(web, path).split(sep);
  if (parts[0] === '..' || parts[0] === '') return undefined;
  return { folder: parts[0], rest: parts.slice(1) };
}

const isIndex = (rest) => rest.length === 0 || (rest.length === 1 && /^index(\.ts)?$/.test(rest[0]));

/** The rule for a web/ folder, a table of subsystems and their allowed edges. */
export function layeringRule(web, { subsystems, allowedEdges, edgesPastIndex = [] }) {
  const subsystem = new Set(subsystems);
  const key = (from, to) => `${from}>${to}`;
  const allowed = new Set(allowedEdges.map(([from, to]) => key(from, to)));
  const pastIndex = new Set(edgesPastIndex.map(([from, to]) => key(from, to)));

  function problem(from, target) {
    if (!subsystem.has(target.folder) || target.folder === from) return undefined;
    if (from === 'core') return `web/core imports no subsystem (here web/${target.folder})`;
    if (!subsystem.has(from)) return undefined;
    if (!allowed.has(key(from, target.folder))) {
      return `web/${from} may not import web/${target.folder}: the edge is not in scripts/layering.mjs`;
    }
    if (!isIndex(target.rest) && !pastIndex.has(key(from, target.folder))) {
      return `web/${from} imports web/${target.folder} only through web/${target.folder}/index.ts`;
    }
    return undefined;
  }

  return {
    meta: { type: 'problem', schema: [], docs: { description: 'imports follow the layering table' } },
    create(context) {
      const here = placeIn(web, context.filename);
      if (!here) return {};
      const check = (source) => {
        if (!source || typeof source.value !== 'string' || !source.value.startsWith('.')) return;
        const target = placeIn(web, resolve(dirname(context.filename), source.value));
        const message = target && problem(here.folder, target);
        if (message) context.report({ node: source, message });
      };
      return {
        ImportDeclaration: (node) => check(node.source),
        ExportNamedDeclaration: (node) => check(node.source),
        ExportAllDeclaration: (node) => check(node.source),
        ImportExpression: (node) => check(node.source.type === 'Literal' ? node.source : null),
      };
    },
  };
}
