import { describe, expect, test } from 'vitest';
import { activityLabel, bookDivision, bookYear, FFA_DEGREES, minProjectDays, RECORD_BOOKS, recordBook } from '../../../web/youth';
import { bookCategory } from '../../../web/business/money/book-categories';
import { calendarSpan } from '../../../web/core/calendar-span';

const book = (id: string) => recordBook(id)!;

describe('record-book layouts', () => {
  test('nine layouts in list order, with their section counts and limits', () => {
    expect(RECORD_BOOKS.map((t) => [t.id, t.sections.length, t.maxAnimals ?? null])).toEqual([
      ['4h', 16, null], ['ffa', 15, null], ['tx', 9, null], ['oh', 13, null], ['in', 7, 6], ['ca', 9, null], ['ga', 8, 4],
      ['ok', 8, null], ['id', 18, null],
    ]);
    expect(book('tx')).toMatchObject({ leadLevels: ['Cl', 'Co', 'D', 'S', 'N', 'I'], serviceCodes: ['Y', 'P', 'M'] });
    expect(book('ca').storyHint).toEqual({ Junior: '250-500 words', Intermediate: '500-1,000 words', Senior: '1,000-2,000 words' });
    expect(FFA_DEGREES.map((d) => d.name)).toEqual(['Chapter', 'State', 'American']);
  });

  test.each([
    ['project', 'Project / SAE work'], ['service_out', 'Community service (Not 4-H)'], ['made-up', 'made-up'],
  ])('activity label of %s', (code, label) => expect(activityLabel(code)).toBe(label));

  test.each([
    ['boarding', 'income', 'other'], ['eggs', 'income', 'sale of products (eggs, milk, fiber...)'], ['fuel', 'expense', 'transport'],
    ['unknown', 'expense', 'other'], ['constructor', 'income', 'other'],
  ])('book category of %s (%s)', (cat, kind, expected) => expect(bookCategory(cat, kind)).toBe(expected));
});

describe('record years', () => {
  test.each([
    ['tx', '2026-08-31', '2025-09-01', '2026-08-31', '2025-2026'],
    ['tx', '2026-09-01', '2026-09-01', '2027-08-31', '2026-2027'],
    ['4h', '2026-01-01', '2026-01-01', '2026-12-31', '2026'],
    ['4h', '2026-12-31', '2026-01-01', '2026-12-31', '2026'],
    ['ga', '2026-01-15', '2025-02-01', '2026-01-31', '2025-2026'],
    ['ga', '2024-02-01', '2024-02-01', '2025-01-31', '2024-2025'],
    ['id', '2025-10-01', '2025-10-01', '2026-09-30', '2025-2026'],
  ])('%s on %s runs %s to %s (%s)', (id, date, from, to, label) => {
    expect(bookYear(book(id), date)).toEqual({ from, to, label });
  });
});

describe('divisions', () => {
  test.each([
    ['ok', 0, 'Cloverbud'], ['4h', 2, ''], ['4h', 12, 'Senior'], ['4h', 13, ''], ['ffa', 9, 'Greenhand'], ['ffa', 10, 'Chapter'],
    ['ffa', 11, 'State'], ['ffa', 12, 'State'], ['4h', '10', 'Senior'], ['4h', null, ''],
  ])('%s with grade %j: %j', (id, grade, name) => {
    expect(bookDivision(book(id), { grade, birth: null }, '2026-03-01')).toBe(name);
  });

  test.each([
    // Idaho takes the age on January 1 after the record year starts.
    ['id', '2015-06-01', '2025-10-01', 'Junior'],
    ['id', '2021-01-02', '2025-10-01', ''],
    ['id', '2021-01-01', '2025-10-01', 'Cloverbud'],
    // A birthday on January 1 is a whole year on that day.
    ['oh', '2012-01-01', '2026-03-01', 'Senior'],
    ['oh', '2012-01-02', '2026-03-01', 'Intermediate'],
    ['oh', null, '2026-03-01', ''],
  ])('%s, born %s, on %s: %j', (id, birth, date, name) => {
    expect(bookDivision(book(id), { grade: null, birth }, date)).toBe(name);
  });

  test.each([
    ['2013-01-01', '2026-01-01', 13, 0], ['2025-03-10', '2026-03-10', 1, 0], ['2025-03-10', '2026-03-09', 0, 11],
    ['2024-03-10', '2026-09-20', 2, 6], ['2026-01-31', '2026-02-28', 0, 1], ['2026-05-01', '2026-04-01', 0, 0],
  ])('calendar span %s to %s: %d yr %d mo', (from, to, years, months) => {
    expect(calendarSpan(from, to)).toEqual({ years, months });
  });
});

describe('minimum project days', () => {
  test.each([
    ['cattle', 'meat', { days: 150, note: 'brand inspection; feeding period 130+ days' }],
    ['goat', 'MEAT', { days: 70, note: 'feeding period 60+ days' }],
    ['poultry', 'Meat', { days: 56, note: 'broilers: 8 weeks, at least 5 birds' }],
    ['swine', 'meat', null],
    ['swine', 'show', { days: 90, note: 'breeding animals' }],
    ['rabbit', '', { days: 90, note: 'breeding animals' }],
  ])('%s of purpose %j', (species, purpose, expected) => expect(minProjectDays(species, purpose)).toEqual(expected));
});
