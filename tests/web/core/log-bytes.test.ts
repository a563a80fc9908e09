import { describe, expect, test } from 'vitest';
import { eventLine, parseLogText, type LogEvent } from '../../../web/core/log/event';
import { LogByteReader } from '../../../web/core/store/log-bytes';

// The record file's bytes read piece by piece give exactly the events of the whole file decoded
// at once, however the pieces fall and whatever characters the lines hold.

const ev = (n: number, name: string): LogEvent =>
  ({ id: `e${n}`, at: `2026-01-01T00:00:${String(n % 60).padStart(2, '0')}.000Z`, dev: 'd1', kind: 'farm.set', data: { name } });

const encode = (text: string): Uint8Array => new TextEncoder().encode(text);

/** What the whole file gives: decoded at once as UTF-8 (a leading byte order mark dropped), then parsed. */
const wholeOf = (bytes: Uint8Array) => parseLogText(new TextDecoder().decode(bytes));

function readInPieces(bytes: Uint8Array, cuts: readonly number[]) {
  const reader = new LogByteReader();
  let start = 0;
  for (const end of [...cuts.filter((c) => c > 0 && c < bytes.length).sort((a, b) => a - b), bytes.length]) {
    reader.add(bytes.slice(start, end));
    start = end;
  }
  return reader.finish();
}

function seeded(seed: number): () => number {
  let s = seed;
  return () => (s = (s * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
}

const WIDE_NAMES = ['Café', 'Brook › North', 'Rosie 🐄', 'Ærø', '“Daisy”', 'plain'];

describe('the record file read as bytes', () => {
  const ascii = eventLine(ev(1, 'Bess'));
  const wide = eventLine(ev(2, 'Rosie 🐄 › barn'));
  const cases: Array<[string, Uint8Array, number[]]> = [
    ['a line split across pieces', encode(`${ascii}\n${eventLine(ev(3, 'Nell'))}\n`), [10, ascii.length + 5]],
    ['a character of four bytes split across pieces', encode(`${ascii}\n${wide}\n`),
      [ascii.length + 1 + wide.indexOf('🐄') + 2]],
    ['a line with wide characters between plain lines, cut nowhere', encode(`${ascii}\n${wide}\n${eventLine(ev(3, 'x'))}`), []],
    ['wide characters on the first and the last line', encode(`${wide}\n${ascii}\n${eventLine(ev(4, 'Ærø'))}`), []],
    ['a bad line between good ones', encode(`${ascii}\nnot json {\n${wide}\n{"id":"e9"}\n${eventLine(ev(5, 'y'))}\n`), [3, 40]],
    ['bad bytes lose only their own line', new Uint8Array([...encode(`${ascii}\n{"id":"`), 0xff, 0xe2, 0x80,
      ...encode(`\n${wide}\n`), 0xf0, 0x9f]), [ascii.length + 9]],
    ['a byte order mark at the start, split across pieces', encode(`\uFEFF${ascii}\n${wide}`), [1, 2]],
    ['a byte order mark inside the file is kept, so its line still reads', encode(`${ascii}\n\uFEFF${wide}\n`), []],
    ['a run of NUL bytes left by a power cut', encode(`${ascii}\n{"id":"e7","at":"t"${'\0'.repeat(6)}${wide}\n`), [ascii.length + 12]],
    ['blank lines, spaces and CR LF', encode(`\r\n${ascii}\r\n   \n\n${wide}\r\n`), [1, 2]],
    ['no line feed at all', encode(wide), [5]],
    ['an empty file', new Uint8Array(), []],
  ];

  test.each(cases)('%s', (_name, bytes, cuts) => {
    const whole = wholeOf(bytes);
    expect(readInPieces(bytes, cuts)).toEqual(whole);
    expect(readInPieces(bytes, Array.from({ length: bytes.length }, (_, i) => i))).toEqual(whole);
  });

  test('the table reads what it says: events and damaged lines', () => {
    expect(readInPieces(cases[4]![1], []).events.map((e) => e.id)).toEqual(['e1', 'e2', 'e5']);
    expect(readInPieces(cases[4]![1], []).unreadable).toBe(2);
    expect(readInPieces(cases[6]![1], [1]).events.map((e) => e.id)).toEqual(['e1', 'e2']);
    expect(readInPieces(cases[7]![1], []).events.map((e) => e.id)).toEqual(['e1', 'e2']);
  });

  test('random logs of plain and wide lines, cut at random, read as the whole file', () => {
    for (let seed = 1; seed <= 150; seed++) {
      const random = seeded(seed);
      const lines = Array.from({ length: 1 + Math.floor(random() * 30) }, (_, i) => {
        const r = random();
        if (r < 0.1) return 'stray {';
        if (r < 0.15) return '';
        return eventLine(ev(i, WIDE_NAMES[Math.floor(random() * WIDE_NAMES.length)]!));
      });
      const bytes = encode(lines.join(random() < 0.5 ? '\n' : '\r\n') + (random() < 0.5 ? '\n' : ''));
      const cuts = Array.from({ length: Math.floor(random() * 10) }, () => Math.floor(random() * bytes.length));
      expect(readInPieces(bytes, cuts), `seed ${seed}`).toEqual(wholeOf(bytes));
    }
  });

  test('a piece is not kept once read: changing it afterwards changes nothing', () => {
    const bytes = encode(`${ascii}\n${wide}`);
    const piece = bytes.slice(0, ascii.length + 10);
    const reader = new LogByteReader();
    reader.add(piece);
    piece.fill(0x20);
    reader.add(bytes.slice(ascii.length + 10));
    expect(reader.finish()).toEqual(wholeOf(bytes));
    expect(reader.count).toBe(2);
  });
});
