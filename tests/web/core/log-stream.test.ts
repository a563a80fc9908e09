import { gzipSync } from 'node:zlib';
import { describe, expect, test } from 'vitest';
import { eventLine, parseLogText, type LogEvent } from '../../../web/core/log/event';
import { readLogResponse } from '../../../web/core/store/log-stream';

// The record log read piece by piece as the host streams it reads exactly as the whole text.

const ev = (n: number, name: string): LogEvent =>
  ({ id: `e${n}`, at: `2026-01-01T00:00:0${n}.000Z`, dev: 'd1', kind: 'farm.set', data: { name } });

const LOG = [
  eventLine(ev(1, 'Café 🐄')),
  '',
  '   ',
  'not json {',
  `${eventLine(ev(2, 'a'))}\r`,
  `{"id":"e3","at":"t","kind":"x"${'\0'.repeat(5)}${eventLine(ev(4, 'after a power cut'))}`,
  '42',
  `\uFEFF${eventLine(ev(5, 'ß'))}`,
  eventLine(ev(6, 'no line feed at the end')),
].join('\n');

const bytes = new TextEncoder().encode(LOG);

/** A response whose body arrives in the pieces that `cuts` (byte offsets) make, `gapMs` apart. */
function pieces(body: Uint8Array, cuts: number[], gapMs = 0, type = 'text/plain; charset=utf-8'): Response {
  const ends = [...cuts.filter((c) => c > 0 && c < body.length).sort((a, b) => a - b), body.length];
  let start = 0;
  const stream = new ReadableStream<Uint8Array>({
    async pull(controller) {
      if (gapMs > 0) await new Promise((resolve) => setTimeout(resolve, gapMs));
      const end = ends.shift();
      if (end === undefined) return controller.close();
      controller.enqueue(body.slice(start, end));
      start = end;
    },
  });
  return new Response(stream, { headers: { 'Content-Type': type } });
}

function seeded(seed: number): () => number {
  let s = seed;
  return () => (s = (s * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
}

describe('the record log as a stream', () => {
  const whole = parseLogText(LOG);

  test('cut anywhere (inside a character, a NUL run or a CR LF), it reads as the whole text', async () => {
    expect(whole.events.map((e) => e.id)).toEqual(['e1', 'e2', 'e4', 'e5', 'e6']);
    const everyByte = Array.from({ length: bytes.length }, (_, i) => i);
    expect(await readLogResponse(pieces(bytes, everyByte))).toEqual(whole);
    for (let seed = 1; seed <= 200; seed++) {
      const random = seeded(seed);
      const cuts = Array.from({ length: 1 + Math.floor(random() * 12) }, () => Math.floor(random() * bytes.length));
      expect(await readLogResponse(pieces(bytes, cuts)), `cuts ${cuts.join(',')}`).toEqual(whole);
    }
  });

  test('damaged bytes lose only their own line; an empty file is an empty log', async () => {
    const damaged = new Uint8Array([...new TextEncoder().encode(`${eventLine(ev(1, 'x'))}\n{"id":"`), 0xff, 0xfe,
      ...new TextEncoder().encode(`\n${eventLine(ev(2, 'y'))}\n`)]);
    const read = await readLogResponse(pieces(damaged, [damaged.length - 40]));
    expect(read.events.map((e) => e.id)).toEqual(['e1', 'e2']);
    expect(read.unreadable).toBe(1);
    expect(await readLogResponse(pieces(new Uint8Array(), []))).toEqual({ events: [], unreadable: 0 });
  });

  test('progress is told the records read so far, and the reading waits for it', async () => {
    const many = new TextEncoder().encode(Array.from({ length: 300 }, (_, i) => eventLine(ev(i, 'n'))).join('\n'));
    const told: number[] = [];
    let waiting = false;
    const cuts = Array.from({ length: 30 }, (_, i) => (i + 1) * Math.floor(many.length / 31));
    const slow = pieces(many, cuts, 20);
    const read = await readLogResponse(slow, async (records) => {
      expect(waiting).toBe(false);
      waiting = true;
      told.push(records);
      await new Promise((resolve) => setTimeout(resolve, 30));
      waiting = false;
    });
    expect(read.events).toHaveLength(300);
    expect(told.length).toBeGreaterThan(1);
    expect(told).toEqual([...told].sort((a, b) => a - b));
    expect(told.at(-1)).toBeLessThanOrEqual(300);
  });

  test('packed with gzip by the host, it is unpacked as it arrives; a packed answer that does not unpack fails the load', async () => {
    const packed = new Uint8Array(gzipSync(bytes, { level: 1 }));
    for (let seed = 1; seed <= 50; seed++) {
      const random = seeded(seed);
      const cuts = Array.from({ length: 1 + Math.floor(random() * 8) }, () => Math.floor(random() * packed.length));
      expect(await readLogResponse(pieces(packed, cuts, 0, 'application/gzip')), `cuts ${cuts.join(',')}`).toEqual(whole);
    }
    await expect(readLogResponse(pieces(packed.slice(0, packed.length - 9), [], 0, 'application/gzip'))).rejects.toThrow();
    await expect(readLogResponse(pieces(bytes, [], 0, 'application/gzip'))).rejects.toThrow();
  });

  test('the read leaves marks of its first piece and its end, in that order, for the start-up benchmark', async () => {
    performance.clearMarks();
    await readLogResponse(pieces(bytes, [10, 40]));
    const marks = performance.getEntriesByType('mark').filter((m) => m.name.startsWith('barnlow:'));
    expect(marks.map((m) => m.name)).toEqual(['barnlow:records-first-piece', 'barnlow:records-read']);
    expect(marks[0]!.startTime).toBeLessThanOrEqual(marks[1]!.startTime);
  });

  test("a refusal from the host fails the load with the host's own words", async () => {
    const refused = new Response('/data/barnlow-log.jsonl is not a regular file', { status: 500 });
    await expect(readLogResponse(refused)).rejects.toThrow('/data/barnlow-log.jsonl is not a regular file');
  });
});
