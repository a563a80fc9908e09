// Text to WinAnsi codes (Windows code page 1252), the encoding of the two standard fonts.

/** The characters WinAnsi places at codes 128 to 159, by Unicode code point. */
export const WINANSI_EXTRA: ReadonlyMap<number, number> = new Map([
  [0x20ac, 128], // euro sign
  [0x201a, 130], // single low quote
  [0x0192, 131], // florin
  [0x201e, 132], // double low quote
  [0x2026, 133], // ellipsis
  [0x2020, 134], // dagger
  [0x2021, 135], // double dagger
  [0x02c6, 136], // modifier circumflex
  [0x2030, 137], // per-mille sign
  [0x0160, 138], // S caron
  [0x2039, 139], // single left angle quote
  [0x0152, 140], // OE ligature
  [0x017d, 142], // Z caron
  [0x2018, 145], // left single quote
  [0x2019, 146], // right single quote
  [0x201c, 147], // left double quote
  [0x201d, 148], // right double quote
  [0x2022, 149], // bullet
  [0x2013, 150], // en dash
  [0x2014, 151], // em dash
  [0x02dc, 152], // small tilde
  [0x2122, 153], // trade mark sign
  [0x0161, 154], // s caron
  [0x203a, 155], // single right angle quote
  [0x0153, 156], // oe ligature
  [0x017e, 158], // z caron
  [0x0178, 159], // Y with diaeresis
]);

const SPACE = 32;
const QUESTION = 63;

/** The text's WinAnsi codes: composed first, blanks of line breaks and tabs as spaces, anything else "?". */
export function winAnsiCodes(text: string): number[] {
  const codes: number[] = [];
  for (const ch of text.normalize('NFC')) {
    const cp = ch.codePointAt(0)!;
    if ((cp >= 32 && cp <= 126) || (cp >= 160 && cp <= 255)) codes.push(cp);
    else if (cp === 9 || cp === 10 || cp === 13) codes.push(SPACE);
    else codes.push(WINANSI_EXTRA.get(cp) ?? QUESTION);
  }
  return codes;
}
