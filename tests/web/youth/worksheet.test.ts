import { describe, expect, test } from 'vitest';
import { bookData } from '../../../web/youth';
import { bookDollars } from '../../../web/youth/book-format';
import { worksheetRtf, worksheetTitle, worksheetTxt, rtfText } from '../../../web/youth/worksheet/worksheet-files';
import { boxRows, editsAfterSave, shownParts, worksheetEdits, worksheetNotes } from '../../../web/youth/worksheet/worksheet-model';
import { worksheetSections } from '../../../web/youth/worksheet/worksheet-sections';
import { WORKSHEET_TIPS } from '../../../web/youth/worksheet/worksheet-tips';
import { activity, buy, feed, money, pc, person, ration, stateOf, unit } from './support';

const TODAY = '2026-09-15';

function sections(...events: Parameters<typeof stateOf>) {
  const state = stateOf(...events);
  const data = bookData(state, 'kid', '2026-01-01', '2026-12-31', ['g'].filter((u) => state.units.has(u)), TODAY)!;
  return worksheetSections(state, data, worksheetNotes(state, 'kid', TODAY), TODAY);
}
const part = (list: ReturnType<typeof sections>, id: string) => list.find((p) => p.id === id)!;

describe('money as the worksheet writes it', () => {
  test.each([[0, '$0.00'], [12.5, '$12.50'], [-50, '-$50.00'], [1234.567, '$1234.57'], [-2.5, '-$2.50']])('%s is %s', (amount, text) => {
    expect(bookDollars(amount)).toBe(text);
  });
});

describe('the worksheet parts', () => {
  test('thirty parts; with no records every part reads N/A and the money lines still all carry a number', () => {
    const list = sections(person('kid'));
    expect(list).toHaveLength(30);
    for (const id of ['goals', 'animals', 'log', 'feed', 'health', 'growth', 'breeding', 'awards', 'story', 'photos']) expect(part(list, id).text).toBe('N/A');
    const expenses = part(list, 'expenses').text.split('\n');
    expect(expenses).toHaveLength(12);
    expect(expenses.slice(0, 11).every((l) => l.endsWith(': $0.00'))).toBe(true);
    expect(expenses[0]).toBe('Animal purchase: $0.00');
    expect(expenses[11]).toBe('TOTAL: $0.00');
    expect(part(list, 'income').text.split('\n')).toHaveLength(7);
    expect(part(list, 'summary').text).toContain('Profit per hour: N/A');
  });

  test('a loss of 50 dollars over 20 project hours: -$50.00 and -$2.50 an hour', () => {
    const list = sections(person('kid'), money('m1', { pid: 'kid', date: '2026-03-01', category: 'entry fees', amount: 50 }),
      activity('a1', 'kid', { hours: 20 }));
    expect(part(list, 'summary').text.split('\n')).toEqual([
      'Total income: $0.00', 'Total expenses: $50.00', 'Profit or loss: -$50.00', 'Project hours: 20', 'Profit per hour: -$2.50',
    ]);
  });

  test('a ration estimate goes into the feed line with its note; a typed feed expense stops it', () => {
    const base = [person('kid'), unit('g', { owner: 'kid' }), feed('f1'), buy('f1', '2026-01-01', 1, 100, 25), ration('r', 'f1', ['g'], 1, '2026-09-01')] as const;
    expect(part(sections(...base), 'expenses').text).toContain('Feed: $3.75 (Includes feed from rations, estimated)');
    const typed = part(sections(...base, money('m', { pid: 'kid', date: '2026-02-01', category: 'feed', amount: 4 })), 'expenses').text;
    expect(typed).toContain('Feed: $4.00');
    expect(typed).not.toContain('Includes');
  });

  test('activity lines carry date, hours, text (else the label), group and animal; hints count lessons and service', () => {
    const list = sections(person('kid'), unit('g', { owner: 'kid', name: 'Pepper', species: 'goat' }),
      activity('a1', 'kid', { date: '2026-04-18', hours: 3, category: 'service', text: 'Food bank', group: 'Pantry' }),
      activity('a2', 'kid', { date: '2026-05-02', category: 'lesson', text: '', uid: 'g' }));
    expect(part(list, 'service').text).toBe('Apr 18, 2026 - 3 hr - Food bank (For Pantry)');
    expect(part(list, 'service').hint).toBe('3 hours.');
    expect(part(list, 'lessons').text).toBe('May 2, 2026 - 1 hr - Animal science lesson [Pepper]');
    expect(part(list, 'lessons').hint).toBe('1 logged - Quality Assurance lesson still needed.');
  });

  test('years in the program are counted in calendar years from the first year, as the record book counts them', () => {
    const list = sections(person('kid', { startYear: 2023 }));
    expect(part(list, 'member').text).toContain('Years in the program: 4');
    expect(part(sections(person('kid')), 'member').text).toContain('Years in the program: N/A');
  });
});

describe('which parts show, and which edits are kept', () => {
  const list = sections(person('kid'));
  test.each([
    ['FFA only', false, true, 21],
    ['4-H only', true, false, 26],
    ['both', true, true, 30],
  ])('%s', (_name, h4, ffa, n) => {
    const shown = shownParts(list, { h4, ffa });
    expect(shown).toHaveLength(n);
    if (!h4) expect(shown.some((p) => p.prog === '4-H')).toBe(false);
    if (!ffa) expect(shown.some((p) => p.prog === 'FFA')).toBe(false);
  });

  test('a text unlike the records is kept, one equal to them dropped, the other programme\'s edits stay', () => {
    const onPage = shownParts(list, { h4: true, ffa: false });
    const goals = part(list, 'goals');
    const stored = { goals: 'old', sae: 'FFA edit', story: 'My words' };
    expect(editsAfterSave(stored, onPage, { goals: goals.text, story: 'New words', member: 'Me' })).toEqual({ sae: 'FFA edit', story: 'New words', member: 'Me' });
  });

  test('stored edits are read per period start, texts only', () => {
    const state = stateOf(person('kid'), pc('notes.set', { pid: 'kid', year: 'ws-2026-01-01', extra: { goals: 'Mine', bad: { x: 1 } } }));
    expect(worksheetEdits(state, 'kid', '2026-01-01')).toEqual({ goals: 'Mine' });
    expect(worksheetEdits(state, 'kid', '2025-09-01')).toEqual({});
  });

  test.each([['', 3], ['a\nb\nc\nd', 5], [Array(30).fill('x').join('\n'), 14]])('a box of %j is %i rows', (text, rows) => {
    expect(boxRows(text)).toBe(rows);
  });
});

describe('the worksheet files', () => {
  test.each([
    ['é', '\\u233?'],
    ['€', '\\u8364?'],
    ['🐐', '\\u-10179?\\u-9200?'],
    ['a\\b{c}', 'a\\\\b\\{c\\}'],
    ['one\r\ntwo\nthree', 'one\\line two\\line three'],
  ])('%j is written %j', (text, rtf) => {
    expect(rtfText(text)).toBe(rtf);
  });

  test('the RTF document: its header, the title, the tips and each part', () => {
    const rtf = worksheetRtf('Ann - 4-H record worksheet 2026-01-01 to 2026-12-31', [{ title: 'Goals', text: '' }]);
    const lines = rtf.split('\r\n');
    expect(lines[0]).toBe('{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs22');
    expect(lines[1]).toBe('{\\pard\\sa200\\fs32\\b Ann - 4-H record worksheet 2026-01-01 to 2026-12-31\\b0\\par}');
    expect(lines[2]).toBe('{\\pard\\sa120\\fs22\\b Before you copy:\\b0\\par}');
    expect(lines[3]).toBe(`{\\pard\\li360\\sa60\\fs20 \\bullet  ${WORKSHEET_TIPS[0]}\\par}`);
    expect(lines.slice(-3)).toEqual(['{\\pard\\sb240\\sa80\\fs24\\b Goals\\b0\\par}', '{\\pard\\sa120\\fs22 N/A\\par}', '}']);
  });

  test('the text file: CR LF lines, the parts\' titles in upper case', () => {
    const txt = worksheetTxt('T', [{ title: 'My story', text: 'One\nTwo' }]);
    expect(txt.split('\r\n').slice(0, 3)).toEqual(['T', '', 'BEFORE YOU COPY:']);
    expect(txt.endsWith('MY STORY\r\nOne\r\nTwo\r\n\r\n')).toBe(true);
    expect(txt.replace(/\r\n/g, '')).not.toContain('\n');
  });

  test.each([[true, false, 'Ann - 4-H record worksheet'], [false, true, 'Ann - FFA record worksheet'], [true, true, 'Ann - 4-H + FFA record worksheet']])(
    'the title with 4-H %s and FFA %s', (h4, ffa, start) => {
      expect(worksheetTitle('Ann', h4, ffa, '2026-01-01', '2026-12-31')).toBe(`${start} 2026-01-01 to 2026-12-31`);
    });
});
