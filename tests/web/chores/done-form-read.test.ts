import { describe, expect, test } from 'vitest';
import type { Feed } from '../../../web/core/state/types/feed';
import { readDoneForm, type DoneFields, type DoneMoment, type DoneParts } from '../../../web/chores/checkoff/done-form-read';

const HAY: Feed = { fid: 'f', name: 'Hay', unit: 'lb', bagSize: 50, lowDays: 7, active: true, per: { name: 'flake', size: 5 }, perNo: null };
const NONE: DoneParts = { slot: 'am', eggs: false, milk: false, flocks: [], milkers: [], lastMilkUnit: 'lb', feed: undefined, measure: null };
const EMPTY: DoneFields = { eggs: '', broken: '', flock: '', milk: '', milkFrom: '', milkUnit: '', feed: '', note: '' };
const FIRST: DoneMoment = { by: 'p1', bag: false, feedN: 0, zeroEggsSeen: false, zeroMilkSeen: false };

describe('reading the check-off form', () => {
  test.each<[string, Partial<DoneParts>, Partial<DoneFields>, Partial<DoneMoment>, unknown]>([
    ['no eggs asks once', { eggs: true, flocks: [{ uid: 'hens' }] }, {}, {},
      { ask: 'eggs', message: 'No eggs? Type how many - Or press Done again to save 0.' }],
    ['no eggs the second time saves 0 from the only flock', { eggs: true, flocks: [{ uid: 'hens' }] }, {}, { zeroEggsSeen: true },
      { eggs: { uid: 'hens', count: 0, broken: 0 } }],
    ['eggs are counted whole, cracked ones apart', { eggs: true, flocks: [{ uid: 'hens' }, { uid: 'ducks' }] }, { eggs: '7.6', broken: '1', flock: 'ducks' }, {},
      { eggs: { uid: 'ducks', count: 7, broken: 1 } }],
    ['no milk asks once', { milk: true, milkers: [{ uid: 'g' }] }, { milk: 'lots' }, {},
      { ask: 'milk', message: 'How much milk? Type it - Or press Done again to save 0.' }],
    ['milk of the only animal in the last unit used', { milk: true, milkers: [{ uid: 'g' }] }, { milk: '2,5' }, {},
      { milk: { uid: 'g', amount: 2.5, unit: 'lb' } }],
    ['milk from the animal picked, in the unit picked', { milk: true, milkers: [{ uid: 'g' }, { uid: 'h' }] }, { milk: '3', milkFrom: '', milkUnit: 'qt' }, {},
      { milk: { uid: '', amount: 3, unit: 'qt' } }],
    ['flakes counted on the grid', { feed: HAY, measure: HAY.per }, {}, { feedN: 3, bag: true },
      { feed: { fid: 'f', amount: 15, bag: true, n: 3, qty: '3 flakes (15 lb)' } }],
    ['no flakes keeps a new bag without a feeding', { feed: HAY, measure: HAY.per }, {}, { bag: true },
      { feed: { fid: 'f', amount: 0, bag: true } }],
    ['a typed amount of a feed without a measure', { feed: { ...HAY, per: null } }, { feed: '1,500' }, {},
      { feed: { fid: 'f', amount: 1500, bag: false } }],
  ])('%s', (_name, parts, fields, moment, expected) => {
    const read = readDoneForm({ ...NONE, ...parts }, { ...EMPTY, ...fields }, { ...FIRST, ...moment });
    if ('ask' in read) expect(read).toEqual(expected);
    else expect(read.input).toMatchObject(expected as object);
  });

  test('the note is trimmed and the feed said in the toast', () => {
    const read = readDoneForm({ ...NONE, feed: HAY, measure: HAY.per }, { ...EMPTY, note: '  full  ' }, { ...FIRST, feedN: 2 });
    expect(read).toEqual({ input: { by: 'p1', photo: null, note: 'full', slot: 'am', feed: { fid: 'f', amount: 10, bag: false, n: 2, qty: '2 flakes (10 lb)' } }, feedText: '2 flakes (10 lb) Hay' });
  });
});
