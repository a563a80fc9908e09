import type { Page } from 'playwright-core';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';

/**
 * Presses the button that opens the export window, saves through it, and answers the folder it
 * wrote under Documents/Barnlow Exports (the one whose name begins with `prefix`) and its note.
 */
export async function saveThroughExportWindow(page: Page, documents: string, button: string, prefix: string): Promise<{ folder: string; note: string }> {
  await page.click(button);
  await page.waitForSelector('#expWin .expok');
  const note = (await page.textContent('#expWin .mbody')) ?? '';
  await page.click('#expOk');
  const exports = join(documents, 'Barnlow Exports');
  return { folder: join(exports, readdirSync(exports).find((name) => name.startsWith(prefix))!), note };
}
