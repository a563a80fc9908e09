import { afterEach, expect, test } from 'vitest';
import { CSV_TITLE, pedigreeCsvFile, wireCsvButton } from '../../../../web/animals/pedigree-print/pedigree-csv';
import { pedigreePageHtml } from '../../../../web/animals/pedigree-print/pedigree-sheet';
import { base64ToBytes } from '../../../../web/documents/pdf/base64';
import type { PdfHandOff } from '../../../../web/documents/pdf/pdf-output';
import { PEDIGREE_ROOT, pedigreeState } from './pedigree-farm';

const state = pedigreeState(3);
const unit = state.units.get(PEDIGREE_ROOT)!;
const html = (share: boolean): string => pedigreePageHtml({
  state, unit, gens: 3, showInbreeding: true, extraPages: false, fields: [], extra: [], logo: null, today: '2026-05-20',
  share, fieldsOpen: false, message: '',
});

test.each([[false, 'save', 'Save spreadsheet (CSV)'], [true, 'share', 'Share spreadsheet (CSV)']])(
  'share mode %s: the spreadsheet button does %s and reads %j, its title naming the import', (share, kind, label) => {
    const escapedTitle = CSV_TITLE.replaceAll("'", '&#39;');
    expect(html(share)).toContain(`<button type="button" class="btn" data-csv="${kind}" title="${escapedTitle}">${label}</button>`);
  });

afterEach(() => {
  delete (globalThis as { BarnlowNative?: unknown }).BarnlowNative;
});

test('on a phone the spreadsheet goes to the share sheet as UTF-8 with its byte order mark and the mail words', () => {
  const calls: unknown[][] = [];
  Object.assign(globalThis, { BarnlowNative: { shareFile: (...args: unknown[]) => calls.push(args) } });
  let click: (() => void) | undefined;
  const button = { dataset: { csv: 'share' }, addEventListener: (_: string, fn: () => void) => { click = fn; } };
  const root = { querySelector: () => button } as unknown as ParentNode;
  const out: PdfHandOff = {
    base: 'Pedigree Zoë', today: '2026-05-20', subject: 'Pedigree - Zoë (Hill)', body: 'Attached is the pedigree for Zoë from Hill.',
    make: () => new Uint8Array(),
  };
  const said: string[] = [];
  const text = pedigreeCsvFile(state, PEDIGREE_ROOT, 3);
  wireCsvButton(root, out, () => text, (line) => said.push(line));
  click!();
  expect(calls).toHaveLength(1);
  const [name, base64, mime, subject, body] = calls[0]!;
  expect([name, mime, subject, body]).toEqual([
    'Pedigree Zoë.csv', 'text/csv', 'Pedigree - Zoë (Hill)', 'Attached is the pedigree spreadsheet for Zoë from Hill.']);
  const bytes = base64ToBytes(base64 as string);
  expect([...bytes.slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  expect(new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes)).toBe(text);
  expect(said).toEqual(['']);
});
