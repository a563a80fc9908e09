import { describe, expect, test } from 'vitest';
import { readPosition } from '../../../web/animals/pedigree-import/read-position';
import { readPedigreeSheet } from '../../../web/animals/pedigree-import/read-pedigree-sheet';
import { readPapersLayout } from '../../../web/animals/pedigree-import/papers-layout';
import {
  cleanIdText, importDisplayName, joinWords, papersDate, papersWeight, splitPrefix,
} from '../../../web/animals/pedigree-import/papers-text';
import { guessImportSpecies, matchPedigree } from '../../../web/animals/pedigree-import/match-pedigree';
import { applyPedigree } from '../../../web/animals/pedigree-import/apply-pedigree';
import { animalAfterImport, pedigreeChanges, withTypedBreed } from '../../../web/animals/pedigree-import/import-save';
import { bestSheetReading } from '../../../web/animals/pedigree-import/import-buttons';
import type { MatchRow, PedigreeImport } from '../../../web/animals/pedigree-import/import-types';
import { PEDIGREE_SHEET_COLUMNS, pedigreeSheetRows } from '../../../web/animals/pedigree-sheet';
import { readDelimited } from '../../../web/documents';
import { pedigreeCsv } from '../../../web/animals/pedigree-print/pedigree-csv';
import type { LogEvent } from '../../../web/core/log/event';
import { applyEvent } from '../../../web/core/log/apply-event';
import { ev, stateOf } from '../core/support/events';
import { BELLA_PAPERS, papersItems, papersPdf } from './support/papers-fixture';
import { NOT_A_PDF, PDF_TOO_LARGE, pdfFirstPageText } from '../../../web/documents/pdf-read/first-page-text';
import { PdfDoc } from '../../../web/documents';
import { pedigreeDialogHtml } from '../../../web/animals/pedigree-import/import-dialog-html';
import { esc } from '../../../web/core/kit/escape';
import { HOSTILE } from '../../support/hostile';

const TODAY = '2026-05-01';
const AT = '2026-05-01T10:00:00.000Z';
const add = (uid: string, data: Record<string, unknown>) =>
  ev('unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'active', ...data }, 'pc', AT);

/** A sheet of the template's columns from rows of [position, name, id, more cells by header]. */
function sheet(rows: readonly (readonly [string, string, string, Record<string, string>?])[]): string[][] {
  return [
    [...PEDIGREE_SHEET_COLUMNS],
    ...rows.map(([pos, name, id, more = {}]) => PEDIGREE_SHEET_COLUMNS.map((column) =>
      column === 'On the papers' ? pos : column === 'Name' ? name : column === 'Ear # / ID' ? id : more[column] ?? '')),
  ];
}

function ids(): () => string {
  let n = 0;
  return () => `new${++n}`;
}

/** The farm after the events of an import (each record stamped as this device's). */
function afterImport(state: ReturnType<typeof stateOf>, events: readonly { kind: string; data: Record<string, unknown> }[]) {
  events.forEach((event, i) => applyEvent(state, { id: `i${i}`, at: AT, dev: 'pc', kind: event.kind, data: event.data } as LogEvent));
  return state;
}

describe('words off the papers', () => {
  test.each([
    ['Hol land Lop', 'Holland Lop'],
    ['R E W', 'REW'],
    ['BLACK OTTER', 'BLACK OTTER'],
    ["Hill Top 's Bella", "Hill Top's Bella"],
    ['  a  b ', 'ab'],
    ['', ''],
  ])('joinWords(%j) is %j', (text, words) => expect(joinWords(text)).toBe(words));

  test.each([
    ["Hill Top's Bella", "Hill Top's", 'Bella'],
    ['Bella', '', 'Bella'],
    ["Oak’s Big Duke", 'Oak’s', 'Big Duke'],
    ["Hill Top's", '', "Hill Top's"],
  ])('splitPrefix(%j)', (text, prefix, name) => expect(splitPrefix(text)).toEqual({ prefix, name }));

  test.each([
    ['3/7/2025', '2025-03-07'], ['born 12 / 31 / 2024 x', '2024-12-31'], ['2/30/2024', null], ['2024-03-07', null], ['', null],
  ])('papersDate(%j) is %j', (text, date) => expect(papersDate(text)).toBe(date));

  test.each([['A 12', 'A12'], ['-', ''], ['_,.-', ''], ['', ''], ['GC-5', 'GC-5']])('cleanIdText(%j) is %j', (text, id) =>
    expect(cleanIdText(text)).toBe(id));

  test.each([['9lbs 4oz', '9 lbs 4 oz'], ['2.3KG', '2.3 KG'], ['-', ''], ['heavy', 'Heavy']])('papersWeight(%j) is %j', (text, weight) =>
    expect(papersWeight(text)).toBe(weight));

  test.each([
    [{ prefix: "Hill Top's", name: 'Bella', id: 'B1' }, "Hill Top's Bella"],
    [{ prefix: '', name: '', id: 'E77' }, 'E77'],
    [{ prefix: "Oak's", name: '', id: '' }, '(No name)'],
  ])('importDisplayName %#', (a, name) => expect(importDisplayName(a)).toBe(name));
});

describe('position cells', () => {
  test.each([
    ['', ''], ['The animal', ''], ['the kit', ''], ['this one', ''], ['Offspring', ''],
    ['S', 'S'], ['sd', 'SD'], ['SSDDSS', 'SSDDSS'],
    ['Sire', 'S'], ["Sire's dam", 'SD'], ['mother’s father', 'DS'], ["Dam's sire's dam", 'DSD'], ['dad / mom', 'SD'],
    ['grandpa', null], ["sire's grandpa", null], ['---', null], ['the sire', null], ['SDSDSDS', null],
  ])('%j reads %j', (cell, code) => expect(readPosition(cell)).toBe(code));
});

describe('pedigree sheets', () => {
  test('a sheet without the position column is refused with its problem', () => {
    expect(readPedigreeSheet([['Name', 'Tag'], ['Bella', 'B1']], TODAY)).toEqual({
      doc: null, problems: ['No "On the papers" column - use the pedigree template.'],
    });
  });

  test('the unchanged template holds no animals', () => {
    expect(readPedigreeSheet(readDelimited(pedigreeCsvTemplate()), TODAY)).toEqual({ doc: null, problems: ['No animals filled in.'] });
  });

  test('the animal, its sire and the sire\'s dam without a dam row: three animals, linked upward', () => {
    const { doc, problems } = readPedigreeSheet(sheet([
      ['The animal', 'Bella', 'B1', { Prefix: 'Hill Top', Born: '03/07/2025', Sex: 'doe' }],
      ['Sire', 'Duke', '', { Prefix: "Oak's" }],
      ["Sire's dam", '', 'E77'],
    ]), TODAY);
    expect(problems).toEqual([]);
    expect(doc!.animals.map((a) => [a.pos, a.gen, a.prefix, a.name, a.id, a.sex, a.dob])).toEqual([
      ['', 0, "Hill Top's", 'Bella', 'B1', 'F', '2025-03-07'],
      ['S', 1, "Oak's", 'Duke', '', 'M', null],
      ['SD', 2, '', '', 'E77', 'F', null],
    ]);
    const changes = applyPedigree(stateOf(), matchPedigree(stateOf(), doc!, 'rabbit'), 'rabbit', ids(), []);
    expect(changes.events.map((e) => [e.kind, e.data.uid, e.data.fields ?? e.data.name])).toEqual([
      ['unit.add', 'new1', 'Bella'], ['unit.add', 'new2', 'Duke'], ['unit.add', 'new3', 'E77'],
      ['unit.edit', 'new1', { sire: 'new2' }], ['unit.edit', 'new2', { dam: 'new3' }],
    ]);
    expect([changes.added, changes.linked, changes.kept]).toEqual([3, 2, []]);
  });

  test('parents named before their young read the same as after them', () => {
    const rows: [string, string, string][] = [['Dam', 'Dot', 'T4'], ["Dam's sire", 'Dan', ''], ['The animal', 'Bella', 'B1'], ['Sire', 'Duke', 'D9']];
    const first = readPedigreeSheet(sheet(rows), TODAY).doc!;
    const second = readPedigreeSheet(sheet([...rows].reverse()), TODAY).doc!;
    expect(first.animals.map((a) => a.pos)).toEqual(['', 'S', 'D', 'DS']);
    expect(second).toEqual(first);
  });

  test('rows it cannot take are listed with their row number; the rest is read', () => {
    const { doc, problems } = readPedigreeSheet([
      ['Barnlow pedigree'],
      ...sheet([
        ['The animal', 'Bella', '', { Born: 'spring' }],
        ['grandpa', 'Gramps', ''],
        ['Sire', 'Duke', ''],
        ['S', 'Duke again', ''],
        ["Dam's sire", 'Dan', '', { Sex: 'ewe' }],
        ['Dam', '', ''],
      ]),
    ], TODAY);
    expect(problems).toEqual([
      'Bella: Born "spring" isn\'t a date - left blank.',
      'Row 4: "grandpa" - use words like Sire, Dam, Sire\'s dam.',
      'Row 6: Sire is in the sheet twice - the first one is used.',
      "Dan (Dam's sire): no row for dam, so it isn't linked.",
    ]);
    expect(doc!.animals.map((a) => [a.pos, a.name, a.sex])).toEqual([['', 'Bella', 'U'], ['S', 'Duke', 'M'], ['DS', 'Dan', 'F']]);
  });

  test('without a row for the animal itself the parents are read, and the gap is told', () => {
    const { doc, problems } = readPedigreeSheet(sheet([['Sire', 'Duke', '']]), TODAY);
    expect(doc!.animals).toHaveLength(1);
    expect(problems).toEqual([
      'No row for "The animal" - the parents are added but not linked to it.',
      "Duke (Sire): no row for the animal, so it isn't linked.",
    ]);
  });

  test('header words other than the template\'s are found', () => {
    const { doc } = readPedigreeSheet([
      ['Position', 'Rabbitry', 'NAME', 'Tattoo', 'Sex', 'DOB', 'Variety', 'Wt', 'Registration #', 'GC', 'Legs'],
      ['self', 'Hill Top', 'Bella', 'B1', 'F', '3/7/25', 'Black', '3 lb', 'R-1', 'G-2', 'Full'],
    ], TODAY);
    expect(doc!.animals[0]).toMatchObject({
      pos: '', prefix: "Hill Top's", name: 'Bella', id: 'B1', sex: 'F', dob: '2025-03-07', color: 'Black', weight: '3 lb', reg: 'R-1', gc: 'G-2', legs: 'Full',
    });
  });

  test('of the sheets of a workbook the one with most animals is read', () => {
    const one = { name: 'Notes', rows: [['hello']] };
    const two = { name: 'Papers', rows: sheet([['The animal', 'Bella', ''], ['Sire', 'Duke', '']]) };
    expect(bestSheetReading([one, two], TODAY).doc!.animals).toHaveLength(2);
    expect(bestSheetReading([one], TODAY).problems).toEqual(['No "On the papers" column - use the pedigree template.']);
    expect(bestSheetReading([], TODAY)).toEqual({ doc: null, problems: [] });
  });

  test('a CSV written by the printed pedigree\'s spreadsheet output imports back with all its positions', () => {
    const farm = stateOf(
      add('R', { name: 'Queenie', tag: 'R1', sex: 'F', breeder: 'Hill Top', sire: 'S', dam: 'D' }),
      add('S', { name: 'Duke', tag: 'S9', sex: 'M', status: 'reference', sire: 'SS', dam: 'SD' }),
      add('D', { name: 'Dot', sex: 'F', status: 'reference', dam: 'DD' }),
      add('SS', { name: 'Old Sam', sex: 'M', status: 'reference' }),
      add('SD', { name: '', tag: 'E77', sex: 'F', status: 'reference' }),
      add('DD', { name: 'Daisy', sex: 'F', status: 'reference' }),
    );
    const { doc, problems } = readPedigreeSheet(readDelimited(pedigreeCsv(farm, 'R', 4)), TODAY);
    expect(problems).toEqual([]);
    expect(doc!.animals.map((a) => [a.pos, importDisplayName(a)])).toEqual([
      ['', "Hill Top's Queenie"], ['S', 'Duke'], ['D', 'Dot'], ['SS', 'Old Sam'], ['SD', 'E77'], ['DD', 'Daisy'],
    ]);
    // Into the same farm, nothing is doubled.
    expect(applyPedigree(farm, matchPedigree(farm, doc!, 'rabbit'), 'rabbit', ids(), []).events).toEqual([]);
  });
});

function pedigreeCsvTemplate(): string {
  return pedigreeSheetRows(stateOf(), 'none', 4).map((row) => row.join(',')).join('\n');
}

describe('papers laid out on a page', () => {
  test('a page with only two ID labels is not read as papers', () => {
    expect(readPapersLayout(papersItems(BELLA_PAPERS.slice(0, 2)))).toBeNull();
    expect(readPapersLayout([])).toBeNull();
  });

  test('the boxes become the animals at their places, with the values right of their labels', () => {
    const doc = readPapersLayout(papersItems(BELLA_PAPERS, ['Hill Top Rab bitry', 'Jane Hill', '12 Oak Lane', 'Jane Hill']))!;
    expect(doc.source).toBe('Everbreed');
    expect(doc.issuer).toEqual(['Hill Top Rabbitry', 'Jane Hill', '12 Oak Lane']);
    expect(doc.animals.map((a) => [a.pos, a.prefix, a.name, a.sex, a.id])).toEqual([
      ['', "Hill Top's", 'Bella', 'F', 'HT12'],
      ['S', "Oak's", 'Duke', 'M', 'D9'],
      ['D', '', 'Dot', 'F', 'T4'],
      ['SS', '', 'Old Sam', 'M', 'S1'],
      ['SD', '', '', 'F', 'E77'],
      ['DD', '', 'Daisy', 'F', ''],
    ]);
    expect(doc.animals[0]).toMatchObject({ dob: '2025-03-07', breed: 'Holland Lop', color: 'Broken Black', weight: '3 lbs 4 oz', reg: '' });
    expect(doc.animals[1]).toMatchObject({ gc: 'GC55', legs: 'Full Legs', dob: null });
  });

  test('a value too far right of its label is not taken', () => {
    const items = papersItems(BELLA_PAPERS).map((item) => (item.s === 'Holland Lop' ? { ...item, x: item.x + 40 } : item));
    expect(readPapersLayout(items)!.animals.slice(0, 2).map((a) => a.breed)).toEqual(['', '']);
  });
});

describe('matching against the farm', () => {
  const farm = () => stateOf(
    add('b', { name: 'Bella', tag: 'HT12', sex: 'F', dam: 'someone' }),
    add('d1', { name: 'Duke', sex: 'M' }),
    add('d2', { name: "Oak's Duke", sex: 'U', status: 'reference' }),
    add('gone', { name: 'Dot', sex: 'F' }),
    ev('unit.remove', { uid: 'gone' }, 'pc', AT),
    add('dotGoat', { name: 'Dot', sex: 'F', species: 'goat' }),
    add('dotMale', { name: 'Dot', sex: 'M' }),
    add('sam', { name: 'Sammy', tag: 'S1', sex: 'M' }),
    add('someone', { name: 'Mabel', sex: 'F', status: 'reference' }),
  );
  const doc = (): PedigreeImport => readPapersLayout(papersItems(BELLA_PAPERS))!;

  test('by tag, by name and by prefix with name, of the species and a sex that fits, never a removed record', () => {
    const rows = matchPedigree(farm(), doc(), 'rabbit');
    expect(rows.map((row) => [row.a.pos, row.match, row.candidates, row.ours, row.note])).toEqual([
      ['', 'b', ['b'], true, ''],
      ['S', null, ['d1', 'd2'], false, '2 animals in Barnlow could be this one - pick it.'],
      ['D', null, [], false, ''],
      ['SS', 'sam', ['sam'], false, ''],
      ['SD', null, [], false, ''],
      ['DD', null, [], false, ''],
    ]);
  });

  test('the species is guessed from a record on the papers, else the most kept, else rabbit', () => {
    expect(guessImportSpecies(farm(), doc())).toBe('rabbit');
    expect(guessImportSpecies(stateOf(add('g', { name: 'dot', species: 'goat' })), doc())).toBe('goat');
    expect(guessImportSpecies(stateOf(add('g', { name: 'Nan', species: 'sheep' }), add('h', { name: 'Ann', species: 'sheep' }), add('i', { name: 'Kid', species: 'goat' })), doc())).toBe('sheep');
    expect(guessImportSpecies(stateOf(), doc())).toBe('rabbit');
  });

  test('a parent the farm already has is kept and told; missing links are filled; the known are not added again', () => {
    const state = farm();
    const rows = matchPedigree(state, doc(), 'rabbit');
    rows[1]!.match = 'd1';
    const changes = applyPedigree(state, rows, 'rabbit', ids(), ['Holland Lop']);
    expect(changes.kept).toEqual(["Hill Top's Bella: Barnlow already has Mabel as the dam - kept."]);
    expect(changes.events.map((e) => [e.kind, e.data.uid ?? e.data.name, e.data.fields])).toEqual([
      ['breed.custom', 'Netherland Dwarf', undefined],
      ['unit.add', 'new1', undefined],
      ['unit.add', 'new2', undefined],
      ['unit.add', 'new3', undefined],
      ['unit.edit', 'b', { sire: 'd1' }],
      ['unit.edit', 'd1', { sire: 'sam', dam: 'new2' }],
      ['unit.edit', 'new1', { dam: 'new3' }],
    ]);
    expect([changes.added, changes.linked]).toEqual([3, 4]);
  });

  test('an ancestor known only by an ear number is added with it as name and tag; an outside animal keeps no date it came', () => {
    const a = { ...readPapersLayout(papersItems(BELLA_PAPERS))!.animals[4]!, acq: '2024-01-01' };
    const self = { ...a, pos: '', gen: 0, id: 'B1', name: 'Bella', acq: '2024-02-02', weight: '' };
    const rows: MatchRow[] = [
      { a: self, match: null, ours: true, candidates: [], note: '' },
      { a, match: null, ours: false, candidates: [], note: '' },
    ];
    const [ours, outside] = applyPedigree(stateOf(), rows, 'rabbit', ids(), []).events;
    expect(ours!.data).toMatchObject({ status: 'active', name: 'Bella', tag: 'B1', acquired: '2024-02-02' });
    expect(ours!.data).not.toHaveProperty('papersWt');
    expect(outside!.data).toMatchObject({ status: 'reference', name: 'E77', tag: 'E77', acquired: null, sex: 'F' });
  });

  test('the same papers imported twice add nothing the second time', () => {
    const state = stateOf();
    const first = pedigreeChanges(state, doc(), matchPedigree(state, doc(), 'rabbit'), 'rabbit', 'Holland Lop', ids());
    expect(first.added).toBe(6);
    afterImport(state, first.events);
    const again = matchPedigree(state, doc(), 'rabbit');
    expect(again.every((row) => row.match !== null)).toBe(true);
    expect(pedigreeChanges(state, doc(), again, 'rabbit', 'Holland Lop', ids()).events).toEqual([]);
    expect(animalAfterImport(state, matchPedigree(stateOf(), doc(), 'rabbit'), 'rabbit')).toBe('new1');
  });

  test('the typed breed goes on the animals added whose breed is blank or the usual one', () => {
    const rows = matchPedigree(farm(), doc(), 'rabbit');
    // Bella and Old Sam are matched, so theirs stay as they were; Dot's own breed stays.
    expect(withTypedBreed(doc(), rows, ' Mini Lop ').map((row) => row.a.breed)).toEqual([
      'Holland Lop', 'Mini Lop', 'Netherland Dwarf', '', 'Mini Lop', 'Mini Lop',
    ]);
  });
});

describe('papers from a PDF', () => {
  const strip = (doc: PedigreeImport | null) => doc;

  test('papers written as a PDF read back as the same animals', async () => {
    const items = papersItems(BELLA_PAPERS, ["Hill Top's Rabbitry", 'Jane Hill', 'Springfield']);
    const read = await pdfFirstPageText(papersPdf(items));
    expect(read.map((item) => item.s)).toEqual(items.filter((item) => item.s !== '').map((item) => item.s));
    const written = items.filter((item) => item.s !== '');
    for (const [i, item] of read.entries()) {
      expect(item.x).toBeCloseTo(written[i]!.x, 1);
      expect(item.y).toBeCloseTo(written[i]!.y, 1);
    }
    const doc = strip(readPapersLayout(read))!;
    expect(doc).toEqual(readPapersLayout(items));
    expect(doc.issuer).toEqual(["Hill Top's Rabbitry", 'Jane Hill', 'Springfield']);
    expect(doc.animals).toHaveLength(6);
  });

  test('a PDF that is not papers reads as nothing', async () => {
    const letter = new PdfDoc(false).text(40, 40, 'Dear Jane, ID: see below', 12).bytes();
    expect(readPapersLayout(await pdfFirstPageText(letter))).toBeNull();
  });

  test.each([
    ['bytes that are no PDF', new TextEncoder().encode('hello, not a pdf'), NOT_A_PDF],
    ['a file past 32 MB', new Uint8Array(32 * 1024 * 1024 + 1), PDF_TOO_LARGE],
  ])('%s fail with the text to show', async (_name, bytes, message) => {
    await expect(pdfFirstPageText(bytes)).rejects.toThrow(message);
  });

  test('a PDF cut short fails with a message', async () => {
    const whole = papersPdf(papersItems(BELLA_PAPERS));
    await expect(pdfFirstPageText(whole.slice(0, 200))).rejects.toThrow(/./);
  });
});

describe('the check dialog\'s markup', () => {
  test.each(HOSTILE.map((text) => [text.slice(0, 30), text]))('hostile text shows as text: %j', (_name, text) => {
    const doc: PedigreeImport = {
      source: 'Everbreed',
      issuer: [text, 'x', text],
      animals: [{ ...readPapersLayout(papersItems(BELLA_PAPERS))!.animals[0]!, name: text, id: text, prefix: text }],
    };
    const farm = stateOf(add('h', { name: text, tag: 'HT12', sex: 'F' }));
    const rows = matchPedigree(farm, doc, 'rabbit');
    const html = pedigreeDialogHtml(farm, {
      doc, problems: [text], species: 'rabbit', speciesChoices: ['rabbit', 'goat'], breed: text, breeds: [text], rows,
    });
    expect(html).not.toMatch(/<(script|img|svg)/i);
    expect(html).toContain(esc(text));
    expect(html).toContain(`<option value="h" selected>✓ In Barnlow: ${esc(text)} (HT12)</option>`);
  });

  test('the lines of the dialog', () => {
    const doc = readPapersLayout(papersItems(BELLA_PAPERS, ['Hill Top Rabbitry', 'Jane Hill', 'Springfield']))!;
    const farm = stateOf(add('d1', { name: 'Duke', sex: 'M' }), add('d2', { name: 'Duke', sex: 'M', status: 'reference' }));
    const html = pedigreeDialogHtml(farm, {
      doc, problems: [], species: 'rabbit', speciesChoices: ['rabbit'], breed: 'Holland Lop', breeds: [], rows: matchPedigree(farm, doc, 'rabbit'),
    });
    expect(html).toContain('<p>6 animals on this Everbreed pedigree (papers from <b>Hill Top Rabbitry</b>, Springfield). Animals already in Barnlow');
    expect(html).toContain('<td>Sire ♂</td><td><b>Oak&#39;s Duke</b><div class="bad">2 animals in Barnlow could be this one - pick it.</div></td>');
    expect(html).toContain('<option value="d2">✓ In Barnlow: Duke (outside)</option><option value="+outside" selected>+ Add as an outside animal</option>');
    expect(html).toContain('<td>03/07/2025</td><td><select class="piPick" data-i="0" aria-label="In Barnlow: The animal"><option value="+outside">+ Add as an outside animal</option><option value="+ours" selected>');
  });
});
