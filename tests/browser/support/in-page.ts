import type { Page } from 'playwright-core';

/** Runs a body with `pages` (the pages' exports) and `arg` in the page; a failure answers { error }. */
export function inPageOf<T>(page: Page, body: string, arg?: unknown): Promise<T> {
  return page.evaluate(
    `(async (arg) => { const pages = await import(document.querySelector('script[src]').src);
       try { return await (async () => { ${body} })(); } catch (e) { return { error: e.message }; } })(${JSON.stringify(arg ?? null)})`,
  ) as Promise<T>;
}
