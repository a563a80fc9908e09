import { describe, expect, test } from 'vitest';
import { meatHoldOn } from '../../../../web/business/processing/meat-hold';
import { processingCard, toProcessorLine } from '../../../../web/business/processing/processing-card';
import { processingRecords, type SingleProcInput } from '../../../../web/business/processing/processing-records';
import { cleanedList } from '../../../../web/business/processing/processing-settings';
import { checklistsOf } from '../../../../web/business/processing/processing-model';
import { instructionSpecies } from '../../../../web/business/processing/processor-terms';
import { emptyProcessor } from '../../../../web/business/processing/processor-terms';
import type { NewRecord } from '../../../../web/core/log/new-record';
import type { AppState } from '../../../../web/core/state/app-state';
import { HOSTILE } from '../../../support/hostile';
import { pc, stateOf } from '../meat/support';

const pig = pc('unit.add', { uid: 'p', kind: 'animal', species: 'swine', name: 'Wilbur' });
const input = (more: Partial<SingleProcInput> = {}): SingleProcInput => ({
  date: '2026-06-01', where: 'processor', who: 'Valley Meats', hours: '', bill: '480', live: '300', hang: '250', pkg: '240', note: 'Smoked hams', ...more,
});
const after = (state: AppState, records: NewRecord[]): AppState => stateOf(...state.log, ...records.map((r) => pc(r.kind, r.data as Record<string, unknown>)));

describe('single-animal processing', () => {
  test('at a processor: the status with its record and the bill, together', () => {
    const state = stateOf(pig);
    const records = processingRecords(state, state.units.get('p')!, 'Wilbur', input()) as NewRecord[];
    expect(records.map((r) => r.kind)).toEqual(['unit.status', 'money.set']);
    expect(records[1]!.data).toMatchObject({ mid: 'proc1-p', amount: 480, category: 'processing', note: 'Valley Meats - Wilbur', src: 'proc', pid: null });
    const done = after(state, records);
    const unit = done.units.get('p')!;
    expect(unit).toMatchObject({ status: 'butchered', statusReason: 'processed' });
    expect(unit.proc).toMatchObject({ where: 'processor', who: 'Valley Meats', hours: null, fee: 480 });
    expect(unit.proc!.pkgKg).toBeCloseTo(240 / 2.20462, 6);
    const card = processingCard(done, unit, '2026-06-10');
    expect(card).toContain('$2.00 a lb of meat');
    expect(card).toContain('(83% of live)');
  });

  test('on the farm: hours kept, no processor, no bill', () => {
    const state = stateOf(pig);
    const records = processingRecords(state, state.units.get('p')!, 'Wilbur', input({ where: 'farm', hours: '3' })) as NewRecord[];
    expect(records).toHaveLength(1);
    expect(records[0]!.data.proc).toMatchObject({ where: 'farm', who: '', hours: 3, fee: null });
  });

  test.each([
    ['hanging above live', { live: '250', hang: '300' }, { title: 'Weights', text: 'The hanging weight is more than the live weight.' }],
    ['a negative bill', { bill: '-5' }, { title: 'Processing bill', text: 'Type a number.' }],
    ['no date', { date: '' }, { title: 'Date', text: 'Type the date like 11/03/2026.' }],
  ] as const)('%s is refused', (_n, more, refusal) => {
    const state = stateOf(pig);
    expect(processingRecords(state, state.units.get('p')!, 'Wilbur', input(more))).toEqual(refusal);
  });
});

describe('meat holds on the processing date', () => {
  const treated = stateOf(pig, pc('treat', { tid: 't1', uids: ['p'], date: '2026-05-01', product: 'Penicillin', meat_days: 30 }));
  test.each([
    ['inside the hold, back-dated', '2026-05-10', true], ['after the hold ends', '2026-06-05', false],
  ])('%s (%s) -> asks %s', (_n, date, asks) => {
    expect(meatHoldOn(treated, 'p', date) !== null).toBe(asks);
  });
});

describe('checklist editor', () => {
  test('trims, names empty titles, drops empty items and emptied sections', () => {
    expect(cleanedList([
      { title: '  Before ', items: [' Knives ', '', '  '] }, { title: '', items: ['Ice'] }, { title: 'Gone', items: [''] },
    ])).toEqual([{ title: 'Before', items: ['Knives'] }, { title: 'Section', items: ['Ice'] }]);
  });

  test('an emptied list is stored empty; taking it out of the farm\'s lists brings the starter back', () => {
    const emptied = stateOf(pc('farm.set', { procLists: { poultry: cleanedList([{ title: 'x', items: [''] }]) } }));
    expect(checklistsOf(emptied.farm).poultry).toEqual([]);
    const back = stateOf(...emptied.log, pc('farm.set', { procLists: {} }));
    expect(checklistsOf(back.farm).poultry.length).toBeGreaterThan(0);
  });
});

describe('processors', () => {
  test('removing a processor clears every drop-off assigned to it', () => {
    const state = stateOf(pig, pc('processor.set', { id: 'v', name: 'Valley' }), pc('unit.toproc', { uid: 'p', pid: 'v', dropoff: '2026-06-01T07:30' }));
    expect(toProcessorLine(state, state.units.get('p')!, '2026-05-30')).toContain('Going to Valley');
    const removed = stateOf(...state.log, pc('processor.set', { id: 'v', removed: true }));
    expect(removed.units.get('p')!.toProc).toBeNull();
    expect(toProcessorLine(removed, removed.units.get('p')!, '2026-05-30')).toBe('');
  });

  test.each([
    ['goats and rabbits', ['goat', 'rabbit'], ['goat', 'rabbit']], ['no processing species', ['equine'], ['swine', 'cattle', 'poultry']],
  ])('instruction fields for a farm with %s', (_n, species, fields) => {
    const state = stateOf(...species.map((s, i) => pc('unit.add', { uid: `u${i}`, kind: 'animal', species: s, name: s })));
    expect(instructionSpecies(state, emptyProcessor('x'))).toEqual(fields);
  });

  test.each(HOSTILE.slice(0, 3))('hostile processor text stays text: %s', (text) => {
    const state = stateOf(pig, pc('processor.set', { id: 'v', name: text, instr: { swine: text } }), pc('unit.toproc', { uid: 'p', pid: 'v', dropoff: null }));
    expect(toProcessorLine(state, state.units.get('p')!, '2026-05-30')).not.toMatch(/<(script|img|svg)/);
  });
});
