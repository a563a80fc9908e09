import { describe, expect, test } from 'vitest';
import { checkOffRecords, checkOffToast, typedAmount, typedCount, type CheckOffInput } from '../../../web/chores/checkoff/check-off-records';
import { EGG_QUICK, eggFlocks, feedQuick, milkAnimals, milkQuick } from '../../../web/chores/checkoff/form-sources';
import { isQuickChore } from '../../../web/chores/checkoff/quick-check-off';
import { holdWarnings } from '../../../web/chores/checkoff/hold-warnings';
import { localWhen } from '../../../web/chores/checkoff/when';
import { choreUndo } from '../../../web/core/records/chores/check-off';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import type { AppState } from '../../../web/core/state/app-state';
import { ev } from '../core/support/events';
import { choreSet, farm, farmWith, only, person } from './support';

const DATE = '2026-03-02';
const AT = '2026-03-03T01:30:00.000Z';

/** The records as one append of a device: one time stamp, one device. */
function stamped(records: NewRecord[], at = AT, dev = 'pc'): LogEvent[] {
  return records.map((r) => ev(r.kind, r.data as Record<string, unknown>, dev, at));
}

function replayWith(events: LogEvent[], more: NewRecord[]): AppState {
  return farmWith(...events, ...stamped(more));
}

const feedSetUp = [
  ev('feed.set', { fid: 'hay', name: 'Hay', unit: 'lb', bagSize: 50, active: true, per: { name: 'flake', size: 5 } }, 'pc', '2026-01-01T00:00:00.000Z'),
  ev('unit.add', { uid: 'u1', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', status: 'active' }, 'pc', '2026-01-01T00:00:00.000Z'),
];

describe('the records of one check-off', () => {
  test('completion first, then eggs, milk, bag, feeding and the feed-log switch; all on the due day', () => {
    const base = [choreSet('c', { title: 'Morning chores', fid: 'hay', uid: 'u1' }), ...feedSetUp,
      ev('farm.set', { feedModes: { ration: true, log: false, recount: true, cost: true } }, 'pc', '2026-01-01T00:00:00.000Z')];
    const state = farmWith(...base);
    const input: CheckOffInput = {
      by: 'kid', photo: null, note: 'ok', slot: 'am', eggs: { uid: 'f1', count: 12, broken: 1 }, milk: { uid: 'u1', amount: 6.5, unit: 'lb' },
      feed: { fid: 'hay', amount: 15, n: 3, qty: '3 flakes (15 lb)', bag: true },
    };
    const records = checkOffRecords(state, only(state), DATE, input);
    expect(records.map((r) => r.kind)).toEqual(['chore.done', 'eggs', 'milk', 'feed.bag', 'feed.log', 'farm.set']);
    for (const r of records.slice(1, 5)) expect(r.data).toMatchObject({ date: DATE, cid: 'c' });
    // The feed log switch keeps the farm's other modes.
    expect(records[5]!.data).toEqual({ feedModes: { ration: true, log: true, recount: true, cost: true } });
    expect(records[4]!.data).toMatchObject({ amount: 15, n: 3, qty: '3 flakes (15 lb)', note: 'Morning chores', uid: 'u1' });
    const after = replayWith(base, records);
    expect(after.feedLogs.map((l) => l.uid)).toEqual(['u1']);
    expect(after.farm.feedModes).toEqual({ ration: true, log: true, recount: true, cost: true });
    // The take-back finds everything by the due day, even though it was written the next UTC day.
    const undone = farmWith(...base, ...stamped(records), ...stamped([choreUndo({ cid: 'c', date: DATE })], '2026-03-03T02:00:00.000Z'));
    expect([undone.choreDone.size, undone.eggs.length, undone.milk.length, undone.feedBags.length, undone.feedLogs.length]).toEqual([0, 0, 0, 0, 0]);
  });

  test('no feed-log switch when it is on, none without a positive amount; the person names the feeding', () => {
    const state = farmWith(choreSet('c', { title: 'Feed', fid: 'hay' }), ...feedSetUp, person('ann'), farm({ feedModes: { log: true } }));
    const feed = (amount: number) => checkOffRecords(state, only(state), DATE, { by: 'ann', photo: null, note: '', slot: 'pm', feed: { fid: 'hay', amount, bag: false } });
    expect(feed(4).map((r) => r.kind)).toEqual(['chore.done', 'feed.log']);
    expect(feed(4)[1]!.data).toMatchObject({ note: 'Feed - ann', amount: 4 });
    expect(feed(4)[1]!.data).not.toHaveProperty('uid');
    expect(feed(0).map((r) => r.kind)).toEqual(['chore.done']);
  });

  test('milk pounds to two decimals; a required photo that is missing refuses the save', () => {
    const state = farmWith(choreSet('c', { title: 'Milk the goats', photo: 'required' }));
    expect(() => checkOffRecords(state, only(state), DATE, { by: null, photo: null, note: '', slot: 'am' })).toThrow();
    const ok = checkOffRecords(state, only(state), DATE, { by: null, photo: 'p1', note: '', slot: 'am', milk: { uid: '', amount: 1, unit: 'gal' } });
    expect(ok[1]!.data).toMatchObject({ amount: 1, unit: 'gal', lb: 8.6 });
  });

  test('an egg check-off of 0 still writes its egg record', () => {
    const state = farmWith(choreSet('c', { title: 'Collect eggs' }));
    const records = checkOffRecords(state, only(state), DATE, { by: null, photo: null, note: '', slot: 'am', eggs: { uid: '', count: 0, broken: 0 } });
    expect(replayWith([choreSet('c', { title: 'Collect eggs' })], records).eggs).toMatchObject([{ count: 0, broken: 0, cid: 'c', date: DATE }]);
  });

  test.each([
    [{ milk: { uid: '', amount: 6.5, unit: 'gal' } }, null, '✓ Milk - 6.5 gal milk'],
    [{ eggs: { uid: '', count: 1, broken: 0 } }, null, '✓ Milk - 1 egg'],
    [{ eggs: { uid: '', count: 12, broken: 0 } }, null, '✓ Milk - 12 eggs'],
    [{}, '3 flakes (15 lb) Hay', '✓ Milk - 3 flakes (15 lb) Hay'],
    [{}, null, '✓ Milk'],
  ])('toast %#', (extra, feedText, text) => {
    const { chore } = { chore: only(farmWith(choreSet('c', { title: 'Milk' }))) };
    expect(checkOffToast(chore, { by: null, photo: null, note: '', slot: 'am', ...extra } as CheckOffInput, feedText)).toBe(text);
  });
});

describe('typed amounts', () => {
  test.each([['6,5', 6.5], ['6.5', 6.5], [' 2 ', 2], ['-3', 0], ['abc', 0], ['', 0], ['1e3', 0], ['0x10', 0], ['Infinity', 0], ['1,500', 1500]])('amount %s -> %s', (typed, n) => {
    expect(typedAmount(typed)).toBe(n);
  });
  test.each([['12', 12], ['3.7', 3], ['-1', 0], ['x', 0], ['1e9', 0], ['0x10', 0], ['3,5', 3], ['1,500', 1500]])('count %s -> %s', (typed, n) => {
    expect(typedCount(typed)).toBe(n);
  });
});

describe('what the form offers', () => {
  test('flocks, milk animals and quick amounts', () => {
    const at = '2026-01-01T00:00:00.000Z';
    const state = farmWith(
      choreSet('c', { title: 'Collect eggs' }),
      ev('unit.add', { uid: 'f1', kind: 'group', species: 'poultry', name: 'Hens', status: 'active' }, 'pc', at),
      ev('unit.add', { uid: 'e1', kind: 'eggs', species: 'poultry', name: 'Set', status: 'active' }, 'pc', at),
      ev('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', status: 'active' }, 'pc', at),
      ev('unit.add', { uid: 'g2', kind: 'animal', species: 'goat', sex: 'M', name: 'Billy', status: 'active' }, 'pc', at),
    );
    expect(eggFlocks(state, only(state)).map((u) => u.uid)).toEqual(['f1']);
    expect(milkAnimals(state, only(state)).map((u) => u.uid)).toEqual(['g1']);
    expect(EGG_QUICK).toEqual([6, 12, 18, 24, 30]);
    expect([milkQuick('gal'), milkQuick('L'), milkQuick('lb')]).toEqual([[0.5, 1, 1.5, 2, 3], [1, 2, 3, 4, 6], [2, 4, 6, 8, 10]]);
    expect([feedQuick(5), feedQuick(3), feedQuick(null)]).toEqual([[5, 1, 2, 10, 25, 50], [3, 1, 2, 5, 10, 25], [1, 2, 5, 10, 25, 50]]);
  });

  test.each([
    ['a plain chore with a known person', {}, 'ann', true, true],
    ['no known person on a farm with people', {}, null, true, false],
    ['no known person on a farm without people', {}, null, false, true],
    ['a photo to take', { photo: 'optional' }, 'ann', true, false],
    ['eggs to count', { title: 'Collect eggs' }, 'ann', true, false],
    ['milk to weigh', { title: 'Milk the goats' }, 'ann', true, false],
  ])('quick check-off: %s', (_why, fields, by, withPeople, quick) => {
    const state = farmWith(choreSet('c', { title: 'Sweep', ...fields }), ...(withPeople ? [person('ann')] : []));
    expect(isQuickChore(state, only(state), by, null)).toBe(quick);
  });

  test('an also-kids list always opens the form', () => {
    const state = farmWith(choreSet('c', { title: 'Sweep' }));
    expect(isQuickChore(state, only(state), 'ann', ['bob'])).toBe(false);
  });
});


describe('hold warnings and the done line', () => {
  test('a flock under an egg withdrawal is named with its clear day and product; milk holds only on milk', () => {
    const at0 = '2026-03-01T12:00:00.000Z';
    const state = farmWith(
      ev('unit.add', { uid: 'f1', kind: 'group', species: 'poultry', name: 'Hens <b>', status: 'active' }, 'pc', at0),
      ev('treat', { tid: 't1', uids: ['f1'], date: '2026-03-01', product: 'Wormer', egg_days: 3, milk_hours: 0 }, 'pc', at0),
    );
    const html = holdWarnings(state, ['f1'], 'eggs', '2026-03-02');
    expect(html).toContain('⚠ Hens &lt;b&gt; is on an egg withdrawal until 2026-03-05 (Wormer)');
    expect(html).toContain('href="#/rules/holds"');
    expect(holdWarnings(state, ['f1'], 'milk', '2026-03-02')).toBe('');
    expect(holdWarnings(state, ['f1'], 'eggs', '2026-03-05')).toBe('');
  });

  test('the done line shows the local date and time of the check-off', () => {
    // 01:30 UTC on 3 March is still the evening of 2 March in New York.
    expect(localWhen('2026-03-03T01:30:00.000Z', '2026-03-03')).toBe(process.env.TZ === 'UTC' ? 'Mar 3 1:30 AM' : 'Mar 2 8:30 PM');
  });
});
