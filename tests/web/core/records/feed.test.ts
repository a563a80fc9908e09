import { describe, expect, test } from 'vitest';
import { after, ev, farmDevices, stateOf } from './support/replay';

describe('feeds', () => {
  test('defaults, coercions and the measure with its refusal', () => {
    const state = stateOf(
      ev('feed.set', { fid: 'f', name: 'Layer', bagSize: 0, lowDays: 'x', unit: 'KG', perNo: 2 }, 'pc', after(1)),
      ev('feed.set', { fid: 'g', unit: 'kg', per: { name: '  Scoop ', size: 1.5 }, perNo: 3 }, 'pc', after(2)),
      ev('feed.set', { fid: 'f', per: { name: 'Cup', size: 0.5 } }, 'pc', after(3)),
      ev('feed.set', { fid: 'g', per: null, name: null }, 'pc', after(4)),
    );
    expect(state.feeds.get('f')).toEqual({ fid: 'f', name: 'Layer', unit: 'lb', bagSize: 50, lowDays: 7, active: true, per: { name: 'Cup', size: 0.5 }, perNo: null });
    expect(state.feeds.get('g')).toMatchObject({ name: 'Feed', unit: 'kg', per: null, perNo: null });
  });

  test('ration switch-off dates: the first switch-off date stays, switching on clears it', () => {
    const r = (data: Record<string, unknown>, minutes: number) => ev('ration.set', { rid: 'r', ...data }, 'pc', after(minutes));
    const off1 = stateOf(r({ fid: 'f', perHead: '0.5', uids: ['a', 7] }, 1), r({ active: false, offDate: '2026-11-02' }, 2), r({ active: false, offDate: '2026-11-09' }, 3));
    expect(off1.rations.get('r')).toEqual({ rid: 'r', fid: 'f', uids: ['a', '7'], perHead: 0.5, active: false, from: '2026-10-30', off: '2026-11-02' });
    const off2 = stateOf(r({ fid: 'f' }, 1), r({ active: false }, 2));
    expect(off2.rations.get('r')?.off).toBe('2026-10-30');
    const on = stateOf(r({ fid: 'f' }, 1), r({ active: false }, 2), r({ active: true }, 3));
    expect(on.rations.get('r')).toMatchObject({ active: true, off: null, fid: 'f' });
  });

  test('a helper may not set feeds or rations after the cut-off', () => {
    const state = stateOf(...farmDevices(), ev('feed.set', { fid: 'f' }, 'h1', after(1)), ev('ration.set', { rid: 'r' }, 'h1', after(1)));
    expect(state.feeds.size + state.rations.size).toBe(0);
  });
});

describe('dated feed entries', () => {
  test('purchases, feedings, bags and counts', () => {
    const state = stateOf(
      ev('feed.buy', { fid: 'f', date: '2026-11-01', bags: 3, size: 40 }, 'h1', after(1), 'buy1'),
      ev('feed.log', { fid: 'f', amount: 'x' }, 'h1', after(2), 'log1'),
      ev('feed.log', { fid: 'f', date: '2026-11-01', amount: 2, cid: 'c', qty: 'q'.repeat(70), n: 0, photo: 'p1' }, 'h1', after(3), 'log2'),
      ev('feed.log', { fid: 'f', date: '2026-11-01', by: 'kid', n: 2 }, 'h1', after(4), 'log3'),
      ev('feed.bag', { fid: 'f', by: 'kid' }, 'h1', after(5)),
      ev('feed.bag', { fid: 'f', date: '2026-11-01', cid: 'c' }, 'h1', after(6), 'bag1'),
      ev('feed.count', { fid: 'f', date: '2026-11-01', amount: 'lots' }, 'h1', after(7), 'cnt1'),
    );
    expect(state.feedBuys).toEqual([{ fid: 'f', date: '2026-11-01', bags: 3, size: 40, amount: 120, price: 0, id: 'buy1' }]);
    expect(state.feedLogs).toEqual([
      { fid: 'f', date: '', amount: 0, note: '', id: 'log1', at: after(2) },
      { fid: 'f', date: '2026-11-01', amount: 2, note: '', id: 'log2', cid: 'c', by: null, photo: 'p1', qty: 'q'.repeat(60), at: after(3) },
      { fid: 'f', date: '2026-11-01', amount: 0, note: '', id: 'log3', by: 'kid', n: 2, at: after(4) },
    ]);
    expect(state.feedBags).toEqual([{ fid: 'f', date: '2026-11-01', id: 'bag1', at: after(6), by: null, cid: 'c' }]);
    expect(state.feedCounts).toEqual([{ fid: 'f', date: '2026-11-01', amount: 0, id: 'cnt1' }]);
  });
});
