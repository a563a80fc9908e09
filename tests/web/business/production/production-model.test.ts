import { describe, expect, test } from 'vitest';
import { eggsEntry, milkEntry } from '../../../../web/core/records/production/dated-entries';
import { snapshotEntry } from '../../../../web/core/records/production/hatch-and-snapshot';
import { eggsByDay, milkByAnimal, milkByDay } from '../../../../web/business/production/by-day';
import { eggsCard } from '../../../../web/business/production/cards/eggs-card';
import { hiveCard } from '../../../../web/business/production/cards/hive-card';
import { incubationCard } from '../../../../web/business/production/cards/incubation-card';
import { milkCard } from '../../../../web/business/production/cards/milk-card';
import { snapshotRecord } from '../../../../web/business/production/make-snapshot';
import { monthLabel, monthOf, monthRange, prevMonth } from '../../../../web/shared/calendar/months';
import { snapshotData } from '../../../../web/business/production/snapshot-data';
import { snapshotDue } from '../../../../web/business/production/snapshot-due';
import { snapshotNotice } from '../../../../web/business/production/snapshot-notice';
import { snapshotPageMarkup } from '../../../../web/business/production/snapshot-page';
import { readSnapshot } from '../../../../web/business/production/snapshot-read';
import { HOSTILE } from '../../../support/hostile';
import { farm, made, on, stateOf } from './support';

const eggs = (uid: string, date: string, count: number, slot: '' | 'am' | 'pm' = '', broken = 0) =>
  made(date, eggsEntry({ uid, date, count, broken, slot }))[0]!;
const milk = (uid: string, date: string, lb: number, slot: '' | 'am' | 'pm' = '') =>
  made(date, milkEntry({ uid, date, lb, amount: lb, unit: 'lb', slot, by: null, cid: null }))[0]!;
const flock = (uid: string, count: number, name = uid) => on('2025-06-01', 'unit.add', { uid, kind: 'group', species: 'poultry', name, count });
const goat = (uid: string, name = uid) => on('2025-06-01', 'unit.add', { uid, species: 'goat', sex: 'F', name });

/** The days of February 2026 in order. */
const FEB = Array.from({ length: 28 }, (_, i) => `2026-02-${String(i + 1).padStart(2, '0')}`);

describe('months', () => {
  test.each([
    ['2026-01', '2025-12', '2026-01-01', '2026-01-31', 'January 2026'],
    ['2026-02', '2026-01', '2026-02-01', '2026-02-28', 'February 2026'],
    ['2024-02', '2024-01', '2024-02-01', '2024-02-29', 'February 2024'],
    ['2026-12', '2026-11', '2026-12-01', '2026-12-31', 'December 2026'],
  ])('%s', (month, before, from, to, label) => {
    expect(prevMonth(month)).toBe(before);
    expect(monthRange(month)).toEqual({ from, to });
    expect(monthLabel(month)).toBe(label);
  });

  test('a date\'s month and the names', () => {
    expect(monthOf('2026-03-01')).toBe('2026-03');
    expect(monthLabel('2026-03')).toBe('March 2026');
  });
});

describe('by day', () => {
  const state = farm(
    flock('a', 10), flock('b', 5), goat('g', 'Daisy'), goat('h', 'Hazel'),
    eggs('a', '2026-03-03', 5, 'am'), eggs('b', '2026-03-02', 4, 'pm', 1), eggs('a', '2026-03-02', 6, 'am'), eggs('', '2026-03-02', 2),
    eggs('a', '2026-03-09', 100),
    milk('g', '2026-03-02', 3.5, 'am'), milk('g', '2026-03-02', 3, 'pm'), milk('h', '2026-03-03', 8), milk('', '2026-03-03', 20),
    milk('x', '2026-03-04', 1),
  );

  test('eggs: one row per date, oldest first, by slot, with the running total; a flock filter', () => {
    expect(eggsByDay(state, '2026-03-01', '2026-03-07')).toEqual([
      { date: '2026-03-02', am: 6, pm: 4, other: 2, total: 12, broken: 1, running: 12 },
      { date: '2026-03-03', am: 5, pm: 0, other: 0, total: 5, broken: 0, running: 17 },
    ]);
    expect(eggsByDay(state, '2026-03-01', '2026-03-07', 'a').map((r) => [r.date, r.total, r.running])).toEqual([
      ['2026-03-02', 6, 6], ['2026-03-03', 5, 11],
    ]);
    expect(eggsByDay(state, '2026-03-03', '2026-03-03')).toHaveLength(1);
  });

  test('milk: by day in pounds, the herd\'s records by the empty uid, and by animal', () => {
    expect(milkByDay(state, '2026-03-01', '2026-03-07').map((r) => [r.date, r.am, r.pm, r.other, r.lb, r.running])).toEqual([
      ['2026-03-02', 3.5, 3, 0, 6.5, 6.5], ['2026-03-03', 0, 0, 28, 28, 34.5], ['2026-03-04', 0, 0, 1, 1, 35.5],
    ]);
    expect(milkByDay(state, '2026-03-01', '2026-03-07', '').map((r) => r.lb)).toEqual([20]);
    expect(milkByAnimal(state, '2026-03-01', '2026-03-07')).toEqual([
      { uid: 'h', name: 'Hazel', lb: 8, days: 1 },
      { uid: 'g', name: 'Daisy', lb: 6.5, days: 1 },
      { uid: 'x', name: '(Removed)', lb: 1, days: 1 },
      { uid: '', name: 'The herd (Not split by animal)', lb: 20, days: 1 },
    ]);
  });
});

describe('cards', () => {
  test('a flock of 10 with 49 eggs in the last 7 days lays at 70%', () => {
    const days = ['2026-03-04', '2026-03-05', '2026-03-06', '2026-03-07', '2026-03-08', '2026-03-09', '2026-03-10'];
    const state = farm(flock('a', 10), ...days.map((d) => eggs('a', d, 7, 'am')), eggs('a', '2026-02-20', 30), on('2026-03-01', 'dated', { uid: 'a', date: '2026-03-01', type: 'male_in', d: {} }));
    const html = eggsCard(state, state.units.get('a')!, '2026-03-10');
    expect(html).toContain('49 this week · 79 last 30 days · about 70% lay rate (10 birds)');
    // Dates read as the rest of the page reads them, never as stored.
    expect(html).toContain('Male in Mar 1');
    expect(html.match(/<tr><td>/g)).toHaveLength(7);
  });

  test('without records: the hint, and nothing for a meat batch', () => {
    const state = farm(flock('a', 10), on('2025-06-01', 'unit.add', { uid: 'm', kind: 'group', species: 'poultry', count: 20, batch: { started: '2025-06-01' } }));
    expect(eggsCard(state, state.units.get('a')!, '2026-03-10')).toContain('Tap <b>Eggs collected</b> each day');
    expect(state.units.get('m')!.batch).toBeDefined();
    expect(eggsCard(state, state.units.get('m')!, '2026-03-10')).toBe('');
  });

  test('the milk card shows the week, the 30 days and a day milked in the farm\'s unit; hostile names stay text', () => {
    const state = farm(goat('g', HOSTILE[0]), milk('g', '2026-03-09', 4, 'am'), milk('g', '2026-03-09', 4, 'pm'), milk('g', '2026-03-02', 2));
    const html = milkCard(state, state.units.get('g')!, '2026-03-10');
    expect(html).toContain('8 lb this week (Mon-Sun) · 10 lb last 30 days · about 5 lb a day milked');
    expect(html).not.toContain('<script');
    expect(milkCard(farm(goat('n')), farm(goat('n')).units.get('n')!, '2026-03-10')).toBe('');
  });
});

describe('the monthly snapshot', () => {
  test('on 2026-03-01 a farm with February records gets February\'s; a farm that starts on March 1 gets none', () => {
    const old = farm(eggs('a', '2026-02-10', 3));
    expect(snapshotDue(old, '2026-03-01')).toBe('2026-02');
    expect(snapshotDue(old, '2026-03-31')).toBe('2026-02');
    const events = [on('2026-03-01', 'farm.set', { name: 'New farm' }), eggs('a', '2026-03-01', 3)];
    expect(snapshotDue(stateOf(...events), '2026-03-01')).toBeNull();
  });

  test('a stored snapshot of the month makes it not due; only a parent device in parent mode makes one', () => {
    const state = farm(eggs('a', '2026-02-10', 3));
    expect(snapshotRecord(state, '2026-03-01', false)).toBeNull();
    const record = snapshotRecord(state, '2026-03-01', true)!;
    expect(record.kind).toBe('snapshot');
    expect(record.data.month).toBe('2026-02');
    const after = farm(eggs('a', '2026-02-10', 3), ...made('2026-03-01', record));
    expect(after.snapshots.has('2026-02')).toBe(true);
    expect(snapshotDue(after, '2026-03-01')).toBeNull();
    expect(snapshotRecord(after, '2026-03-01', true)).toBeNull();
  });

  test('February 2026 with 280 eggs: 10 a day, 23.3 dozen; 10 hens that laid 224 of them lay at 80', () => {
    const state = farm(flock('hens', 10, 'Hens'), flock('bantams', 0, 'Bantams'),
      ...FEB.map((d) => eggs('hens', d, 8, 'am')), ...FEB.slice(0, 14).map((d) => eggs('', d, 4, 'pm', 1)),
      eggs('hens', '2026-01-15', 50));
    const data = snapshotData(state, '2026-02', '2026-03-01');
    expect(data.eggs).toMatchObject({ total: 280, am: 224, pm: 56, other: 0, broken: 14, days: 28, perDay: 10, dozens: 23.3, prevTotal: 50 });
    expect(data.eggs.flocks).toEqual([
      { uid: 'hens', name: 'Hens', eggs: 224, birds: 10, layRate: 80 },
      { uid: 'bantams', name: 'Bantams', eggs: 0, birds: 0, layRate: null },
    ]);
    expect(data).toMatchObject({ month: '2026-02', from: '2026-02-01', to: '2026-02-28', made: '2026-03-01' });
    expect(data.milk).toBeUndefined();
    expect(snapshotPageMarkup('2026-02', data, false, '2026-03-01')).not.toContain('🥛 Milk');
  });

  test('January compares with December of the year before; milk of the month before alone makes a milk part', () => {
    const state = farm(goat('g', 'Daisy'), eggs('a', '2025-12-05', 40), eggs('a', '2026-01-05', 30), milk('g', '2025-12-10', 12.345));
    const jan = snapshotData(state, '2026-01', '2026-02-01');
    expect(jan.eggs.prevTotal).toBe(40);
    expect(jan.milk).toMatchObject({ lb: 0, days: 0, perDay: 0, prevLb: 12.35, unit: 'lb', animals: [] });
    expect(snapshotData(state, '2026-03', '2026-04-01').milk).toBeUndefined();
  });

  test('money, animals and chores of the month', () => {
    const state = farm(
      on('2026-02-03', 'money.set', { mid: 'm1', date: '2026-02-03', kind: 'income', category: 'eggs', amount: 30.5 }),
      on('2026-02-04', 'money.set', { mid: 'm2', date: '2026-02-04', kind: 'expense', category: 'feed', amount: 45.25 }),
      on('2026-02-04', 'money.set', { mid: 'm3', date: '2026-02-04', kind: 'expense', category: 'feed', amount: 99, pid: 'kid' }),
      on('2026-01-04', 'money.set', { mid: 'm4', date: '2026-01-04', kind: 'income', category: 'eggs', amount: 99 }),
      on('2025-06-01', 'unit.add', { uid: 's', species: 'goat', name: 'Sold one' }),
      on('2026-02-10', 'unit.status', { uid: 's', status: 'sold', date: '2026-02-10' }),
      on('2025-06-01', 'unit.add', { uid: 'd', kind: 'group', species: 'poultry', name: 'Lost', count: 3 }),
      on('2026-02-11', 'unit.status', { uid: 'd', status: 'died', date: '2026-02-11' }),
      on('2025-06-01', 'unit.add', { uid: 'o', species: 'goat', name: 'Old sale' }),
      on('2026-01-10', 'unit.status', { uid: 'o', status: 'sold', date: '2026-01-10' }),
      goat('g'),
    );
    const data = snapshotData(state, '2026-02', '2026-03-01');
    expect(data.money).toEqual({ income: 30.5, expense: 45.25, net: -14.75 });
    expect(data.animals).toMatchObject({ sold: 1, died: 3, butchered: 0, active: 1 });
    expect(snapshotPageMarkup('2026-02', data, false, '2026-03-01')).toContain('<dt>Loss</dt><dd class="bad">-$14.75</dd>');
  });

  test('the Today notice: until this device opens it; eggs, milk and low feeds in it', () => {
    const data = { eggs: { total: 280 }, milk: { lb: 86, unit: 'gal' }, feeds: [{ low: true }, { low: true }, { low: false }] };
    const state = farm(...made('2026-03-01', snapshotEntry({ month: '2026-02', data })));
    const html = snapshotNotice(state, '2026-03-05', '');
    expect(html).toContain('📊 February 2026 snapshot is ready');
    expect(html).toContain('280 eggs, 10 gal milk, <span class="bad">2 feeds running low</span>, money in / out and more.');
    expect(html).toContain('href="#/production/snap-2026-02"');
    expect(snapshotNotice(state, '2026-03-05', '2026-02')).toBe('');
    expect(snapshotNotice(state, '2026-04-05', '')).toBe('');
  });

  test('a stored snapshot of another device\'s making is read as numbers and text, and shown as text', () => {
    const stored = { made: '2026-03-01', eggs: { total: '12', flocks: [{ name: HOSTILE[1], eggs: 4, birds: 2, layRate: 7 }, 'x'] }, feeds: 'none' };
    const data = readSnapshot('2026-02', stored);
    expect(data.eggs.total).toBe(0);
    expect(data.eggs.flocks).toHaveLength(1);
    expect(data.feeds).toEqual([]);
    const html = snapshotPageMarkup('2026-02', data, false, '2026-03-05');
    expect(html).not.toContain('<img');
    expect(html).toContain('Saved Mar 1 - What the farm looked like at the end of the month.');
    expect(snapshotPageMarkup('2026-02', null, false, '2026-03-05')).toContain('No snapshot for February 2026.');
  });
});


describe('incubation and hive cards', () => {
  const set = on('2026-03-01', 'unit.add', { uid: 'set', kind: 'eggs', species: 'poultry', subtype: 'chicken', birth: '2026-03-01', count: 12, name: 'Set' });

  test('an egg set on day 7: the candling row is now, the hatch row ahead; a hatch gives the result line', () => {
    const state = farm(set);
    const html = incubationCard(state, state.units.get('set')!, '2026-03-08');
    expect(html).toContain('<h3>Day 7 of 21</h3>');
    expect(html).toContain('<tr class="now"><td>Day 7</td><td>Mar 8</td><td>Candle #1</td></tr>');
    expect(html).toContain('<tr><td>Day 21</td><td>Mar 22</td><td>Hatch</td></tr>');
    const hatched = farm(set, on('2026-03-22', 'hatch', { uid: 'set', date: '2026-03-22', hatched: 10, dis: 1, clear: 1, unhatched: 2, assisted: 0, group: null }));
    const done = incubationCard(hatched, hatched.units.get('set')!, '2026-03-23');
    expect(done).toContain('<h3>Hatch result</h3>');
    expect(done).toContain('10 of 12 hatched · 1 died in the shell · 1 clear.');
    expect(done).toContain('<tr class="past"><td>Day 21</td>');
  });

  test('a hive: inspections, mites marked at the threshold, and its events newest first; hostile notes stay text', () => {
    const hive = on('2026-01-01', 'unit.add', { uid: 'h', kind: 'colony', species: 'bee', name: 'East' });
    const state = farm(hive,
      on('2026-07-01', 'inspect', { uid: 'h', date: '2026-07-01', d: { queen: 'yes', eggs: 'no', brood: '4', frames: HOSTILE[0], qcells: 'swarm', capped: true } }),
      on('2026-07-02', 'mite', { uid: 'h', date: '2026-07-02', sampled: 300, mites: 9 }),
      on('2026-07-03', 'mite', { uid: 'h', date: '2026-07-03', sampled: 300, mites: 3, method: 'sugar' }),
      on('2026-07-01', 'dated', { uid: 'h', date: '2026-07-01', type: 'queen_cells', d: { kind: 'swarm' } }),
      on('2026-07-20', 'dated', { uid: 'h', date: '2026-07-20', type: 'harvest', d: { amount: '30', unit: 'lb', queen: '' } }),
      on('2026-07-05', 'dated', { uid: 'h', date: '2026-07-05', type: 'queen_introduced', d: { queen: 'Carniolan' } }));
    const html = hiveCard(state, state.units.get('h')!, '2026-07-21');
    expect(html).toContain('<td>Jul 1</td><td>✓</td><td>✗</td><td>4</td>');
    expect(html).toContain('<td>Jul 3</td><td><b>1</b>');
    expect(html).not.toMatch(/\d{4}-\d\d-\d\d/);
    expect(html).toContain('Swarm cells (Bottom edge)');
    expect(html).not.toContain('<script');
    expect(html).toContain('<b class="bad">3</b>');
    expect(html).toContain('<b>1</b> <span class="muted">(3/300 Sugar roll)</span>');
    const events = [...html.matchAll(/<li>([^<]+)/g)].map((m) => m[1]!.trim());
    expect(events).toEqual(['Jul 20 Harvest - 30 lb', 'Jul 5 New queen put in (Caged) - Carniolan', 'Jul 1 Capped queen cells found']);
    expect(hiveCard(state, state.units.get('h')!, '2027-01-02')).toContain('<li>Jul 20, 2026 Harvest');
    expect(hiveCard(farm(hive), farm(hive).units.get('h')!)).toContain('No mite checks yet - Check at least monthly in season.');
  });
});
