// What a sitter's picture must be before it is drawn again: a JPEG or PNG within the bounds.
import { describe, expect, test } from 'vitest';
import { reportPictureFacts } from '../../../../web/sync/sitter/report-picture';

function url(type: string, bytes: number[]): string {
  return `data:image/${type};base64,${Buffer.from(bytes).toString('base64')}`;
}

function png(width: number, height: number): number[] {
  const b = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52];
  const be = (n: number) => [(n >>> 24) & 255, (n >>> 16) & 255, (n >>> 8) & 255, n & 255];
  return [...b, ...be(width), ...be(height), 8, 2, 0, 0, 0];
}

function jpeg(width: number, height: number): number[] {
  const app0 = [0xff, 0xe0, 0, 4, 0, 0];
  const sof = [0xff, 0xc0, 0, 11, 8, height >> 8, height & 255, width >> 8, width & 255, 1, 1, 0x11, 0];
  return [0xff, 0xd8, ...app0, ...sof, 0xff, 0xd9];
}

describe('report pictures', () => {
  test('a JPEG and a PNG within bounds are read from their own headers', () => {
    expect(reportPictureFacts(url('jpeg', jpeg(640, 480)))).toEqual({ type: 'jpeg', width: 640, height: 480 });
    expect(reportPictureFacts(url('png', png(300, 200)))).toEqual({ type: 'png', width: 300, height: 200 });
  });

  test.each([
    ['a WebP', url('webp', [0x52, 0x49, 0x46, 0x46])],
    ['an SVG', 'data:image/svg+xml;base64,PHN2Zz48L3N2Zz4='],
    ['PNG bytes called a JPEG', url('jpeg', png(10, 10))],
    ['JPEG bytes called a PNG', url('png', jpeg(10, 10))],
    ['a JPEG wider than 8000 px', url('jpeg', jpeg(9000, 10))],
    ['a PNG of too many pixels', url('png', png(7000, 7000))],
    ['a PNG of no pixels', url('png', png(0, 10))],
    ['a JPEG with a broken segment', url('jpeg', [0xff, 0xd8, 0xff, 0xe0, 0, 1])],
    ['text that is not base64', 'data:image/png;base64,<script>'],
    ['an address, not data', 'https://example.org/x.png'],
    ['not text', 42],
  ])('%s is refused', (_name, value) => {
    expect(reportPictureFacts(value)).toBeNull();
  });

  test('a picture over the byte limit is refused before it is decoded', () => {
    expect(reportPictureFacts('data:image/jpeg;base64,' + 'A'.repeat(12_000_000))).toBeNull();
  });
});
