import { describe, expect, test } from 'vitest';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { csvCell, csvFromRows, csvText } from '../../../web/documents/csv/csv-text';
import { twoDecimals } from '../../../web/documents/csv/numbers';
import { readDelimited } from '../../../web/documents/sheets/delimited';
import { HOSTILE } from '../../support/hostile';
import { readFolderWithPython } from './python-csv';

/** As UTF-8 carries it: a lone surrogate becomes U+FFFD. */
function wellFormed(text: string): string {
  return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
}

describe('csvCell', () => {
  test.each<[unknown, string]>([
    [null, ''],
    [undefined, ''],
    ['', ''],
    ['plain', 'plain'],
    [12.5, '12.5'],
    [true, 'true'],
    [false, 'false'],
    ['say "hi", then go', '"say ""hi"", then go"'],
    ['a\rb', '"a\rb"'],
    ['a\nb', '"a\nb"'],
    ['=1+1', '=1+1'],
  ])('%j -> %j', (value, cell) => {
    expect(csvCell(value)).toBe(cell);
  });
});

describe('csvText and csvFromRows', () => {
  test.each<[string, unknown[][], string, string]>([
    ['an empty table', [], '\r\n', ''],
    ['a header row alone', [['a', 'b']], 'a,b\r\n', 'a,b\r\n'],
    ['empty cells', [[null, undefined, '', 0]], ',,,0\r\n', ',,,0\r\n'],
    ['a lone carriage return (quoted only by csvText)', [['a\rb', 'c']], '"a\rb",c\r\n', 'a\rb,c\r\n'],
    ['a quote and a comma', [['x "y", z']], '"x ""y"", z"\r\n', '"x ""y"", z"\r\n'],
    ['a line feed', [['two\nlines']], '"two\nlines"\r\n', '"two\nlines"\r\n'],
    ['formula starts (made inert by csvText only)', [['=A1', '+1x', '-x', '@SUM(1)', '\tx', '\rx']], "'=A1,'+1x,'-x,'@SUM(1),'\tx,\"'\rx\"\r\n", '=A1,+1x,-x,@SUM(1),\tx,\rx\r\n'],
    ['a lone "-" (a left-off line) stays, "--" does not', [['-', '--']], "-,'--\r\n", '-,--\r\n'],
    ['plain numbers and number values stay', [['-12.50', '+3', '-.5', 5, -12.5]], '-12.50,+3,-.5,5,-12.5\r\n', '-12.50,+3,-.5,5,-12.5\r\n'],
    ['a formula with a comma is made inert, then quoted', [['=SUM(A1,A2)']], "\"'=SUM(A1,A2)\"\r\n", '"=SUM(A1,A2)"\r\n'],
  ])('%s', (_, rows, text, fromRows) => {
    expect(csvText(rows)).toBe(text);
    expect(csvFromRows(rows)).toBe(fromRows);
  });

  test('money cells have two decimals, rounded as typed', () => {
    expect([5, 12.5, 1.005, 0.1 + 0.2, 1234.565].map(twoDecimals)).toEqual(['5.00', '12.50', '1.01', '0.30', '1234.57']);
  });

  test('every hostile text comes back unchanged from Python (csvText) and from Barnlow\'s reader (csvFromRows)', () => {
    const rows = HOSTILE.map((h) => [h, 'end']);
    const dir = mkdtempSync(join(tmpdir(), 'barnlow-csv-'));
    try {
      writeFileSync(join(dir, 'hostile.csv'), csvText(rows));
      const read = readFolderWithPython(dir)['hostile.csv'];
      expect(read).toEqual(HOSTILE.map((h) => [wellFormed(h.startsWith('=') ? `'${h}` : h), 'end']));
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    expect(readDelimited(csvFromRows(rows))).toEqual(rows);
  });
});
