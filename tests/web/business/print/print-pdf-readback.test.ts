import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pedigreePdf } from '../../../../web/animals/pedigree-print/pedigree-pdf';
import { DEFAULT_BOX_FIELDS } from '../../../../web/animals/pedigree-card/box-fields';
import { pedigreeSlots } from '../../../../web/animals/pedigree/slots';
import type { PrintDoc } from '../../../../web/business/print/print-doc';
import { PRINT_SECTIONS } from '../../../../web/business/print/print-doc';
import { printJob } from '../../../../web/business/print/print-docs';
import { defaultPrintOptions } from '../../../../web/business/print/print-options';
import { printFarm, recordsHtml } from '../../../../web/business/print/records-html';
import { recordsPdf } from '../../../../web/business/print/records-pdf';
import { LONG_WORD, PIP, printState, QUEEN, TODAY } from './print-farm';
import { MISSING, PEDIGREE_ROOT, pedigreeState } from './pedigree-farm';

// Every printed document read back by qpdf and poppler, and set beside its printable page.
const JPEG = new Uint8Array(readFileSync(join(import.meta.dirname, '../../../fixtures/barn-48x32.jpg')));
const state = printState();
const farm = printFarm(state.farm);
const options = { ...defaultPrintOptions(TODAY), archived: true };

interface Written { docs: PrintDoc[]; landscape: boolean; title: string }
const jobs: Record<string, Written> = {};
let dir: string;
const run = (cmd: string, ...args: string[]): string => execFileSync(cmd, args, { cwd: dir, encoding: 'utf8', maxBuffer: 64 << 20 });

function write(name: string, docs: PrintDoc[], landscape: boolean): void {
  jobs[name] = { docs, landscape, title: docs.length === 1 ? docs[0]!.title : farm.name };
  writeFileSync(join(dir, `${name}.pdf`), recordsPdf(docs, JPEG, landscape, farm, TODAY));
}

beforeAll(() => {
  dir = mkdtempSync(join(tmpdir(), 'barnlow-print-'));
  for (const layout of ['list', 'full', 'log'] as const) {
    const job = printJob(state, { ...options, layout }, TODAY, null);
    write(layout, job.docs, job.landscape);
  }
  const one = printJob(state, options, TODAY, state.units.get('g1')!);
  write('one', one.docs, one.landscape);
  const many = Array.from({ length: 70 }, (_, i) => [`Goat ${i + 1}`, '', 'Female', '', '', '', '', '', '']);
  write('long', [{ title: 'Long list', sub: [], sections: [{ id: 'goat', title: 'Goats (70)', table: { cols: ['Name', 'Tag', 'Sex', 'Breed', 'Age', 'Location', 'Last weight', 'Last treatment', 'Holds'], widths: [14, 8, 7, 13, 8, 12, 11, 16, 11], rows: many }, empty: '' }] }], true);
  const ped = pedigreeState();
  writeFileSync(join(dir, 'pedigree.pdf'), pedigreePdf({
    state: ped, unit: ped.units.get(PEDIGREE_ROOT)!, gens: 5, showInbreeding: true, extraPages: true, fields: DEFAULT_BOX_FIELDS, logo: JPEG, today: TODAY,
  }));
});
// BARNLOW_SAMPLE_DIR keeps the printed samples.
afterAll(() => {
  const keep = process.env.BARNLOW_SAMPLE_DIR;
  if (keep) for (const name of NAMES) copyFileSync(join(dir, `${name}.pdf`), join(keep, `${name}.pdf`));
  rmSync(dir, { recursive: true, force: true });
});

const NAMES = ['list', 'full', 'log', 'one', 'long', 'pedigree'];

function info(name: string): Record<string, string> {
  return Object.fromEntries(run('pdfinfo', `${name}.pdf`).split('\n').map((l) => [l.slice(0, l.indexOf(':')), l.slice(l.indexOf(':') + 1).trim()]));
}

describe('every printed PDF reads back', () => {
  test.each(NAMES)('qpdf finds %s.pdf clean', (name) => {
    expect(run('qpdf', '--check', `${name}.pdf`)).toContain('No syntax or stream encoding errors found');
  });

  test.each<[string, string, string]>([
    ['list', 'All animals - summary', '792 x 612'],
    ['full', 'Hill & Dale <Farm>', '612 x 792'],
    ['log', 'Treatment log - All animals', '792 x 612'],
    ['one', `${QUEEN} (G<1>&)`, '612 x 792'],
    ['pedigree', 'Pedigree - Zoë “Belle” <Queen> & Co', '792 x 612'],
  ])('pdfinfo reads %s.pdf: its title %j, its pages and size', (name, title, size) => {
    const read = info(name);
    expect(read.Title).toBe(title);
    expect(read['Page size']).toContain(size);
    expect(Number(read.Pages)).toBeGreaterThanOrEqual(1);
  });

  test.each(NAMES)('no word of %s.pdf leaves the page box, nor the margins', (name) => {
    const bbox = run('pdftotext', '-bbox', `${name}.pdf`, '-');
    const pages = [...bbox.matchAll(/<page width="([\d.]+)" height="([\d.]+)">([\s\S]*?)<\/page>/g)];
    expect(pages.length).toBe(Number(info(name).Pages));
    const margin = name === 'pedigree' ? 29.5 : 35.5;
    for (const [, w, h, body] of pages) {
      const words = [...body!.matchAll(/<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)<\/word>/g)];
      expect(words.length).toBeGreaterThan(0);
      for (const [, x0, y0, x1, y1, text] of words) {
        expect([Number(x0) >= margin, Number(x1) <= Number(w) - margin, Number(y0) >= 0, Number(y1) <= Number(h)], `${text} at ${x0}-${x1}`).toEqual([true, true, true, true]);
      }
    }
  });
});

describe('what the printed records show', () => {
  const text = (name: string): string => run('pdftotext', '-layout', `${name}.pdf`, '-');

  test('the headings of each layout and the animals\' names, accents, quotes, "<", "&" and the long word included', () => {
    const list = text('list');
    // Narrow columns wrap a long name onto a second line.
    for (const heading of ['All animals - summary', 'Goats (7)', 'Sheep (1)', 'Last treatment', 'Holds', 'Zoë “Belle” <Queen> &', PIP, 'Élodie', 'Kid & <Co>']) expect(list).toContain(heading);
    const full = text('full');
    for (const s of PRINT_SECTIONS) expect(full).toContain(s.title);
    for (const name of [QUEEN, PIP, 'Élodie', LONG_WORD, 'Old Nan', 'Sold 04/01/2026']) expect(full).toContain(name);
    const log = text('log');
    for (const heading of ['Treatment log - All animals', 'Treatments', 'Animal(s)', 'Clear on', 'meat 03/11/2026', 'Wormer “X”']) expect(log).toContain(heading);
    expect(text('one')).toContain('From Hill & Dale <Farm>\'s Barnlow records · printed 05/20/2026 · page 1');
  });

  test('a table that runs over a page carries its header row again, every page has its footer and number', () => {
    const pages = text('long').split('\f').filter((p) => p.trim() !== '');
    expect(pages.length).toBeGreaterThan(1);
    pages.forEach((page, i) => {
      expect(page).toMatch(/Name\s+Tag\s+Sex\s+Breed/);
      expect(page).toContain(`printed 05/20/2026 · page ${i + 1}`);
    });
    expect(text('long')).toContain('Goat 70');
  });

  test.each(['list', 'log', 'one', 'full'])('the printable page and the PDF of %s hold the same rows', (name) => {
    const { docs } = jobs[name]!;
    const html = docs.map((d, i) => recordsHtml(d, null, i > 0, farm, TODAY)).join('');
    const unescape = (s: string) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, '&');
    const htmlRows = [...html.matchAll(/<tr>((?:<td>[\s\S]*?<\/td>)+)<\/tr>/g)]
      .map((m) => [...m[1]!.matchAll(/<td>([\s\S]*?)<\/td>/g)].map((c) => unescape(c[1]!)));
    const docRows = docs.flatMap((d) => d.sections.flatMap((s) => s.table?.rows ?? []));
    expect(htmlRows).toEqual(docRows);
    // The PDF draws one grey rule under each row, and every word of every cell.
    const pdf = readFileSync(join(dir, `${name}.pdf`), 'latin1');
    expect(pdf.split('0.3 w [] 0 d 0.7 0.7 0.7 RG').length - 1).toBe(htmlRows.length);
    const pdfWords = run('pdftotext', '-raw', `${name}.pdf`, '-').split(/\s+/);
    const counts = new Map<string, number>();
    for (const w of pdfWords) counts.set(w, (counts.get(w) ?? 0) + 1);
    for (const word of htmlRows.flat().join(' ').split(/\s+/).filter((w) => w !== '' && w !== LONG_WORD)) {
      expect(counts.get(word) ?? 0, word).toBeGreaterThan(0);
      counts.set(word, counts.get(word)! - 1);
    }
  });
});

describe('the printed pedigree', () => {
  test('five generations: headings, names, empty dashed boxes where an ancestor is missing, extra pages numbered', () => {
    const ped = pedigreeState();
    const expectedEmpty = pedigreeSlots(ped, PEDIGREE_ROOT, 5).filter((s) => !s.u && s.childUid !== null).length;
    expect(expectedEmpty).toBe(MISSING.length);
    const pdf = readFileSync(join(dir, 'pedigree.pdf'), 'latin1');
    const firstPage = /<< \/Length \d+ >>\nstream\n([\s\S]*?)\nendstream/.exec(pdf)![1]!;
    expect(firstPage.split('[2 2] 0 d').length - 1).toBe(expectedEmpty);
    const read = run('pdftotext', '-layout', 'pedigree.pdf', '-');
    for (const t of ['Parents', 'Grandparents', 'Great-grandparents', '2× Great-grandparents', '3× Great-grandparents',
      'Hill Top Rabbitry', 'Hill & Dale', 'Box 1', 'Dale, VT', 'Ear / ID: T-0', 'Breeder: Hill & Dale', 'Inbreeding: 0.0%', '6 generations known',
      'Signed: ______', 'Continued: Zoë “Belle” <Queen> & Co\'s pedigree', "Hill Top's Zoë", 'Rabbit SS']) {
      expect(read, t).toContain(t);
    }
    const pages = Number(info('pedigree').Pages);
    expect(pages).toBeGreaterThan(1);
    expect(read).toContain(`printed 05/20/2026 · Page 1 of ${pages}`);
    expect(read).toContain(`Page ${pages} of ${pages}`);
  });
});
