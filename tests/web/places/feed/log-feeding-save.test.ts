import { describe, expect, test } from 'vitest';
import { isRefusal } from '../../../../web/core/kit/refusal';
import { checkFeeding, feedingRecords, type FeedingInput } from '../../../../web/places/feed/log-feeding-save';
import { ev, stateOf } from '../../core/support/events';

const AT = '2025-03-01T12:00:00.000Z';
const planted = [
  ev('feed.set', { fid: 'f', name: 'Pellets', unit: 'lb', bagSize: 50, per: { name: 'scoop', size: 2 } }, 'pc', AT),
  ev('chore.set', { cid: 'c', title: 'Feed the goats', uid: 'g1' }, 'pc', AT),
];
const logsOn = ev('farm.set', { feedModes: { ration: true, log: true, recount: true, cost: true } }, 'pc', AT);
const state = stateOf(...planted, logsOn);
const input = (over: Partial<FeedingInput> = {}): FeedingInput => ({
  fid: 'f', amountText: '3', key: 'per', note: '', pid: 'p1', chore: undefined, bag: false, ...over,
});

describe('the checks of a feeding', () => {
  test.each([
    ['no feed picked', { fid: '' }, 'Pick the feed you put out.', '#lfFeed'],
    ['a feed that is not on the farm', { fid: 'gone' }, 'Pick the feed you put out.', '#lfFeed'],
    ['no amount', { amountText: '' }, 'Type how much you put out.', '#lfAmt'],
    ['a zero amount', { amountText: '0' }, 'Type how much you put out.', '#lfAmt'],
    ['words for an amount', { amountText: 'lots' }, 'Type how much you put out.', '#lfAmt'],
    ['a number in exponent form', { amountText: '1e3' }, 'Type how much you put out.', '#lfAmt'],
  ])('%s is refused on its field', (_name, over, message, field) => {
    const checked = checkFeeding(state, input(over));
    expect(isRefusal(checked) && { message: checked.message, field: checked.field }).toEqual({ message, field });
  });

  test.each([['3', 3], ['2,5', 2.5], ['1,500', 1500]])('"%s" is taken as %s', (text, n) => {
    const checked = checkFeeding(state, input({ amountText: text }));
    expect(isRefusal(checked) ? checked.message : checked.n).toBe(n);
  });
});

describe('the records of a feeding', () => {
  const records = (over: Partial<FeedingInput>, photo?: string, farm = state) => {
    const i = input(over);
    const checked = checkFeeding(state, i);
    if (isRefusal(checked)) throw new Error(checked.message);
    return feedingRecords(farm, i, checked, '2025-03-02', photo);
  };

  test('scoops are stored as pounds, with the count of scoops and the words said', () => {
    const done = records({ note: 'half full' });
    expect(done.records).toEqual([{ kind: 'feed.log', data: { fid: 'f', date: '2025-03-02', amount: 6, note: 'half full', by: 'p1', qty: '3 scoops (6 lb)', n: 3 } }]);
    expect(done.toast).toBe('🌾 3 scoops (6 lb) Pellets logged');
  });

  test('a bag measure keeps no scoop count', () => {
    expect(records({ key: 'bag', amountText: '0,5' }).records[0]!.data).toMatchObject({ amount: 25 });
    expect(records({ key: 'bag' }).records[0]!.data).not.toHaveProperty('n');
  });

  test('a new bag is written before the feeding, both naming the chore and its animal', () => {
    const chore = state.chores.get('c');
    expect(chore).toBeDefined();
    const done = records({ bag: true, chore }, 'pic1');
    expect(done.records.map((r) => r.kind)).toEqual(['feed.bag', 'feed.log']);
    expect(done.records[0]!.data).toEqual({ fid: 'f', date: '2025-03-02', by: 'p1', cid: 'c' });
    expect(done.records[1]!.data).toMatchObject({ cid: 'c', uid: 'g1', photo: 'pic1' });
  });

  test('the first feeding a parent logs switches the feed log on, keeping the other feed modes', () => {
    const off = stateOf(...planted, ev('farm.set', { feedModes: { ration: true, log: false, recount: false, cost: true } }, 'pc', AT));
    const done = records({}, undefined, off);
    expect(done.records.map((r) => r.kind)).toEqual(['feed.log', 'farm.set']);
    expect(done.records[1]!.data).toEqual({ feedModes: { ration: true, log: true, recount: false, cost: true } });
  });
});
