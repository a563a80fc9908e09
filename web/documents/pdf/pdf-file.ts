// Puts a document's pages and pictures together as one PDF 1.4 file: objects in number
// order, the cross-reference table, the trailer. Everything outside picture streams is ASCII.
import { joinBytes } from '../../core/bytes';
import type { PdfImage } from './pdf-doc';

/** "%PDF-1.4", then a comment of four high bytes that marks the file as binary. */
const HEADER = new Uint8Array([...ascii('%PDF-1.4\n%'), 0xe2, 0xe3, 0xcf, 0xd3, 0x0a]);
const PRODUCER = 'Barnlow Farm Manager';

function ascii(text: string): Uint8Array {
  const out = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) out[i] = text.charCodeAt(i) & 0xff;
  return out;
}

/** An object's body: a dictionary, or a dictionary and its stream. */
type Body = string | { dict: string; stream: Uint8Array };

function imageObject(img: PdfImage): Body {
  const space = img.gray ? '/DeviceGray' : '/DeviceRGB';
  return {
    dict: `<< /Type /XObject /Subtype /Image /Width ${img.w} /Height ${img.h} /ColorSpace ${space} ` +
      `/BitsPerComponent 8 /Filter /DCTDecode /Length ${img.data.length} >>`,
    stream: img.data,
  };
}

/**
 * The file's bytes. `title` is already a PDF string's inside (escaped ASCII).
 * Objects: catalog, pages, the two fonts, the pictures, a content stream and a page per page, the information.
 */
export function assemblePdf(
  pages: readonly (readonly string[])[],
  imgs: readonly PdfImage[],
  width: number,
  height: number,
  title: string,
): Uint8Array<ArrayBuffer> {
  const firstPage = 5 + imgs.length;
  const pageNumbers = pages.map((_, i) => firstPage + 2 * i + 1);
  const xobjects = imgs.length === 0 ? '' : ` /XObject << ${imgs.map((img, i) => `/${img.name} ${5 + i} 0 R`).join(' ')} >>`;
  const bodies: Body[] = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    `<< /Type /Pages /Kids [${pageNumbers.map((n) => `${n} 0 R`).join(' ')}] /Count ${pages.length} >>`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding /WinAnsiEncoding >>',
    '<< /Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding /WinAnsiEncoding >>',
    ...imgs.map(imageObject),
  ];
  pages.forEach((lines, i) => {
    const content = ascii(lines.join('\n'));
    bodies.push({ dict: `<< /Length ${content.length} >>`, stream: content });
    bodies.push(
      `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${width} ${height}] ` +
        `/Resources << /Font << /F1 3 0 R /F2 4 0 R >>${xobjects} >> /Contents ${firstPage + 2 * i} 0 R >>`,
    );
  });
  bodies.push(`<< /Title (${title}) /Producer (${PRODUCER}) >>`);

  const pieces: Uint8Array[] = [HEADER];
  let offset = HEADER.length;
  const add = (piece: Uint8Array): void => {
    pieces.push(piece);
    offset += piece.length;
  };
  const offsets: number[] = [];
  bodies.forEach((body, i) => {
    offsets.push(offset);
    if (typeof body === 'string') {
      add(ascii(`${i + 1} 0 obj\n${body}\nendobj\n`));
    } else {
      add(ascii(`${i + 1} 0 obj\n${body.dict}\nstream\n`));
      add(body.stream);
      add(ascii('\nendstream\nendobj\n'));
    }
  });
  const size = bodies.length + 1;
  const xrefAt = offset;
  const entries = offsets.map((o) => `${String(o).padStart(10, '0')} 00000 n \n`).join('');
  add(ascii(
    `xref\n0 ${size}\n0000000000 65535 f \n${entries}trailer\n` +
      `<< /Size ${size} /Root 1 0 R /Info ${bodies.length} 0 R >>\nstartxref\n${xrefAt}\n%%EOF\n`,
  ));

  return joinBytes(pieces);
}
