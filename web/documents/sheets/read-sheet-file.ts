// A picked file to sheets, read in a worker so the window stays usable; cancelled through the
// signal (the worker is ended at once). Where no worker can be started it is read here.
import { READ_CANCELLED } from './limits';
import { checkFileSize, readSheetBytes } from './read-sheet-bytes';
import type { Sheet } from './sheet-rows';
import type { SheetWorkerAnswer } from './sheet-worker';

function cancelled(): DOMException {
  return new DOMException(READ_CANCELLED, 'AbortError');
}

/** The worker's script, as the page build names it; empty where none was built. */
function workerAddress(): string {
  return typeof __SHEET_WORKER__ === 'string' ? __SHEET_WORKER__ : '';
}

async function readHere(file: File, signal?: AbortSignal): Promise<Sheet[]> {
  checkFileSize(file.size);
  return readSheetBytes(file.name, new Uint8Array(await file.arrayBuffer()), signal);
}

/**
 * The file's sheets: a workbook by its .xlsx name, an OpenDocument file refused, anything else
 * as delimited text (UTF-8, else Windows-1252). Fails with the error's text to show; a cancelled
 * read fails with an AbortError.
 */
export function readSheetFile(file: File, signal?: AbortSignal): Promise<Sheet[]> {
  if (signal?.aborted) return Promise.reject(cancelled());
  const address = workerAddress();
  if (address === '' || typeof Worker === 'undefined') return readHere(file, signal);
  return new Promise((resolve, reject) => {
    const worker = new Worker(address);
    const finish = (): void => {
      worker.terminate();
      signal?.removeEventListener('abort', onAbort);
    };
    const onAbort = (): void => {
      finish();
      reject(cancelled());
    };
    signal?.addEventListener('abort', onAbort, { once: true });
    worker.onmessage = (event: MessageEvent<SheetWorkerAnswer>) => {
      finish();
      if (event.data.sheets) resolve(event.data.sheets);
      else reject(new Error(event.data.error ?? 'The file could not be read'));
    };
    worker.onerror = (event) => {
      event.preventDefault();
      finish();
      reject(new Error(event.message || 'The file could not be read'));
    };
    worker.postMessage({ file });
  });
}
