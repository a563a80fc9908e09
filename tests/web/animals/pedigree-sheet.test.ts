import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import {
  PEDIGREE_SHEET_COLUMNS, SHEET_POSITIONS, papersPrefix, pedigreeSheetRows, pedigreeTemplate, positionWords, sheetPositions,
} from '../../../web/animals/pedigree-sheet';
import { pedigreeCsv, pedigreeCsvFile } from '../../../web/animals/pedigree-print/pedigree-csv';
import { HOSTILE } from '../../support/hostile';
import { readFolderWithPython } from '../documents/python-csv';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const add = (uid: string, data: Record<string, unknown>) =>
  ev('unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'reference', ...data }, 'pc', AT);

/** The animal R (born here), its parents and grandparents; SD unknown, DD pointing at no record. */
function farm(farmPrefix = 'Hill Top', extra: Record<string, unknown> = {}) {
  return stateOf(
    ev('farm.set', { name: 'Hill & Dale', namePrefix: farmPrefix }, 'pc', AT),
    add('R', { status: 'active', name: 'Queenie', tag: 'R1', sex: 'F', birth: '2025-03-07', breed: 'Rex', color: 'Black', sire: 'S', dam: 'D', ...extra }),
    add('S', { name: 'Duke', tag: 'S9', sex: 'M', breeder: 'Oak Hollow', sire: 'SS', papersWt: '9 lb 2 oz', regNo: 'R-77', gcNo: 'GC 5', legs: '3' }),
    add('D', { name: 'Dot', sex: 'F', breeder: "Brook's", sire: 'DS', dam: 'ghost', legs: 'Papers weight 8 lb · Full legs' }),
    add('SS', { name: 'Old Sam', sex: 'U', breeder: "MILLER'S", birth: '2019-12-31' }),
    add('DS', { name: 'Dan', sex: 'M' }),
  );
}

const byWords = (rows: string[][]) => new Map(rows.slice(1).map((r) => [r[0], r.slice(1)]));
const EMPTY = Array<string>(11).fill('');

describe('the sheet layout', () => {
  test('the positions of four generations are those of the template, breadth first with S before D', () => {
    expect(sheetPositions(4)).toEqual(SHEET_POSITIONS);
    expect(sheetPositions(5).slice(15, 18)).toEqual(['SSSS', 'SSSD', 'SSDS']);
    expect(sheetPositions(6)).toHaveLength(63);
  });

  test.each([['', 'The animal'], ['S', 'Sire'], ['D', 'Dam'], ['SD', "Sire's dam"], ['DSD', "Dam's sire's dam"]])(
    'position %j reads %s', (code, words) => expect(positionWords(code)).toBe(words));

  test.each([
    ['', ''], ['   ', ''], ['Hill Top', "Hill Top's"], [' Hill Top ', "Hill Top's"], ["Hill Top's", "Hill Top's"],
    ["HILL TOP'S", "HILL TOP'S"], ['Hill Top’s', 'Hill Top’s'], ['Bess', "Bess's"], ["Top'", "Top''s"],
  ])('the prefix %j is written %j', (prefix, written) => expect(papersPrefix(prefix)).toBe(written));

  test('the template: the header and one empty row per position', () => {
    const lines = pedigreeTemplate().split('\r\n');
    expect(lines[0]).toBe('On the papers,Prefix,Name,Ear # / ID,Sex,Born,Breed,Colour,Weight,Reg #,GC #,Legs');
    expect(lines.slice(1, 4)).toEqual(['The animal,,,,,,,,,,,', 'Sire,,,,,,,,,,,', 'Dam,,,,,,,,,,,']);
    expect(lines[15]).toBe("Dam's dam's dam,,,,,,,,,,,");
    expect(lines).toHaveLength(17);
    expect(lines[16]).toBe('');
  });
});

describe('an animal\'s sheet rows', () => {
  const rows = pedigreeSheetRows(farm(), 'R');
  const cells = byWords(rows);

  test('the header, then fifteen positions by default in breadth-first order', () => {
    expect(rows[0]).toEqual(PEDIGREE_SHEET_COLUMNS);
    expect(rows.slice(1).map((r) => r[0])).toEqual(SHEET_POSITIONS.map(positionWords));
    expect(rows.every((r) => r.length === 12)).toBe(true);
    expect(pedigreeSheetRows(farm(), 'R', 3)).toHaveLength(8);
    expect(pedigreeSheetRows(farm(), 'R', 6)).toHaveLength(64);
  });

  test.each([
    ['The animal', ["Hill Top's", 'Queenie', 'R1', 'F', '03/07/2025', 'Rex', 'Black', '', '', '', '']],
    ['Sire', ["Oak Hollow's", 'Duke', 'S9', 'M', '', '', '', '9 lb 2 oz', 'R-77', 'GC 5', '3 Legs']],
    ['Dam', ["Brook's", 'Dot', '', 'F', '', '', '', '8 lb', '', '', 'Full legs']],
    ["Sire's sire", ["MILLER'S", 'Old Sam', '', '', '12/31/2019', '', '', '', '', '', '']],
    ["Dam's sire", ['', 'Dan', '', 'M', '', '', '', '', '', '', '']],
    // Unknown, a parent id without a record, and everything above them: the words only.
    ["Sire's dam", EMPTY], ["Dam's dam", EMPTY], ["Sire's dam's sire", EMPTY], ["Dam's dam's dam", EMPTY], ["Sire's sire's sire", EMPTY],
  ])('%s', (words, expected) => expect(cells.get(words)).toEqual(expected));

  test('a farm animal without a breeder and a farm without a prefix has none; an unknown animal gives empty rows', () => {
    expect(byWords(pedigreeSheetRows(farm(''), 'R')).get('The animal')![0]).toBe('');
    expect(byWords(pedigreeSheetRows(farm('Hill Top', { breeder: 'Ross' }), 'R')).get('The animal')![0]).toBe("Ross's");
    const none = pedigreeSheetRows(farm(), 'nobody');
    expect(none).toHaveLength(16);
    expect(none.slice(1).every((r) => r.slice(1).every((c) => c === ''))).toBe(true);
  });
});

describe('the pedigree spreadsheet read back by Python', () => {
  const readBack = (text: string): string[][] => {
    const folder = mkdtempSync(join(tmpdir(), 'pedigree-csv-'));
    try {
      writeFileSync(join(folder, 'p.csv'), text);
      return readFolderWithPython(folder)['p.csv'] as string[][];
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  };

  test('the file starts with a byte order mark and holds at least four generations', () => {
    const state = farm();
    expect(pedigreeCsvFile(state, 'R', 3).startsWith('\uFEFF')).toBe(true);
    expect(pedigreeCsvFile(state, 'R', 3).slice(1)).toBe(pedigreeCsv(state, 'R', 4));
    expect(readBack(pedigreeCsvFile(state, 'R', 3).slice(1))).toHaveLength(16);
    expect(readBack(pedigreeCsvFile(state, 'R', 6).slice(1))).toHaveLength(64);
  });

  test('hostile names, tags and breeders come back cell for cell as the text they are', () => {
    const state = stateOf(
      ev('farm.set', { name: 'F', namePrefix: HOSTILE[1] }, 'pc', AT),
      ...HOSTILE.map((h, i) => add(`h${i}`, { name: h, tag: h.slice(0, 40), breeder: h, color: h })),
      add('R', { status: 'active', name: HOSTILE[10], sire: 'h0', dam: 'h1' }),
      ev('unit.edit', { uid: 'h0', fields: { sire: 'h2', dam: 'h3' } }, 'pc', AT),
      ev('unit.edit', { uid: 'h1', fields: { sire: 'h10', dam: 'h11' } }, 'pc', AT),
    );
    const utf8 = (rows: string[][]) => rows.map((r) => r.map((c) => Buffer.from(c, 'utf8').toString('utf8')));
    const rows = pedigreeSheetRows(state, 'R');
    expect(rows[1]![2]).toBe(HOSTILE[10]);
    expect(rows[4]![2]).toBe(HOSTILE[2]);
    expect(readBack(pedigreeCsv(state, 'R', 4))).toEqual(utf8(rows));
  });
});
