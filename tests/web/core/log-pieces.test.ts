import { describe, expect, test } from 'vitest';
import { eventLine, parseLogText, type LogEvent, type ParsedLog } from '../../../web/core/log/event';
import { readLogPieces, type AskForPiece } from '../../../web/core/store/log-pieces';
import { recordHeads, splitRecords } from '../../support/split-records';

// The record log read in the pieces of whole lines the desktop host hands over reads exactly as
// the whole text.

const ev = (n: number, name: string): LogEvent =>
  ({ id: `e${n}`, at: `2026-01-01T00:00:0${n}.000Z`, dev: 'd1', kind: 'farm.set', data: { name } });

const LINES = [
  `${eventLine(ev(1, 'Café 🐄'))}\n`,
  '\n   \nnot json {\n',
  `${eventLine(ev(2, 'a'))}\r\n`,
  `{"id":"e3","at":"t","kind":"x"${'\0'.repeat(5)}${eventLine(ev(4, 'after a power cut'))}\n42\n`,
  `${eventLine(ev(5, 'ß'))}\n`,
  eventLine(ev(6, 'no line feed at the end')),
];

/** A host that hands over `pieces` in turn, then none; every ask is noted. */
function host(pieces: unknown[]): { ask: AskForPiece; asked: number[] } {
  const asked: number[] = [];
  const ask: AskForPiece = async (piece) => {
    asked.push(piece);
    return piece < pieces.length ? pieces[piece] : [];
  };
  return { ask, asked };
}

describe('the record log in pieces', () => {
  const whole = parseLogText(LINES.join(''));

  test('however the lines are grouped into pieces and texts, it reads as the whole text', async () => {
    expect(whole.events.map((e) => e.id)).toEqual(['e1', 'e2', 'e4', 'e5', 'e6']);
    expect(whole.unreadable).toBe(3);
    const groupings: string[][][] = [[LINES], LINES.map((text) => [text]), [LINES.slice(0, 2), [], LINES.slice(2)]];
    for (const pieces of groupings) {
      const { ask, asked } = host(pieces.filter((texts) => texts.length > 0));
      expect(await readLogPieces(ask)).toEqual(whole);
      expect(asked).toEqual(Array.from({ length: asked.length }, (_, i) => i));
    }
    expect(await readLogPieces(host([]).ask)).toEqual({ events: [], unreadable: 0 });
  });

  test('runs of object lines sent as one array read as their lines; an array that does not parse, or holds another count, is read line by line', async () => {
    const lines = [ev(1, 'a'), ev(2, 'b'), ev(3, 'c')].map(eventLine);
    const array = (of: readonly string[]): string => `[${of.join(',\n')}]`;
    const asLines = parseLogText(lines.join('\n'));
    // Not an event: unreadable, as the line would be.
    const withStray = [lines[0]!, '{"id":"e9"}', lines[1]!];
    const cases: Array<[label: string, pieces: unknown[], expected: ParsedLog]> = [
      ['one array', [[[array(lines), 3]]], asLines],
      ['arrays among lines, over pieces', [[[array(lines.slice(0, 1)), 1], `${lines[1]}\n`], [[array(lines.slice(2)), 1]]], asLines],
      ['an object that is no event', [[[array(withStray), 3]]], parseLogText(withStray.join('\n'))],
      // A line the host took for an object, damaged after all: only it is lost.
      ['an array that does not parse', [[[array([lines[0]!, '{"id":"e9","at":}', lines[2]!]), 3]]], { events: [asLines.events[0]!, asLines.events[2]!], unreadable: 1 }],
      // Two lines that parse as one value between them would shift the rest: the count catches it.
      ['another count', [[[array(['{"id":"e7","at":"t","kind":"k","x":[1', '2]}', lines[1]!]), 3]]], { events: [asLines.events[1]!], unreadable: 2 }],
    ];
    for (const [label, pieces, expected] of cases) expect(await readLogPieces(host(pieces).ask), label).toEqual(expected);
  });

  test('records sent as their heads beside their data read as their lines; damaged data costs only its record', async () => {
    const events = [ev(1, 'a'), { ...ev(2, '<b>"b"</b>'), dev: 'd2' }, { ...ev(3, 'c'), at: ev(2, '').at, kind: 'note' }];
    const lines = events.map(eventLine);
    const heads = recordHeads;
    const data = (texts: readonly string[]): string => `[${texts.join(',\n')}]`;
    const dataOf = (of: readonly LogEvent[]): string => splitRecords(of)[1];
    const split = splitRecords;
    const asLines = parseLogText(lines.join('\n'));
    const cases: Array<[label: string, pieces: unknown[], expected: ParsedLog]> = [
      ['one run', [[split(events)]], asLines],
      ['runs among lines and arrays, over pieces', [[split(events.slice(0, 1)), `${lines[1]}\n`], [[`[${lines[2]}]`, 1]]], asLines],
      ['data that does not parse', [[[heads(events), data(['{"name":"a"}', '{"name":}', '{"name":"c"}']), 3]]],
        { events: [asLines.events[0]!, asLines.events[2]!], unreadable: 1 }],
    ];
    for (const [label, pieces, expected] of cases) expect(await readLogPieces(host(pieces).ask), label).toEqual(expected);
    // Texts that do not fit their records fail the read: nothing is made up or shifted.
    const one = dataOf(events.slice(0, 1));
    const misfits: unknown[][] = [
      [heads(events.slice(0, 2)), dataOf(events), 3],
      [JSON.stringify(['e1', 'at', 0, 1, ['d1']]), one, 1],
      [JSON.stringify(['e1', 'at', 0, 0.5, ['d1', 'k']]), one, 1],
      [JSON.stringify(['e1', 'at', -1, 1, ['d1', 'k']]), one, 1],
      [JSON.stringify(['e1', 0, 0, 1, ['d1', 'k']]), one, 1],
      [JSON.stringify(['e1', 'at', 0, 1, ['d1', 7]]), one, 1],
      [JSON.stringify([7, 'at', 0, 1, ['d1', 'k']]), one, 1],
      [JSON.stringify(['e1', 'at', 0, 1]), one, 1],
      [JSON.stringify(['e1', 'at', 0, 1, 'd1,k']), one, 1],
      ['["e1","at",0,1', one, 1],
      [heads(events), data(['{}', '{}']), 3],
      [heads(events), dataOf(events), 0],
    ];
    for (const misfit of misfits) {
      await expect(readLogPieces(host([[misfit]]).ask), JSON.stringify(misfit)).rejects.toThrow(
        'the record file came to the page in a form it cannot read',
      );
    }
  });

  test('the next two pieces are asked for before the one in hand is parsed; an ask past the end may go unanswered', async () => {
    const asked: number[] = [];
    let release = (): void => {};
    const ask: AskForPiece = (piece) => {
      asked.push(piece);
      if (piece === 0) return Promise.resolve([LINES[0]]);
      if (piece === 1) return new Promise((resolve) => (release = () => resolve([])));
      return new Promise(() => {});
    };
    const read = readLogPieces(ask);
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(asked).toEqual([0, 1, 2]);
    release();
    expect((await read).events.map((e) => e.id)).toEqual(['e1']);
  });

  test("a host that fails, at the first piece or a later one, fails the read with its own words; an answer that is not texts fails it too", async () => {
    const refused: AskForPiece = async () => {
      throw new Error('/data/barnlow-log.jsonl is not a regular file');
    };
    await expect(readLogPieces(refused)).rejects.toThrow('/data/barnlow-log.jsonl is not a regular file');
    const later: AskForPiece = async (piece) => {
      if (piece === 0) return [LINES[0]];
      throw new Error('the record file couldn\'t be read: Input/output error (os error 5)');
    };
    await expect(readLogPieces(later)).rejects.toThrow("the record file couldn't be read");
    const arrays = [['[]', 0], ['[{}]'], [1, 1], ['[{}]', 1.5], ['[{}]', '1'], ['[{}]', 1, 1]].map((text) => [text]);
    for (const answer of [null, 'text', [1], [LINES[0], {}], { length: 0 }, ...arrays]) {
      await expect(readLogPieces(host([answer]).ask), JSON.stringify(answer)).rejects.toThrow(
        'the record file came to the page in a form it cannot read',
      );
    }
  });

  test('progress is told the records read so far, and the reading waits for it', async () => {
    const pieces = Array.from({ length: 30 }, (_, p) => [
      Array.from({ length: 10 }, (_, i) => `${eventLine(ev(p * 10 + i, 'n'))}\n`).join(''),
    ]);
    const slow: AskForPiece = async (piece) => {
      await new Promise((resolve) => setTimeout(resolve, 20));
      return piece < pieces.length ? pieces[piece] : [];
    };
    const told: number[] = [];
    let waiting = false;
    const read = await readLogPieces(slow, async (records) => {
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

  test('the read leaves marks of its ask, its first piece and its end, in that order, for the start-up benchmark', async () => {
    performance.clearMarks();
    await readLogPieces(host([[LINES[0]], [LINES[1]]]).ask);
    const marks = performance.getEntriesByType('mark').filter((m) => m.name.startsWith('barnlow:'));
    expect(marks.map((m) => m.name)).toEqual(['barnlow:records-asked', 'barnlow:records-first-piece', 'barnlow:records-read']);
    expect(marks.map((m) => m.startTime)).toEqual(marks.map((m) => m.startTime).sort((a, b) => a - b));
  });
});
