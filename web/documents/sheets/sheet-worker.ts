// The sheet readers' worker: reads the picked file away from the window's thread and answers
// its sheets, or the error's text. The page ends the worker to cancel a read.
import { checkFileSize, readSheetBytes } from './read-sheet-bytes';
import type { Sheet } from './sheet-rows';

export interface SheetWorkerAnswer {
  sheets?: Sheet[];
  error?: string;
}

interface WorkerScope {
  onmessage: ((event: MessageEvent<{ file: File }>) => void) | null;
  postMessage: (answer: SheetWorkerAnswer) => void;
}

const scope = self as unknown as WorkerScope;

async function read(file: File): Promise<SheetWorkerAnswer> {
  try {
    checkFileSize(file.size);
    const bytes = new Uint8Array(await file.arrayBuffer());
    return { sheets: await readSheetBytes(file.name, bytes) };
  } catch (e) {
    return { error: e instanceof Error ? e.message : String(e) };
  }
}

scope.onmessage = (event) => {
  // read() answers its own failures as { error }, so nothing is left to catch here.
  read(event.data.file).then((answer) => scope.postMessage(answer), (e: unknown) => scope.postMessage({ error: String(e) }));
};
