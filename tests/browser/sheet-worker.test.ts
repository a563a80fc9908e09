import { beforeAll, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useHarness } from './support/harness';

// The sheet readers read a picked file in a worker: the page answers clicks meanwhile, and a
// Cancel ends the read at once.
declare const documents: typeof import('../../web/documents');

const run = useHarness('tests/browser/fixtures/documents-harness.ts', { body: '<button id="other" type="button">Other</button>' });
let page: Page;

beforeAll(async () => {
  page = await run.browser.newPage();
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
});

/** Starts reading a CSV of about 20 MB (50,000 rows of 400 characters) in the page. */
async function startBigRead(cancelAfterClick: boolean): Promise<void> {
  await page.evaluate((cancel) => {
    const w = window as unknown as Record<string, unknown>;
    const workers: string[] = [];
    const RealWorker = window.Worker;
    window.Worker = class extends RealWorker {
      constructor(url: string | URL, options?: WorkerOptions) {
        super(url, options);
        workers.push(String(url));
      }
    };
    const line = `T1,${'Bess the brown goat '.repeat(19)},2024-03-14,12.5\n`;
    const file = new File(['tag,note,born,weight\n', ...Array<string>(50_000).fill(line)], 'herd.csv', { type: 'text/csv' });
    const controller = new AbortController();
    w.clickedDuringRead = null;
    w.readDone = false;
    w.workers = workers;
    w.fileSize = file.size;
    document.getElementById('other')!.onclick = () => {
      w.clickedDuringRead = w.readDone === false;
      if (cancel) controller.abort();
    };
    w.read = documents.readSheetFile(file, controller.signal).then(
      (sheets) => ({ rows: sheets[0]!.rows.length, last: sheets[0]!.rows.at(-1)!.at(-1) }),
      (e: Error) => ({ error: `${e.name}: ${e.message}` }),
    ).finally(() => {
      w.readDone = true;
    });
  }, cancelAfterClick);
}

test('a 20 MB CSV is read in a worker while the page answers a click', async () => {
  await startBigRead(false);
  await page.click('#other');
  const result = await page.evaluate(async () => {
    const w = window as unknown as Record<string, unknown>;
    return { read: await w.read, clickedDuringRead: w.clickedDuringRead, workers: w.workers, size: w.fileSize };
  });
  expect(result.size as number).toBeGreaterThan(20_000_000);
  expect(result).toMatchObject({ read: { rows: 50_001, last: '12.5' }, clickedDuringRead: true, workers: ['/sheet-worker.js'] });
});

test('Cancel during the read ends it as cancelled', async () => {
  await startBigRead(true);
  await page.click('#other');
  const result = await page.evaluate(async () => {
    const w = window as unknown as Record<string, unknown>;
    return { read: await w.read, clickedDuringRead: w.clickedDuringRead };
  });
  expect(result).toEqual({ read: { error: 'AbortError: Reading the file was cancelled' }, clickedDuringRead: true });
});

test('a hostile file read in the worker answers its message, and the worker\'s errors reach the page', async () => {
  const answers = await page.evaluate(async () => {
    const read = (parts: BlobPart[], name: string) => documents.readSheetFile(new File(parts, name)).then(() => 'read', (e: Error) => e.message);
    return [
      await read([new Uint8Array(33 * 1024 * 1024)], 'big.csv'),
      await read([','.repeat(1_100_000)], 'commas.csv'),
      await read(['not a zip'], 'herd.xlsx'),
      await read(['x'], 'herd.ods'),
    ];
  });
  expect(answers).toEqual([
    'The file is larger than 32 MB',
    'The file has more than 1,000,000 cells',
    'Not an .xlsx file',
    'This is an OpenDocument spreadsheet (.ods), which Barnlow can\'t read',
  ]);
});
