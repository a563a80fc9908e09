// The positioned text of a PDF's first page, read by pdf.js. The library is loaded the first time a
// PDF is read and parses in a worker of its own; the file is outside input, so its size is capped,
// scripts and embedded fonts stay off, and a read that runs too long is ended.
import { MAX_FILE_BYTES } from '../sheets/limits';

/** One piece of text: x from the page's left edge, y from its top edge down to the baseline, in points. */
export interface PdfTextItem {
  s: string;
  x: number;
  y: number;
  w: number;
  h: number;
}

export const PDF_TOO_LARGE = 'The PDF is larger than 32 MB';
export const PDF_TOO_SLOW = 'Reading the PDF took too long';
export const NOT_A_PDF = 'This file is not a PDF that Barnlow can open';
/** Longest a first page may take to read. */
export const PDF_READ_MS = 30_000;

type PdfJs = typeof import('pdfjs-dist/legacy/build/pdf.mjs');

let library: Promise<PdfJs> | null = null;

function loadLibrary(): Promise<PdfJs> {
  library ??= import('pdfjs-dist/legacy/build/pdf.mjs').then((pdfjs) => {
    // The page build names the worker's script; where none is built (tests in Node) the library
    // reads in this thread.
    if (typeof __PDF_WORKER__ === 'string' && __PDF_WORKER__ !== '') pdfjs.GlobalWorkerOptions.workerSrc = __PDF_WORKER__;
    return pdfjs;
  }).catch((err: unknown) => {
    library = null;
    throw err;
  });
  return library;
}

interface RawItem {
  str?: unknown;
  transform?: unknown;
  width?: unknown;
  height?: unknown;
}

const finite = (v: unknown): number => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

/** The non-blank text items of a page's text content, placed from the top-left corner. */
export function placedItems(items: readonly unknown[], pageHeight: number): PdfTextItem[] {
  const out: PdfTextItem[] = [];
  for (const raw of items as RawItem[]) {
    if (typeof raw?.str !== 'string' || raw.str.trim() === '' || !Array.isArray(raw.transform)) continue;
    const t = raw.transform as unknown[];
    out.push({ s: raw.str, x: finite(t[4]), y: pageHeight - finite(t[5]), w: finite(raw.width), h: finite(raw.height) });
  }
  return out;
}

type LoadingTask = ReturnType<PdfJs['getDocument']>;

function openTask(pdfjs: PdfJs, bytes: Uint8Array): LoadingTask {
  return pdfjs.getDocument({
    // The library may take the buffer over; the caller's bytes stay as they are.
    data: bytes.slice(),
    isEvalSupported: false,
    disableFontFace: true,
    useSystemFonts: false,
    enableXfa: false,
    stopAtErrors: true,
    verbosity: 0,
  });
}

async function readFirstPage(task: LoadingTask): Promise<PdfTextItem[]> {
  const doc = await task.promise;
  const page = await doc.getPage(1);
  const height = page.getViewport({ scale: 1 }).height;
  const content = await page.getTextContent();
  return placedItems(content.items, height);
}

function readFailure(err: unknown): Error {
  const name = err instanceof Error ? err.name : '';
  if (name === 'InvalidPDFException' || name === 'FormatError') return new Error(NOT_A_PDF);
  if (name === 'PasswordException') return new Error('The PDF is locked with a password');
  return err instanceof Error ? err : new Error(String(err));
}

/** The text items of page 1; fails with the text to show for a file that can't be read. */
export async function pdfFirstPageText(bytes: Uint8Array): Promise<PdfTextItem[]> {
  if (bytes.byteLength > MAX_FILE_BYTES) throw new Error(PDF_TOO_LARGE);
  const pdfjs = await loadLibrary();
  const task = openTask(pdfjs, bytes);
  let timer: ReturnType<typeof setTimeout> | undefined;
  const deadline = new Promise<never>((_resolve, reject) => {
    timer = setTimeout(() => reject(new Error(PDF_TOO_SLOW)), PDF_READ_MS);
  });
  const reading = readFirstPage(task);
  // Settled by the race, or by the destroy below once the deadline has passed.
  reading.catch(() => undefined);
  try {
    return await Promise.race([reading, deadline]);
  } catch (err) {
    throw readFailure(err);
  } finally {
    clearTimeout(timer);
    // Ends the library's worker for this file, also when the read ran too long.
    await task.destroy().catch(() => undefined);
  }
}

/** The text items of a picked file's page 1, its size checked before its bytes are read. */
export async function pdfFileFirstPageText(file: Blob): Promise<PdfTextItem[]> {
  if (file.size > MAX_FILE_BYTES) throw new Error(PDF_TOO_LARGE);
  return pdfFirstPageText(new Uint8Array(await file.arrayBuffer()));
}
