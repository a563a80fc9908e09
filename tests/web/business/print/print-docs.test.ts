import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { animalRecord } from '../../../../web/business/print/animal-record';
import { herdSummary } from '../../../../web/business/print/herd-summary';
import { printJob, scopeText } from '../../../../web/business/print/print-docs';
import { defaultPrintOptions, PRINT_OPTIONS_KEY, printOptions, storePrintOptions } from '../../../../web/business/print/print-options';
import { printedAnimals } from '../../../../web/business/print/printed-animals';
import { printFarm, recordsHtml } from '../../../../web/business/print/records-html';
import { breakLongWords, pdfSafeText } from '../../../../web/business/print/records-pdf';
import { weightText } from '../../../../web/business/print/shown-values';
import { treatmentLog } from '../../../../web/business/print/treatment-log';
import { fileBase } from '../../../../web/documents/pdf/pdf-output';
import { textWidth } from '../../../../web/documents/pdf/measure';
import { HOSTILE } from '../../../support/hostile';
import { esc } from '../../../../web/core/kit/escape';
import { lazyTable } from '../../../../web/business/print/print-doc';
import { applyNewEvents } from '../../../../web/core/log/rebuild-state';
import { series } from '../../core/records/support/fixture';
import { LONG_WORD, printState, QUEEN, TODAY } from './print-farm';

const state = printState();
const unit = (uid: string) => state.units.get(uid)!;
const ids = (doc: { sections: { id: string }[] }) => doc.sections.map((s) => s.id);

describe('one animal\'s full record', () => {
  test('only the chosen sections, in their fixed order', () => {
    expect(ids(animalRecord(state, unit('g1'), TODAY, ['details']))).toEqual(['details']);
    expect(ids(animalRecord(state, unit('g1'), TODAY, ['kids', 'details', 'milk']))).toEqual(['details', 'milk', 'kids']);
  });

  test('a male without breedings has no breeding section; a female without any has it empty', () => {
    const all = defaultPrintOptions(TODAY).secs;
    expect(ids(animalRecord(state, unit('g9'), TODAY, all))).not.toContain('breed');
    const pip = animalRecord(state, unit('g3'), TODAY, all).sections.find((s) => s.id === 'breed')!;
    expect([pip.table?.rows, pip.empty]).toEqual([[], 'None on file.']);
    // A sire's breedings name the dam.
    const buck = animalRecord(state, unit('g2'), TODAY, ['breed']).sections[0]!;
    expect(buck.table?.rows.map((r) => r.slice(1, 3))).toEqual([['Birth', `${QUEEN} (G<1>&)`], ['Bred', `${QUEEN} (G<1>&)`]]);
  });

  test('the record reads its histories newest first, holds, milk sums and the offspring', () => {
    const doc = animalRecord(state, unit('g1'), TODAY, defaultPrintOptions(TODAY).secs);
    const sec = (id: string) => doc.sections.find((s) => s.id === id)!;
    expect(doc.title).toBe(`${QUEEN} (G<1>&)`);
    expect(doc.sub).toEqual(['Goats · Nubian · Female · Tag G<1>&']);
    expect(sec('details').kv).toContainEqual(['Born', '02/01/2023 · 3 yr 3 mo']);
    expect(sec('holds').kv).toEqual([['Meat', 'not until 06/15/2026 (Wormer “X”)']]);
    expect(sec('treat').table!.rows.map((r) => r[1])).toEqual(['Wormer “X”', 'Pen G (extra-label)']);
    expect(sec('treat').table!.rows[1]).toEqual(['03/10/2026', 'Pen G (extra-label)', '5 ml · IM', 'foot rot - left & right', 'meat 0 d, milk 96 h', 'Dr. Lee']);
    expect(sec('health').table!.rows.map((r) => r[1])).toEqual(['Check', 'Note']);
    expect(sec('health').table!.rows[0]![2]).toMatch(/^limping, "left" hind · \[\d\d\/\d\d\/2026\] better <today>$/);
    expect(sec('weights').table!.rows.map((r) => r[1])).toEqual(['115.7 lb', '110.2 lb']);
    expect(sec('breed').table!.rows.map((r) => r[3])).toEqual(['2 alive, 1 dead - easy', 'delivered - first']);
    expect(sec('milk').kv).toEqual([['This week (Mon-Sun)', '8.5 lb'], ['Last 30 days', '8.5 lb'], ['This year', '10.5 lb'], ['Days logged', '3']]);
    expect(sec('kids').table!.rows).toEqual([['Kid & <Co>', 'Female', '03/30/2026', 'Active']]);
  });

  test.each<[number, boolean, string]>([
    [1, false, '2.2 lb'], [0.9, false, '32 oz'], [1, true, '1 kg'], [12.345, true, '12.35 kg'], [10, false, '22 lb'],
  ])('%s kg on a %s metric farm reads %s', (kg, metric, text) => {
    expect(weightText(kg, metric)).toBe(text);
  });
});

describe('the summary list and the treatment log', () => {
  test('one section per species, by label, titled with its count', () => {
    const units = printedAnimals(state, { species: '', loc: '', archived: false });
    const doc = herdSummary(state, units, TODAY, 'All animals - summary');
    expect(doc.sections.map((s) => s.title)).toEqual(['Goats (6)', 'Sheep (1)']);
    expect(doc.sub).toEqual(['7 entries · as of 05/20/2026']);
    expect(doc.sections[0]!.table!.rows.map((r) => r[0])).toEqual(['Goat 9', 'Goat 10', 'Kid & <Co>', `O'Brien's "Pip"`, LONG_WORD, QUEEN]);
    const one = herdSummary(state, [unit('s1')], TODAY, 'x');
    expect(one.sub[0]).toMatch(/^1 entry ·/);
  });

  test('the log keeps the dates asked, names only the chosen animals and clears meat the day after', () => {
    const doc = treatmentLog(state, [unit('g1'), unit('s1')], '2026-01-01', TODAY, 'Treatment log - All animals');
    const rows = doc.sections[0]!.table!.rows;
    expect(rows.map((r) => [r[0], r[1], r[6]])).toEqual([
      ['05/15/2026', `${QUEEN} (G<1>&), Élodie`, 'meat 06/15/2026'],
      ['03/10/2026', `${QUEEN} (G<1>&)`, 'meat 03/11/2026'],
    ]);
    expect(doc.sub).toEqual(['01/01/2026 to 05/20/2026 · 2 treatments']);
    const none = treatmentLog(state, [unit('g9')], '2026-01-01', TODAY, 't');
    expect([none.sections[0]!.table!.rows, none.sections[0]!.empty]).toEqual([[], 'No treatments in these dates.']);
    const noMeat = treatmentLog(state, [unit('s1')], '2025-01-01', '2025-12-31', 't').sections[0]!.table!.rows;
    expect(noMeat).toEqual([['12/01/2025', 'Élodie', 'Old shot', '', 'last year', '', '', '']]);
  });

  test('a place takes its sub-places but not a look-alike name; sold ones only when asked', () => {
    const at = (loc: string, archived = false) => printedAnimals(state, { species: '', loc, archived }).map((u) => u.uid);
    expect(at('north BARN')).toEqual(['g2', 'g1']);
    expect(at('')).not.toContain('old');
    expect(at('', true)).toContain('old');
    expect(at('', true)).not.toContain('ref');
    expect(at('', true)).not.toContain('e1');
  });
});

describe('a long list made as it is shown', () => {
  test('a lazy table makes a row only when asked, each once, and every row when all are read', () => {
    const made: number[] = [];
    const table = lazyTable(['n'], [1], 120, (i) => (made.push(i), [`row ${i}`]));
    expect(made).toEqual([]);
    expect(table.rowAt!(7)).toEqual(['row 7']);
    expect(table.rowAt!(7)).toEqual(['row 7']);
    expect(made).toEqual([7]);
    expect(table.rows.map((r) => r[0])).toEqual(Array.from({ length: 120 }, (_, i) => `row ${i}`));
    expect(made.filter((i) => i === 7)).toEqual([7]);
  });

  test('the summary list on screen shows its first page of rows; the file still gets them all', () => {
    const grown = printState();
    const goats = Array.from({ length: 60 }, (_, i): [string, Record<string, unknown>] =>
      ['unit.add', { uid: `n${i}`, kind: 'animal', species: 'goat', name: `Nanny ${i}`, sex: 'F' }]);
    applyNewEvents(grown, series('pc', '2026-05-19T08:00:00.000Z', ...goats));
    const doc = herdSummary(grown, printedAnimals(grown, { species: 'goat', loc: '', archived: false }), TODAY, 'Goats - summary');
    const html = recordsHtml(doc, null, false, printFarm(grown.farm), TODAY, 'docs');
    expect(html.match(/<tr><td>/g)?.length).toBe(50);
    expect(html).toContain('Show the last 16');
    expect(doc.sections[0]!.table!.rows).toHaveLength(66);
    expect(doc.sections[0]!.table!.rows[65]![0]).toBe(QUEEN);
  });

  test('what a printout covers follows the farm as events are added', () => {
    const grown = printState();
    const goatNames = () => printedAnimals(grown, { species: 'goat', loc: '', archived: false }).map((u) => u.name);
    const lastTreatment = (uid: string) =>
      herdSummary(grown, [grown.units.get(uid)!], TODAY, 't').sections[0]!.table!.rows[0]![7];
    expect(goatNames()).not.toContain('Abel');
    expect(lastTreatment('g3')).toBe('');
    applyNewEvents(grown, series('pc', '2026-05-19T08:00:00.000Z',
      ['unit.add', { uid: 'ab', kind: 'animal', species: 'goat', name: 'Abel', sex: 'M' }],
      ['unit.edit', { uid: 'g9', fields: { name: 'Zed' } }],
      ['weight', { uid: 'g3', date: '2026-05-19', kg: 40 }],
      ['treat', { tid: 't9', uids: ['g3'], date: '2026-05-19', product: 'Copper bolus', reason: '' }]));
    expect(goatNames()).toEqual(['Abel', 'Goat 10', 'Kid & <Co>', `O'Brien's "Pip"`, LONG_WORD, 'Zed', QUEEN]);
    expect(lastTreatment('g3')).toBe('Copper bolus 05/19/2026');
  });
});

describe('file names and options', () => {
  test.each<[string, string]>([
    [`${scopeText({ species: 'goat', loc: 'North barn' })} list`, 'Goats - North barn list'],
    ['Treatment log A/B & C', 'Treatment log AB  C'],
    [`Record ${QUEEN}`, 'Record Zoë Belle Queen  Co'],
  ])('%j gives the file name %j', (text, base) => {
    expect(fileBase(text, true)).toBe(base);
  });

  test('the job of each layout: its file name and orientation', () => {
    const o = { ...defaultPrintOptions(TODAY), species: 'goat', loc: 'North barn' };
    expect(['list', 'full', 'log'].map((layout) => {
      const job = printJob(state, { ...o, layout: layout as 'list' }, TODAY, null);
      return [job.base, job.landscape, job.docs.length];
    })).toEqual([['Goats - North barn list', true, 1], ['Goats - North barn records', false, 2], ['Treatment log Goats - North barn', true, 1]]);
    expect(printJob(state, o, TODAY, unit('g3')).base).toBe('Record OBriens Pip');
    expect(printJob(state, { ...o, species: 'pig' }, TODAY, null).any).toBe(false);
  });

  describe('stored options', () => {
    beforeEach(() => {
      const items = new Map<string, string>();
      (globalThis as { localStorage?: Partial<Storage> }).localStorage = {
        getItem: (k: string) => items.get(k) ?? null,
        setItem: (k: string, v: string) => void items.set(k, String(v)),
      };
    });
    afterEach(() => {
      delete (globalThis as { localStorage?: Storage }).localStorage;
    });
    test('defaults, stored values over them, unreadable storage and "to" never kept', () => {
      expect(printOptions(TODAY)).toEqual(defaultPrintOptions(TODAY));
      expect(defaultPrintOptions(TODAY)).toMatchObject({ layout: 'list', from: '2026-01-01', to: TODAY, archived: false, species: '', loc: '' });
      storePrintOptions({ ...defaultPrintOptions(TODAY), layout: 'log', from: '2026-02-01', to: '2026-03-01', species: 'goat' });
      expect(JSON.parse(localStorage.getItem(PRINT_OPTIONS_KEY)!)).not.toHaveProperty('to');
      expect(printOptions(TODAY)).toMatchObject({ layout: 'log', from: '2026-02-01', to: TODAY, species: 'goat' });
      localStorage.setItem(PRINT_OPTIONS_KEY, '{"layout":"nope","secs":"x","archived":1,"from":""');
      expect(printOptions(TODAY)).toEqual(defaultPrintOptions(TODAY));
      localStorage.setItem(PRINT_OPTIONS_KEY, '{"layout":"nope","secs":["details",3],"archived":1,"from":""}');
      expect(printOptions(TODAY)).toEqual({ ...defaultPrintOptions(TODAY), secs: ['details'] });
    });
  });
});

describe('the printable page and the PDF text', () => {
  test('every value is escaped: hostile names, notes and the farm show as text', () => {
    const hostile = { title: HOSTILE[0]!, sub: [HOSTILE[1]!], sections: [
      { id: 'a', title: HOSTILE[2]!, kv: [[HOSTILE[0]!, HOSTILE[12]!]] as Array<[string, string]>, empty: '' },
      { id: 'b', title: 't', table: { cols: [HOSTILE[1]!], widths: [1], rows: [[HOSTILE[0]!]] }, empty: '' },
      { id: 'c', title: 't', kv: [], empty: HOSTILE[0]! },
    ] };
    const html = recordsHtml(hostile, null, true, { name: HOSTILE[1]!, phone: HOSTILE[0]!, email: '' }, TODAY);
    expect(html).not.toMatch(/<(script|img|svg)/);
    expect(html).toContain(`<h2>${'&lt;script&gt;window.__pwned = 1&lt;/script&gt;'}</h2>`);
    expect(html).toContain('<div class="report recpage pbreak">');
    expect(html).toContain(`<p class="rfoot">${esc(`From ${HOSTILE[1]}'s Barnlow records · printed 05/20/2026`)}</p>`);
  });

  test('the farm block shows name, phone and e-mail; the logo as an inline picture', () => {
    const html = recordsHtml({ title: 'T', sub: [], sections: [] }, 'AAAA', false, printFarm(state.farm), TODAY);
    expect(html).toContain('<div class="pbreeder"><img class="plogo" alt="" src="data:image/jpeg;base64,AAAA">' +
      '<div><b>Hill &amp; Dale &lt;Farm&gt;</b></div><div>555-0100</div><div>hill@example.org</div></div>');
  });

  test.each<[string, string]>([
    ['≈ 5 kg', '~ 5 kg'], ['Barn → Field', 'Barn to Field'], ['done ✓ ✔', 'done OK OK'], ['plain', 'plain'],
  ])('pdfSafeText(%j) is %j', (text, safe) => {
    expect(pdfSafeText(text)).toBe(safe);
  });

  test('a word wider than its column is split into pieces that each fit, nothing dropped', () => {
    const pieces = breakLongWords(`a ${LONG_WORD} b`, 60, 8.5).split(' ');
    expect(pieces.join('')).toBe(`a${LONG_WORD}b`);
    expect(pieces.length).toBeGreaterThan(3);
    for (const p of pieces) expect(textWidth(p, 8.5)).toBeLessThanOrEqual(60);
  });
});
