// The worksheet as a document: RTF for word processors and plain text.
import { NA, WORKSHEET_TIPS } from './worksheet-tips';

export interface WorksheetPart {
  title: string;
  text: string;
}

/** Text escaped for RTF: backslash and braces, every character above 127 as \uN? (UTF-16, signed), line breaks as \line. */
export function rtfText(text: string): string {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    const ch = text[i]!;
    const code = text.charCodeAt(i);
    if (ch === '\\') out += '\\\\';
    else if (ch === '{') out += '\\{';
    else if (ch === '}') out += '\\}';
    else if (code > 127) out += `\\u${code > 32767 ? code - 65536 : code}?`;
    else out += ch;
  }
  return out.replace(/\r?\n/g, '\\line ');
}

export function worksheetRtf(title: string, parts: readonly WorksheetPart[]): string {
  const groups = [
    `{\\pard\\sa200\\fs32\\b ${rtfText(title)}\\b0\\par}`,
    '{\\pard\\sa120\\fs22\\b Before you copy:\\b0\\par}',
    ...WORKSHEET_TIPS.map((tip) => `{\\pard\\li360\\sa60\\fs20 \\bullet  ${rtfText(tip)}\\par}`),
    ...parts.flatMap((p) => [`{\\pard\\sb240\\sa80\\fs24\\b ${rtfText(p.title)}\\b0\\par}`, `{\\pard\\sa120\\fs22 ${rtfText(p.text || NA)}\\par}`]),
  ];
  return '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs22\r\n' + groups.join('\r\n') + '\r\n}';
}

export function worksheetTxt(title: string, parts: readonly WorksheetPart[]): string {
  const lines = [title, '', 'BEFORE YOU COPY:', ...WORKSHEET_TIPS.map((t) => `- ${t}`), ''];
  for (const p of parts) lines.push(p.title.toUpperCase(), ...(p.text || NA).split(/\r?\n/), '');
  return lines.map((l) => l + '\r\n').join('');
}

/** "<name> - <programmes> record worksheet <from> to <to>". */
export function worksheetTitle(name: string, h4: boolean, ffa: boolean, from: string, to: string): string {
  const programs = h4 && ffa ? '4-H + FFA' : h4 ? '4-H' : ffa ? 'FFA' : '';
  return `${name} - ${programs ? programs + ' ' : ''}record worksheet ${from} to ${to}`;
}
