// Handing a finished PDF on: into the export folder, to a new e-mail beside its folder, or to the
// phone's share sheet. Every outcome is a line of words for the page's message line.
import { callPhone, isPhoneAgent, phoneBridge } from '../../core/bridge';
import { errorText } from '../../core/error-text';
import { $$ } from '../../core/kit/dom';
import { exportFiles, showAndMail } from '../../core/store/files';
import { base64ToBytes, bytesToBase64 } from './base64';

export interface PdfHandOff {
  /** The file's name without ".pdf"; the folder is "<base> <today>". */
  base: string;
  today: string;
  subject: string;
  body: string;
  /** Makes the PDF; may throw. */
  make: () => Uint8Array;
  /** Readies the page for the print dialog (a page showing part of a long list draws the rest). */
  beforePrint?: () => void;
}

/** Letters, digits, "_", blanks and "-" kept (and "·" as "-" when asked), the rest removed, trimmed. */
export function fileBase(text: string, keepDot = false): string {
  const kept = keepDot ? text.replace(/[^\p{L}\p{N}_\s·-]+/gu, '').replace(/·/g, '-') : text.replace(/[^\p{L}\p{N}_\s-]+/gu, '');
  return kept.trim();
}

/** On a phone whose shell shares files, the PDF goes to its share sheet. */
export const shareMode = (): boolean => isPhoneAgent && typeof phoneBridge()?.shareFile === 'function';

/**
 * Writes one file "<base>.<ext>" into the export folder "<base> <today>" (no pictures); answers the
 * folder and the file's full path. The content is text, or "base64:" and the bytes.
 */
export async function saveIntoExports(out: PdfHandOff, ext: string, content: string): Promise<{ folder: string; file: string }> {
  const name = `${out.base}.${ext}`;
  const folder = await exportFiles(`${out.base} ${out.today}`, { [name]: content }, false);
  const file = folder + (folder.includes('\\') ? '\\' : '/') + name;
  return { folder, file };
}

const saveInto = (out: PdfHandOff, pdf: Uint8Array): Promise<{ folder: string; file: string }> =>
  saveIntoExports(out, 'pdf', 'base64:' + bytesToBase64(pdf));

/** Hands a file to the phone's share sheet; "" when handed over, else the words for the failure. */
export function shareOnPhone(name: string, base64: string, mime: string, subject: string, body: string): string {
  const sent = callPhone('shareFile', name, base64, mime, subject, body);
  return sent.ok ? '' : "Couldn't share: the phone didn't take the file";
}

export async function savePdf(out: PdfHandOff): Promise<string> {
  try {
    const { folder } = await saveInto(out, out.make());
    return `Saved to ${folder}`;
  } catch (err) {
    return `Couldn't save: ${errorText(err)}`;
  }
}

/** Saves the PDF and opens a new e-mail with the file shown beside it. */
export async function emailPdf(out: PdfHandOff): Promise<string> {
  let saved;
  try {
    saved = await saveInto(out, out.make());
  } catch (err) {
    return `Couldn't make the PDF: ${errorText(err)}`;
  }
  const mailto = `mailto:?subject=${encodeURIComponent(out.subject)}&body=${encodeURIComponent(out.body)}`;
  try {
    await showAndMail(saved.file, mailto);
    return `A new email is open - drag "${out.base}.pdf" from the Explorer window into it.`;
  } catch {
    return `Saved to ${saved.folder} - attach it to an email from there.`;
  }
}

/** Hands the PDF to the phone's share sheet; "" when handed over (the shell reports a failure later). */
export function sharePdf(out: PdfHandOff): string {
  try {
    const pdf = out.make();
    return shareOnPhone(`${out.base}.pdf`, bytesToBase64(pdf), 'application/pdf', out.subject, out.body);
  } catch (err) {
    return `Couldn't make the PDF: ${errorText(err)}`;
  }
}

/** The phone shell reports a failed share through this page callback. */
export function onShareFailure(show: (message: string) => void): void {
  Object.assign(globalThis, {
    __wbqShare: (state: unknown, message: unknown) => {
      if (state === 'error') show(`Couldn't share: ${typeof message === 'string' ? message : ''}`);
    },
  });
}

/** A stored picture's base64 as bytes; null without one or when it can't be read. */
export function pictureBytes(base64: string | null): Uint8Array | null {
  if (!base64) return null;
  try {
    return base64ToBytes(base64);
  } catch {
    return null;
  }
}

/** The output buttons under root ([data-out] print, save, mail, share), each outcome said in words. */
export function wirePdfButtons(root: ParentNode, out: PdfHandOff, say: (text: string) => void): void {
  for (const button of $$<HTMLButtonElement>('[data-out]', root)) {
    button.addEventListener('click', async () => {
      switch (button.dataset.out) {
        case 'print': out.beforePrint?.(); window.print(); return;
        case 'save': say('Saving…'); say(await savePdf(out)); return;
        case 'mail': say('Saving…'); say(await emailPdf(out)); return;
        case 'share': say(sharePdf(out)); return;
      }
    });
  }
}
