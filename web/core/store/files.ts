import { errorText } from '../error-text';
import { callHost, callPhone, inHost, isPhoneAgent } from '../bridge';
import { tell } from '../kit/modal';
import { toast } from '../kit/toast';

export const RECORD_FILE = 'barnlow-log.jsonl';

/** Writes export files; answers where they went. */
export async function exportFiles(folder: string, files: Record<string, string>, photos = true): Promise<string> {
  if (inHost) return callHost<string>('export_files', { folder, files, photos });
  const names = RECORD_FILE in files ? [RECORD_FILE] : Object.keys(files);
  for (const name of names) downloadFile(name, files[name] ?? '');
  return 'your Downloads folder';
}

function downloadFile(name: string, content: string): void {
  let blob: Blob;
  if (content.startsWith('base64:')) {
    const bin = atob(content.slice(7));
    const bytes = new Uint8Array(bin.length);
    for (let i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
    blob = new Blob([bytes]);
  } else {
    blob = new Blob([content], { type: 'text/plain' });
  }
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10_000);
}

export async function openFolder(path: string): Promise<void> {
  await callHost('open_folder', { path });
}

export async function showAndMail(path: string, mailto: string): Promise<void> {
  if (!inHost) throw new Error('not in the app');
  await callHost('show_and_mail', { path, mailto });
}

/** Whether the system's voice typing was started; a refusal carries the host's reason. */
export type VoiceTypingStart = { started: true } | { started: false; refusal: string | null };

/** Opens the system's voice typing; `refusal` is null where there is no desktop host to ask. */
export async function startVoiceTyping(): Promise<VoiceTypingStart> {
  if (!inHost || isPhoneAgent) return { started: false, refusal: null };
  try {
    await callHost('voice_typing');
    return { started: true };
  } catch (err) {
    return { started: false, refusal: errorText(err) };
  }
}

/** "http://" or "https://" and then no blanks, quotes or angle brackets, under 2000 characters. */
export function isValidWebLink(url: unknown): url is string {
  return typeof url === 'string' && url.length < 2000 && /^https?:\/\/[^\s"'<>]*$/i.test(url);
}

/** Opens a web link outside the pages: phone shell, host, new window, or the clipboard. */
export async function openWebLink(url: string): Promise<void> {
  if (!isValidWebLink(url)) {
    await tell("Can't open it", "That link doesn't start with https:// - fix it under Edit batch.");
    return;
  }
  if (callPhone('openLink', url).ok) return;
  if (inHost) {
    try {
      await callHost('open_link', { url });
      return;
    } catch {
      // fall through to the clipboard
    }
  } else {
    window.open(url, '_blank', 'noopener');
    return;
  }
  try {
    await navigator.clipboard.writeText(url);
    toast('Link copied - paste it in your browser');
  } catch {
    await tell('The link', url);
  }
}
