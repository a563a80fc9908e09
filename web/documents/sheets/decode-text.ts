// A delimited file's bytes to text: UTF-8 when they are valid UTF-8, else Windows-1252
// (what LibreOffice and older Excel write by default).
import { WINANSI_EXTRA } from '../pdf/winansi';

/** Codes 128 to 159 of Windows-1252 to their characters (some decoders give them as C1 controls). */
const CP1252_HIGH: ReadonlyMap<string, string> = new Map(
  [...WINANSI_EXTRA].map(([codePoint, code]) => [String.fromCharCode(code), String.fromCodePoint(codePoint)]),
);

export function decodeSheetText(bytes: Uint8Array): string {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    const text = new TextDecoder('windows-1252').decode(bytes);
    return text.replace(/[\u0080-\u009f]/g, (ch) => CP1252_HIGH.get(ch) ?? ch);
  }
}
