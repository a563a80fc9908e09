import { describe, expect, test } from 'vitest';
import { CHECKLIST_NAMES, PROCESSING_CHECKLISTS } from '../../../../web/business/processing/checklist-data';
import {
  canProcess, checklistFor, checklistsOf, elapsedMinutes, handOverOf, openProcessingDay, processingMinutesText,
} from '../../../../web/business/processing/processing-model';
import type { ProcessingDay } from '../../../../web/core/state/types/money';
import { pc, stateOf } from '../meat/support';

const animal = (uid: string, species: string, purpose = '', more: Record<string, unknown> = {}) =>
  pc('unit.add', { uid, kind: 'animal', species, name: uid, purpose, ...more });

describe('canProcess', () => {
  test.each([
    ['goat for market', 'goat', 'Market wether', true], ['goat, no purpose', 'goat', '', false], ['pig, no purpose', 'swine', '', true],
    ['rabbit fryer', 'rabbit', 'FRYER', true], ['dairy cow', 'cattle', 'milk', false], ['horse for meat', 'horse', 'meat', false],
  ])('%s -> %s', (_n, species, purpose, yes) => {
    expect(canProcess(stateOf(animal('a', species, purpose)).units.get('a')!)).toBe(yes);
  });

  test('a meat batch and a sold animal use no single-animal processing', () => {
    const state = stateOf(
      pc('unit.add', { uid: 'b', kind: 'group', species: 'poultry', name: 'b', count: 5, batch: { arrived: '2026-01-01' } }),
      animal('p', 'swine'), pc('unit.status', { uid: 'p', status: 'sold', date: '2026-02-01', reason: '', note: '' }),
    );
    expect([canProcess(state.units.get('b')!), canProcess(state.units.get('p')!)]).toEqual([false, false]);
  });
});

test.each([
  ['poultry', true, 'processor'], ['poultry', false, 'poultry'], ['pigeon', false, 'poultry'], ['rabbit', false, 'rabbit'], ['sheep', false, 'processor'],
] as const)('checklistFor %s, to a processor %s -> %s', (species, toProc, key) => expect(checklistFor(species, toProc)).toBe(key));

test('checklistsOf: the farm\'s own list where saved (even empty), else the starter list', () => {
  const state = stateOf(pc('farm.set', { procLists: { rabbit: [] } }));
  const lists = checklistsOf(state.farm);
  expect(lists.rabbit).toEqual([]);
  expect(lists.poultry).toEqual(PROCESSING_CHECKLISTS.poultry);
  expect(CHECKLIST_NAMES.map((c) => c.name)).toEqual(['Poultry (on the farm)', 'Rabbits (on the farm)', 'To a processor']);
});

const day = (more: Partial<ProcessingDay> = {}): ProcessingDay => ({
  id: 'd1', uid: 'u', date: '2026-06-01', list: 'poultry', ticks: [], start: null, end: null, adults: null, youth: null, note: '', done: false, ...more,
});

describe('timer and hand-over', () => {
  test('08:00 to 10:45 shows 2 h 45 min and hands over 2.8 hours', () => {
    const d = day({ start: '2026-06-01T08:00:00.000Z', end: '2026-06-01T10:45:00.000Z' });
    expect(processingMinutesText(elapsedMinutes(d, 0)!)).toBe('2 h 45 min');
    expect(handOverOf(d, d.end!, null).hours).toBe(2.8);
  });

  test.each([
    [{ start: null }, null], [{ start: 'garbage' }, null], [{ start: '2026-06-01T08:00:00Z', end: '2026-06-01T07:00:00Z' }, 0],
  ])('elapsed minutes of %j -> %s', (times, minutes) => expect(elapsedMinutes(day(times as Partial<ProcessingDay>), 0)).toBe(minutes));

  test('a running timer counts to now; under an hour shows minutes only', () => {
    expect(processingMinutesText(elapsedMinutes(day({ start: '2026-06-01T08:00:00Z' }), Date.parse('2026-06-01T08:59:59Z'))!)).toBe('59 min');
  });

  test.each([
    [2, 1, 'Bring the big knife', 'Helpers: 2 adults + 1 youth. Bring the big knife'],
    [1, 0, '', 'Helpers: 1 adult'], [0, 3, '', 'Helpers: 3 youth'], [null, null, 'Only the note', 'Only the note'],
  ])('helpers %s adults, %s youth, note %j -> %j', (adults, youth, note, text) => {
    expect(handOverOf(day({ adults, youth, note }), '2026-06-01T10:00:00Z', null)).toEqual({ hours: null, note: text });
  });

  test('the processor list hands over the processor', () => {
    expect(handOverOf(day({ list: 'processor' }), '2026-06-01T10:00:00Z', 'Valley Meats')).toMatchObject({ where: 'processor', who: 'Valley Meats' });
  });
});

test('openProcessingDay: the latest one not done; ticks kept once and cut to 300', () => {
  const ticks = Array.from({ length: 320 }, (_, i) => `S|item ${i}`);
  const state = stateOf(
    pc('procday.set', { id: 'a', uid: 'u', date: '2026-05-01', list: 'poultry', ticks: ['S|x', 'S|x'] }),
    pc('procday.set', { id: 'b', uid: 'u', date: '2026-06-01', list: 'poultry', ticks, done: true }),
    pc('procday.set', { id: 'c', uid: 'u', date: '2026-04-01', list: 'rabbit' }),
  );
  expect(openProcessingDay(state, 'u')?.id).toBe('a');
  expect(state.procDays.get('a')!.ticks).toEqual(['S|x']);
  expect(state.procDays.get('b')!.ticks).toHaveLength(300);
  expect(openProcessingDay(state, 'nobody')).toBeNull();
});

test('a processor keeps its 50 newest quotes; a score of 0 is stored as 1', () => {
  const quotes = Array.from({ length: 51 }, (_, i) => ({ id: `q${i}`, date: '2026-01-01', text: `Quote ${i}`, amount: null }));
  const state = stateOf(pc('processor.set', { id: 'p', name: 'Valley', quotes, ratings: [{ id: 'r', date: '2026-01-01', what: 'Bacon', score: 0, note: '' }] }));
  const p = state.processors.get('p')!;
  expect(p.quotes.map((q) => q.id)).toEqual(quotes.slice(0, 50).map((q) => q.id));
  expect(p.ratings[0]!.score).toBe(1);
});
