// A tiny valid greyscale (one component) baseline JPEG: 8 x 8 pixels of one mid grey,
// written byte by byte with one-symbol Huffman tables.
export function grayJpeg(): Uint8Array {
  const segment = (marker: number, body: number[]): number[] => [0xff, marker, (body.length + 2) >> 8, (body.length + 2) & 0xff, ...body];
  const oneCode = (tableClass: number): number[] => [(tableClass << 4) | 0, 1, ...Array<number>(15).fill(0), 0];
  return new Uint8Array([
    0xff, 0xd8,
    ...segment(0xdb, [0, ...Array<number>(64).fill(1)]),
    ...segment(0xc0, [8, 0, 8, 0, 8, 1, 1, 0x11, 0]),
    ...segment(0xc4, oneCode(0)),
    ...segment(0xc4, oneCode(1)),
    ...segment(0xda, [1, 1, 0x00, 0, 63, 0]),
    // DC difference 0 (code "0"), end of block (code "0"), padded with ones.
    0x3f,
    0xff, 0xd9,
  ]);
}
