import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, test } from 'vitest';
import { moneySummary, periodMoney, taxCsv } from '../../../../web/business/money';
import { csvText } from '../../../../web/documents/csv/csv-text';
import { readFolderWithPython } from '../../documents/python-csv';
import { buy, feed, money, pc, stateOf, unit } from './support';

// Sums a column of a CSV file with Python's csv and Decimal, as a preparer's program would.
const DECIMAL_SUM = `
import csv, sys
from decimal import Decimal
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.DictReader(f))
inc = sum((Decimal(r['amount']) for r in rows if r['type'] == 'income'), Decimal(0))
exp = sum((Decimal(r['amount']) for r in rows if r['type'] == 'expense'), Decimal(0))
print(inc, exp, inc - exp)
`;

test("the money lines file read by Python's csv: header, oldest first, left-off lines, feed rows, totals to the cent", () => {
  const events = [
    pc('farm.set', { taxLines: { 'expense|vet / medicine': '-' } }), unit('g', { name: 'Nan, "the goat"' }),
    feed('f', { name: 'Sweet feed' }), buy('f', '2026-02-10', 3, 50, 41.995),
  ];
  for (let i = 0; i < 60; i++) {
    events.push(money(`m${i}`, {
      date: `2026-${String((i % 12) + 1).padStart(2, '0')}-${String((i % 27) + 1).padStart(2, '0')}`, kind: i % 3 ? 'expense' : 'income',
      category: i % 4 ? 'vet / medicine' : 'eggs', amount: [0.1, 0.2, 0.3, 1.005, 33.335, 1234567.891][i % 6], uid: i % 5 ? null : 'g',
      note: i % 7 ? `note ${i}` : 'comma, "quote"\nline',
    }));
  }
  const state = stateOf(...events);
  const rows = periodMoney(state, '2026-01-01', '2026-12-31');
  const folder = mkdtempSync(join(tmpdir(), 'money-csv-'));
  try {
    const file = join(folder, 'money-lines (Taxes).csv');
    writeFileSync(file, csvText(taxCsv(state, rows)));
    const read = readFolderWithPython(folder)[('money-lines (Taxes).csv')] as string[][];
    expect(read[0]).toEqual(['date', 'type', 'category', 'your_line', 'amount', 'species', 'animal_or_group', 'for', 'project', 'paid_by', 'quantity', 'unit', 'note', 'receipt_photo', 'source']);
    const dates = read.slice(1).map((r) => r[0]!);
    expect(dates).toEqual([...dates].sort());
    expect(read.length).toBe(62);
    expect(read.find((r) => r[2] === 'vet / medicine')![3]).toBe('(left off)');
    expect(read.find((r) => r[14] === 'Feed page')!.slice(0, 5)).toEqual(['2026-02-10', 'expense', 'feed', 'Line 16 - Feed', '42.00']);
    expect(read.some((r) => r[12] === 'comma, "quote"\nline' && r[6] === 'Nan, "the goat"')).toBe(true);
    const [income, expense, net] = execFileSync('python3', ['-c', DECIMAL_SUM, file], { encoding: 'utf8' }).trim().split(' ');
    const s = moneySummary(rows);
    expect([Number(income), Number(expense)]).toEqual([s.income, s.expense]);
    expect(net).toBe(s.net.toFixed(2));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
