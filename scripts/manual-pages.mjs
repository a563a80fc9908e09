// The help manual's pages as served: kids.html takes the style sheet, the kids' chapter and the
// picture viewer's script from index.html, between its "<!--shared:NAME-->" and "<!--/shared:NAME-->"
// marks, so the two pages can never drift apart.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const SHARED = /<!--shared:([a-z]+)-->([\s\S]*?)<!--\/shared:\1-->/g;

/** The shared pieces of the manual's main page, by name. */
export function sharedPieces(indexHtml) {
  const pieces = new Map();
  for (const [, name, body] of indexHtml.matchAll(SHARED)) pieces.set(name, body.trim());
  return pieces;
}

/** The served text of both pages from their sources; a mark the main page lacks is an error. */
export function composeManual(indexHtml, kidsTemplate) {
  const pieces = sharedPieces(indexHtml);
  const kids = kidsTemplate.replace(/<!--shared:([a-z]+)-->/g, (_, name) => {
    const piece = pieces.get(name);
    if (piece === undefined) throw new Error(`manual/index.html has no shared piece "${name}"`);
    return piece;
  });
  return { index: indexHtml.replace(SHARED, (_, __, body) => body.trim()), kids };
}

/** Both pages as the build writes them, from the manual's source folder. */
export function readManual(folder) {
  return composeManual(
    readFileSync(join(folder, 'index.html'), 'utf8'),
    readFileSync(join(folder, 'kids.html'), 'utf8'),
  );
}
