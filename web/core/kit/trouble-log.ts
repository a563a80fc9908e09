import { callHost, isWebCopy } from '../bridge';
import { errorText } from '../error-text';

export const TROUBLE_MAX_CHARS = 600;
export const TROUBLE_REPEAT_MS = 60_000;

let lastText: string | null = null;
let lastAt = 0;

/** Sends a trouble line to the host's diagnostic log; a repeat within a minute is dropped. */
export function troubleLog(text: string): void {
  if (isWebCopy) return;
  const now = Date.now();
  if (text === lastText && now - lastAt < TROUBLE_REPEAT_MS) return;
  lastText = text;
  lastAt = now;
  callHost('diag_log', { text: text.slice(0, TROUBLE_MAX_CHARS) }).catch(() => {});
}

/** The host's recent diagnostic log, or a sentence saying why there is none. */
export async function readTroubleLog(): Promise<string> {
  if (isWebCopy) return 'The trouble log is kept by the installed app (PC / phone), not the web copy.';
  try {
    const text = await callHost<string>('diag_read');
    return text ? text : 'Nothing in the log yet.';
  } catch (err) {
    return "Couldn't read the log: " + errorText(err);
  }
}

function fileTail(path: string | undefined): string {
  if (!path) return '';
  const clean = path.split(/[?#]/)[0] ?? '';
  return clean.slice(clean.lastIndexOf('/') + 1);
}

/** Logs every uncaught error and unhandled rejection of the page. */
export function installTroubleListeners(target: Window = window): void {
  target.addEventListener('error', (event) => {
    troubleLog(`error: ${event.message} @ ${fileTail(event.filename)}:${event.lineno}`);
  });
  target.addEventListener('unhandledrejection', (event) => {
    const reason: unknown = event.reason;
    const message =
      reason && typeof reason === 'object' && 'message' in reason ? String((reason as Error).message) : String(reason);
    troubleLog(`unhandled: ${message}`);
  });
}
