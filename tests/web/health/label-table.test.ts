import { describe, expect, test } from 'vitest';
import { LABEL_PRODUCTS, MEDICATIONS, LABEL_NOTE } from '../../../web/health/labels';

// The table's make-up, counted from the rows themselves.
const rows = LABEL_PRODUCTS;
const rowNumbers = (pick: (row: (typeof rows)[number]) => unknown) => rows.flatMap((row, i) => (pick(row) ? [i + 1] : []));
const tally = (values: readonly string[]) => Object.fromEntries([...new Set(values)].map((v) => [v, values.filter((x) => x === v).length]));

describe('the label table', () => {
  test('94 rows of 71 names and 23 routes, one table with its note', () => {
    expect(rows).toHaveLength(94);
    expect(new Set(rows.map((r) => r.name)).size).toBe(71);
    expect(new Set(rows.map((r) => r.route)).size).toBe(23);
    expect(MEDICATIONS).toEqual({ note: LABEL_NOTE, products: LABEL_PRODUCTS });
  });

  test('rows per species; row 59 has none', () => {
    expect(tally(rows.flatMap((r) => r.species))).toEqual({
      cattle: 42, swine: 22, sheep: 11, poultry: 8, equine: 7, bee: 6, goat: 5, bison: 1, rabbit: 1,
    });
    expect(rowNumbers((r) => r.species.length === 0)).toEqual([59]);
  });

  test('OTC, Rx and VFD; label and verify rows with their checked dates', () => {
    expect(tally(rows.map((r) => r.rx))).toEqual({ OTC: 49, Rx: 44, VFD: 1 });
    expect(tally(rows.map((r) => `${r.status} ${r.checked}`))).toEqual({ 'label 2026-11-10': 85, 'verify_label 2026-10-24': 9 });
  });

  test('notes, withdrawal remarks, hive rules and flags sit on their rows', () => {
    expect(rowNumbers((r) => r.note !== '')).toHaveLength(51);
    expect(rowNumbers((r) => r.wd_note !== undefined)).toHaveLength(21);
    expect(rowNumbers((r) => r.honey)).toEqual(rowNumbers((r) => r.species.includes('bee')));
    expect(rowNumbers((r) => r.honey)).toHaveLength(6);
    expect(rowNumbers((r) => r.no_food)).toEqual([63]);
    expect(rowNumbers((r) => r.no_lay)).toEqual([83]);
  });

  test('no row names a label file, date or address this copy does not keep', () => {
    expect(rowNumbers((r) => r.label_file !== undefined || r.label_date !== undefined || r.source !== undefined)).toEqual([]);
  });

  test('the table cannot be changed while the program runs', () => {
    expect(Object.isFrozen(rows)).toBe(true);
    expect(Object.isFrozen(rows[83]!.honey)).toBe(true);
    expect(Object.isFrozen(rows[32]!.species)).toBe(true);
  });
});
