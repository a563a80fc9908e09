import fc from 'fast-check';
import { describe, expect, test } from 'vitest';
import { addDays } from '../../../web/core/dates';
import type { LogEvent } from '../../../web/core/log/event';
import { alertId, atTime, leadTime, planAlerts, type AlertPlanItem } from '../../../web/chores/alerts';
import { planAlertsInSlices } from '../../../web/chores/alerts/plan-alerts';
import { ev } from '../core/support/events';
import { add, farm as careFarm } from '../health/care-farms';
import { choreSet, doneBy, farm, farmWith, person } from './support';

const TODAY = '2026-06-20';
const HOUR = 3_600_000;
const at = (date: string, time: string) => atTime(date, time);
const keys = (items: AlertPlanItem[]) => items.map((i) => i.key);
const local = (ms: number) => {
  const d = new Date(ms);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')} `
    + `${String(d.getHours()).padStart(2, '0')}:${String(d.getMinutes()).padStart(2, '0')}`;
};
const e = (kind: string, data: Record<string, unknown>, when = '2026-06-01T12:00:00.000Z'): LogEvent => ev(kind, data, 'pc', when);
const alertsFor = (key: string, offsets: string[]) => e('alert.set', { key, offsets });

describe('alert ids', () => {
  test('the key "abc" gives 220461165, and a key always gives its id', () => {
    expect(alertId('abc')).toBe(220461165);
    expect(alertId('c|x|2026-06-20|1h')).toBe(alertId('c|x|2026-06-20|1h'));
    expect(alertId('c|x|2026-06-20|1h')).not.toBe(alertId('c|x|2026-06-21|1h'));
  });

  test('every id is a whole number from 1000 to 2,000,000,999 and fits a signed 32-bit number', () => {
    fc.assert(fc.property(fc.string({ unit: 'binary' }), (key) => {
      const id = alertId(key);
      return Number.isInteger(id) && id >= 1000 && id <= 2_000_000_999 && (id | 0) === id;
    }), { numRuns: 2000 });
  });
});

describe('alert times', () => {
  test.each([
    ['06:00', '2026-06-20 06:00'], ['7', '2026-06-20 07:00'], ['', '2026-06-20 00:00'], [':30', '2026-06-20 00:30'],
  ])('atTime(%s)', (time, wall) => expect(local(atTime(TODAY, time))).toBe(wall));

  test.each([
    ['10d', null, '2026-06-10 06:00'], ['1d', '18:00', '2026-06-19 06:00'], ['1h', '18:00', '2026-06-20 17:00'],
    ['12h', null, '2026-06-19 18:00'], ['3w', null, null], ['1.5h', null, null], ['d', null, null], ['', null, null],
  ])('lead %s before a due time of %s', (lead, time, wall) => {
    const when = leadTime(TODAY, time, lead, '06:00');
    expect(when === null ? null : local(when)).toBe(wall);
  });

  test('an hour lead takes real hours, also across a clock change', () => {
    expect(at('2026-11-01', '12:00') - leadTime('2026-11-01', '12:00', '12h', '06:00')!).toBe(12 * HOUR);
    expect(at('2026-03-08', '12:00') - leadTime('2026-03-08', '12:00', '12h', '06:00')!).toBe(12 * HOUR);
  });
});

describe('chore leads', () => {
  const daily = farmWith(choreSet('milk', { every: 'daily', time: '07:00', start: '2026-01-01' }));

  test('a 07:00 chore with a 1 h lead: planned at 05:00 it alerts at 06:00, planned at 06:30 it does not', () => {
    const early = planAlerts(daily, at(TODAY, '05:00'), TODAY);
    const item = early.find((i) => i.key === `c|milk|${TODAY}|1h`)!;
    expect([local(item.at), item.title, item.body]).toEqual(['2026-06-20 06:00', 'milk', '7:00 AM']);
    expect(keys(planAlerts(daily, at(TODAY, '06:30'), TODAY))).not.toContain(`c|milk|${TODAY}|1h`);
  });

  test('a daily chore is planned four days ahead, other chores to the end of the window, at most 10 dates', () => {
    const state = farmWith(choreSet('milk', { every: 'daily', time: '07:00' }), choreSet('hoof', { every: 'weekly', weekdays: [1], time: '09:00' }),
      choreSet('egg', { every: 'days', n: 1, time: '09:00' }));
    const items = planAlerts(state, at(TODAY, '00:00'), TODAY, { max: 1000 });
    const dates = (cid: string) => items.filter((i) => i.key.startsWith(`c|${cid}|`)).map((i) => i.key.split('|')[2]);
    expect(dates('milk')).toEqual([0, 1, 2, 3].map((n) => addDays(TODAY, n)));
    expect(dates('hoof')).toEqual(['2026-06-22', '2026-06-29', '2026-07-06', '2026-07-13', '2026-07-20']);
    expect(dates('egg')).toHaveLength(10);
  });

  test('planning again gives the same items; done and excused days drop out', () => {
    const now = at(TODAY, '00:00');
    expect(planAlerts(daily, now, TODAY)).toEqual(planAlerts(daily, now, TODAY));
    const checked = farmWith(choreSet('milk', { every: 'daily', time: '07:00' }),
      e('chore.done', { cid: 'milk', date: TODAY, at: '2026-06-20T05:00:00Z', by: null, photo: null, note: '' }),
      e('chore.skip', { cid: 'milk', date: addDays(TODAY, 1), by: null }));
    const dates = keys(planAlerts(checked, now, TODAY)).filter((k) => k.startsWith('c|')).map((k) => k.split('|')[2]);
    expect(dates).toEqual([addDays(TODAY, 2), addDays(TODAY, 3)]);
  });

  test.each([
    ['its own time', { time: '07:00' }, {}, '7:00 AM', '06:00'],
    ['no time: an hour before the alert time', { time: null, photo: 'required' }, {}, 'Today · photo needed', '05:00'],
    ['an earlier deadline', { time: '17:00' }, { time: '15:00' }, 'Done by 3:00 PM', '14:00'],
    ['a later single deadline keeps the own time', { time: '07:00' }, { time: '15:00' }, '7:00 AM', '06:00'],
    ['a per-part deadline moves it later', { slot: 'am' }, { time: '09:30', slots: { am: '09:30' } }, 'Done by 9:30 AM', '08:30'],
  ])('body and time: %s', (_name, fields, record, body, wall) => {
    const events = [choreSet('c', { every: 'daily', ...fields }), alertsFor('c', ['1h'])];
    if (Object.keys(record).length) events.push(doneBy(TODAY, record));
    const item = planAlerts(farmWith(...events), at(TODAY, '00:00'), TODAY).find((i) => i.key === `c|c|${TODAY}|1h`)!;
    expect([item.body, local(item.at).slice(11)]).toEqual([body, wall]);
  });

  test('own leads replace the default, an empty list plans nothing, and only three count', () => {
    const state = farmWith(choreSet('a', { every: 'weekly', weekdays: [3], time: '07:00' }), alertsFor('a', ['7d', '3d', '1d']),
      choreSet('b', { every: 'weekly', weekdays: [3], time: '07:00' }), alertsFor('b', []));
    const items = keys(planAlerts(state, at(TODAY, '00:00'), TODAY, { max: 1000 }));
    expect(items.filter((k) => k.startsWith('c|a|2026-07-01'))).toEqual(['c|a|2026-07-01|7d', 'c|a|2026-07-01|3d', 'c|a|2026-07-01|1d']);
    expect(items.some((k) => k.startsWith('c|b|'))).toBe(false);
  });

  test('with max 60 of about a hundred, the 60 earliest are kept in time order', () => {
    const chores = Array.from({ length: 25 }, (_, i) => choreSet(`c${i}`, { every: 'daily', time: `${String(8 + (i % 12)).padStart(2, '0')}:00` }));
    const state = farmWith(...chores);
    const all = planAlerts(state, at(TODAY, '00:00'), TODAY, { max: 1000 });
    expect(all.length).toBeGreaterThanOrEqual(100);
    expect(planAlerts(state, at(TODAY, '00:00'), TODAY)).toEqual(all.slice(0, 60));
    expect(all.every((item, i) => i === 0 || all[i - 1]!.at < item.at || (all[i - 1]!.at === item.at && all[i - 1]!.key < item.key))).toBe(true);
  });
});

describe('morning summaries', () => {
  test('each day with chores or reminders, at the alert time, with up to three titles', () => {
    const state = farmWith(farm({ alertTime: '05:30' }), choreSet('Water', { every: 'daily' }), choreSet('Feed', { every: 'daily' }),
      choreSet('Hoof', { every: 'weekly', weekdays: [1], start: TODAY }));
    const items = planAlerts(state, at(TODAY, '05:00'), TODAY, { max: 1000 }).filter((i) => i.key.startsWith('summary|'));
    expect(items.map((i) => [i.key, local(i.at)])).toEqual([0, 1, 2, 3, 4, 5, 6].map((n) => [`summary|${addDays(TODAY, n)}`, `${addDays(TODAY, n)} 05:30`]));
    const monday = items.find((i) => i.key === 'summary|2026-06-22')!;
    expect([monday.title, monday.body.split(' · ').length]).toEqual(['Today: 3 chores', 2]);
    expect(items[0]!.title).toBe('Today: 2 chores');
  });

  test('reminders are counted with the chores', () => {
    const state = careFarm(add('a', { species: 'goat', sex: 'F', name: 'Ann', birth: '2026-05-01' }), choreSet('Water', { every: 'daily' }));
    const item = planAlerts(state, at('2026-06-12', '00:00'), '2026-06-12').find((i) => i.key === 'summary|2026-06-12')!;
    expect(item.title).toMatch(/^Today: \d+ reminders? and 1 chore$/);
    expect(item.body.split(' · ')).toHaveLength(3);
    expect(item.body).toMatch(/ · Water$/);
  });

  test('on a summer-time change day the summary is at 06:00 local', () => {
    const state = farmWith(choreSet('Water', { every: 'daily' }));
    for (const day of ['2026-03-08', '2026-11-01']) {
      const items = planAlerts(state, at(addDays(day, -1), '12:00'), addDays(day, -1), { max: 1000 });
      expect(local(items.find((i) => i.key === `summary|${day}`)!.at)).toBe(`${day} 06:00`);
    }
  });
});

describe('reminder leads', () => {
  // A doe kid born 2026-05-01: her bucks are separated on 2026-07-30.
  const DUE = '2026-07-30';
  const KEY = 'gt_separate_bucks|a';
  const goat = add('a', { species: 'goat', sex: 'F', name: 'Ann', birth: '2026-05-01' });

  test.each([
    ['41 days ahead is not looked at', 41, '12d', null],
    ['40 days ahead is, when its lead reaches into the window', 40, '12d', '2026-07-18 06:00'],
    ['a 10 d lead of a reminder due in 38 days alerts in 28 days', 38, '10d', '2026-07-20 06:00'],
    ['a 1 d lead of a reminder due in 38 days falls after the window', 38, '1d', null],
  ])('%s', (_name, ahead, lead, wall) => {
    const today = addDays(DUE, -ahead);
    const state = careFarm(goat, alertsFor(KEY, [lead]));
    const item = planAlerts(state, at(today, '00:00'), today).find((i) => i.key === `t|${KEY}|${lead}`);
    expect(item ? local(item.at) : null).toBe(wall);
    if (item) expect([item.title, item.body]).toEqual([expect.stringMatching(/^Separate buck kids/), `Ann · due ${DUE} (${lead === '10d' ? '10 days before' : lead})`]);
  });

  test('the big defaults for a critical reminder, nothing for others; "today" on the due day', () => {
    const state = careFarm(goat, alertsFor('gt_cdt_kid_1|a', ['1d', '12h']));
    const items = planAlerts(state, at('2026-06-10', '00:00'), '2026-06-10', { max: 1000 }).filter((i) => i.key.startsWith('t|'));
    expect(items.map((i) => [i.key, local(i.at), i.body])).toEqual([
      ['t|gt_cdt_kid_1|a|12h', '2026-06-11 18:00', 'Ann · due 2026-06-12 (12 hours before)'],
      ['t|gt_cdt_kid_1|a|1d', '2026-06-11 06:00', 'Ann · due 2026-06-12 (the day before)'],
    ].sort((a, b) => (a[1]! < b[1]! ? -1 : 1)));
  });
});

describe('a kids device', () => {
  const state = careFarm(
    person('kid'), person('sis'), person('mom', 'parent'), add('a', { species: 'goat', sex: 'F', name: 'Ann', birth: '2026-05-01' }),
    alertsFor('gt_cdt_kid_1|a', ['1d']),
    choreSet('mine', { every: 'daily', time: '07:00', assign: ['kid'] }), choreSet('hers', { every: 'daily', time: '07:00', assign: ['sis'] }),
    choreSet('ours', { every: 'daily', assign: [] }), alertsFor('ours', ['1d']),
    doneBy('2026-06-10', { time: '16:00' }),
    e('photo.submit', { id: 's1', photo: 'p1', kind: 'tag' }, '2026-06-05T12:00:00.000Z'),
  );

  test('plans only its own and unassigned chores, its summaries and its done-by deadlines', () => {
    const items = planAlerts(state, at('2026-06-10', '00:00'), '2026-06-10', { person: 'kid', max: 1000 });
    expect(new Set(keys(items).map((k) => k.split('|')[0]))).toEqual(new Set(['summary', 'c', 'dby']));
    expect(new Set(keys(items).filter((k) => k.startsWith('c|')).map((k) => k.split('|')[1]))).toEqual(new Set(['mine', 'ours']));
    const dby = items.filter((i) => i.key.startsWith('dby|')).map((i) => [i.key, local(i.at), i.title, i.body]);
    expect(dby).toEqual([
      ['dby|2026-06-10|16:00|30', '2026-06-10 15:30', '⏰ 30 minutes - Chores done by 4:00 PM', '1 chore left'],
      ['dby|2026-06-10|16:00|0', '2026-06-10 16:00', '⏰ Chores were due by 4:00 PM', '1 chore not checked off'],
    ]);
  });

  test.each([['the kids device', 'kid'], ['the farm device', null]])('%s: the plan worked out in slices is the same plan', async (_name, who) => {
    const options = { person: who, max: 1000 };
    let pauses = 0;
    const sliced = await planAlertsInSlices(state, at('2026-06-10', '00:00'), '2026-06-10', options, async () => {
      pauses += 1;
    });
    expect(sliced).toEqual(planAlerts(state, at('2026-06-10', '00:00'), '2026-06-10', options));
    expect(pauses).toBeGreaterThan(1);
  });

  test('the farm device plans the reminders and the waiting picture, and no done-by deadlines', () => {
    const items = planAlerts(state, at('2026-06-10', '00:00'), '2026-06-10', { max: 1000 });
    const kinds = new Set(keys(items).map((k) => k.split('|')[0]));
    expect([kinds.has('t'), kinds.has('photos'), kinds.has('dby')]).toEqual([true, true, false]);
  });
});

describe('the farm alerts', () => {
  test('a picture sent 5 days ago alerts today, tomorrow and the day after', () => {
    const state = farmWith(e('photo.submit', { id: 's1', photo: 'p1' }, '2026-06-15T12:00:00.000Z'),
      e('photo.submit', { id: 's2', photo: 'p2' }, '2026-06-19T12:00:00.000Z'));
    const items = planAlerts(state, at(TODAY, '00:00'), TODAY).filter((i) => i.key.startsWith('photos|'));
    expect(items.map((i) => [i.key, local(i.at)])).toEqual([0, 1, 2].map((n) => [`photos|${addDays(TODAY, n)}`, `${addDays(TODAY, n)} 06:00`]));
    expect([items[0]!.title, items[0]!.body]).toEqual(['📥 2 photos waiting for you', 'Home › Needs attention › Photos to review']);
  });

  test('a fresh picture waits two days before it alerts', () => {
    const state = farmWith(e('photo.submit', { id: 's1', photo: 'p1' }, '2026-06-20T12:00:00.000Z'));
    expect(keys(planAlerts(state, at(TODAY, '00:00'), TODAY))).toEqual(['photos|2026-06-22', 'photos|2026-06-23', 'photos|2026-06-24']);
  });

  test('a drop-off without a time uses the alert time; with a time, the hour before and the processor\'s words', () => {
    const events = [
      add('a', { species: 'pig', name: 'Pinky' }), add('b', { species: 'pig', name: 'Porky' }),
      e('processor.set', { id: 'p', name: 'Hill Meats', where: 'Route 9', instr: { pig: 'No feed after noon' } }),
      e('unit.toproc', { uid: 'a', pid: 'p', dropoff: '2026-06-25' }), e('unit.toproc', { uid: 'b', pid: 'gone', dropoff: '2026-06-26T08:30' }),
    ];
    const items = planAlerts(careFarm(...events), at(TODAY, '00:00'), TODAY, { max: 1000 }).filter((i) => i.key.startsWith('drop|'));
    expect(items.map((i) => [i.key, local(i.at), i.title, i.body])).toEqual([
      ['drop|a|2026-06-25|-1', '2026-06-24 06:00', '🚚 Tomorrow: Pinky to Hill Meats', 'Drop-off 06:00. Pull feed as Hill Meats asks: No feed after noon.'],
      ['drop|a|2026-06-25|h', '2026-06-25 05:00', '🚚 Pinky to Hill Meats in an hour', 'Drop-off 06:00 - Route 9'],
      ['drop|b|2026-06-26T08:30|-1', '2026-06-25 06:00', '🚚 Tomorrow: Porky to the processor', 'Drop-off 08:30. Pull feed as the processor asks.'],
      ['drop|b|2026-06-26T08:30|h', '2026-06-26 07:30', '🚚 Porky to the processor in an hour', 'Drop-off 08:30'],
    ]);
  });

  // Ten a day from the 19th: 180 lb (18 days) and 30 lb (3 days) on hand today.
  test('feed low: on the day the stock reaches its low days, or today when it is already low', () => {
    const feed = (fid: string, lowDays: number, bags: number) => [
      e('feed.set', { fid, name: `Feed ${fid}`, unit: 'lb', bagSize: 50, lowDays }),
      e('feed.buy', { fid, date: '2026-06-19', bags, size: 50, price: 10 }),
      e('ration.set', { rid: `r${fid}`, fid, uids: ['g'], perHead: 10, active: true }),
    ];
    const state = careFarm(add('g', { species: 'goat', name: 'G' }), ...feed('f', 7, 4), ...feed('x', 7, 1));
    const items = planAlerts(state, at(TODAY, '00:00'), TODAY).filter((i) => i.key.startsWith('feed|'));
    expect(items.map((i) => [i.key, i.title, i.body])).toEqual([
      [`feed|x|${TODAY}`, 'Feed low: Feed x', 'About 3 days left - Time to buy more'],
      ['feed|f|2026-07-01', 'Feed low: Feed f', 'About 7 days left - Time to buy more'],
    ]);
  });

  test('a withdrawal hold ends at the alert time of its clear day', () => {
    const state = careFarm(add('a', { species: 'goat', name: 'Ann', sex: 'F' }),
      e('treat', { tid: 't1', uids: ['a'], date: '2026-06-18', product: 'Drug', meat_days: 7 }));
    const item = planAlerts(state, at(TODAY, '00:00'), TODAY).find((i) => i.key.startsWith('hold|'))!;
    expect([item.key, local(item.at), item.title, item.body]).toEqual([
      'hold|t1|meat|2026-06-26', '2026-06-26 06:00', '✅ Ann: meat (harvest) OK again today', 'The Drug withdrawal is over (the time you entered).',
    ]);
  });
});
