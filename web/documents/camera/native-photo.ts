// The phone shell's own camera: asked through the bridge, answered through `window.__wbqPhoto`.
import { callPhone } from '../../core/bridge';
import { phoneDiag } from '../voice/phone-diag';

interface Waiting {
  resolve: (pic: string | null) => void;
  reject: (err: Error) => void;
}

let waiting: Waiting | null = null;

/** The photo as a JPEG data URL, or null when cancelled; fails with the shell's error text. */
export function nativeTakePhoto(): Promise<string | null> {
  return new Promise((resolve, reject) => {
    // A new request replaces the waiting one, which ends as if cancelled.
    waiting?.resolve(null);
    waiting = { resolve, reject };
    if (!callPhone('takePhoto').ok) {
      waiting = null;
      reject(new Error("The camera didn't open"));
    }
  });
}

/** The shell's answer: "photo" with the base64 JPEG, "cancel", or "error" with a message. */
export function answerPhoto(kind: unknown, payload?: unknown): void {
  const text = payload === undefined || payload === null ? '' : String(payload);
  const what = kind === 'photo' ? ` (${Math.round(text.length / 1024)} KB)` : text ? `: ${text}` : '';
  const current = waiting;
  phoneDiag('camera', `${String(kind)}${what}${current ? '' : ' - nobody waiting (Barnlow restarted?)'}`);
  if (!current) return;
  waiting = null;
  callPhone('clearPhoto');
  if (kind === 'photo') current.resolve(`data:image/jpeg;base64,${text}`);
  else if (kind === 'cancel') current.resolve(null);
  else current.reject(new Error(text));
}
