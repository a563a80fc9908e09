// One speech recognition by the phone shell, answered through `window.__wbqVoice`.
import { callPhone, phoneBridge } from '../../core/bridge';
import { phoneDiag } from './phone-diag';

interface Waiting {
  ready: () => void;
  settle: (text: string | null, error?: string) => void;
}

let waiting: Waiting | null = null;

/** The phone shell offers listening. */
export function canListen(): boolean {
  return typeof phoneBridge()?.listen === 'function';
}

/** The recognised words, or null when nothing was understood; `onReady` runs when the phone listens. */
export function listenOnce(prompt = 'Say the note', onReady: () => void = () => {}): Promise<string | null> {
  if (!canListen()) return Promise.reject(new Error('no voice typing here'));
  return new Promise((resolve, reject) => {
    // A new request replaces the waiting one, which ends with nothing heard.
    waiting?.settle(null);
    waiting = {
      ready: onReady,
      settle: (text, error) => (error === undefined ? resolve(text) : reject(new Error(error))),
    };
    if (!callPhone('listen', prompt).ok) {
      waiting = null;
      reject(new Error('no voice typing here'));
    }
  });
}

/** The shell's answer: "ready", "text" with the words, or "error" with a message. */
export function answerVoice(kind: unknown, payload?: unknown): void {
  const text = payload === undefined || payload === null ? '' : String(payload);
  phoneDiag('voice', kind === 'text' ? `text (${text.length} letters)` : `${String(kind)}${text ? `: ${text}` : ''}`);
  const current = waiting;
  if (!current) return;
  if (kind === 'ready') {
    current.ready();
    return;
  }
  waiting = null;
  if (kind === 'text') current.settle(text);
  else if (kind === 'error') current.settle(null, text);
  else current.settle(null);
}
