import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { choreLanes, onTimeShare } from '../../../../web/chores/home/lanes';
import { homeItems, lateDoneToday } from '../../../../web/chores/home/items';
import { dayParts, timeBand } from '../../../../web/chores/home/day-parts';
import { progressRing } from '../../../../web/chores/home/progress-ring';
import { hiddenFreqs, homeLayout, phoneLayout, putAwayKeys, savePutAway, setHomeLayout, setPhoneLayout, toggleHiddenFreq } from '../../../../web/chores/home/prefs';
import { HOSTILE } from '../../../support/hostile';
import { choreSet, done, doneAt, farmWith, person } from '../support';

const TODAY = '2026-06-10';

function memoryStorage(): Storage {
  const items = new Map<string, string>();
  return {
    get length() { return items.size; },
    clear: () => items.clear(),
    getItem: (k: string) => items.get(k) ?? null,
    key: (i: number) => [...items.keys()][i] ?? null,
    removeItem: (k: string) => { items.delete(k); },
    setItem: (k: string, v: string) => { items.set(k, String(v)); },
  };
}

describe('lanes', () => {
  const state = farmWith(
    person('dad', 'parent'), person('amy'), person('ben'),
    choreSet('feed', { every: 'daily', assign: ['amy', 'ben'] }),
    choreSet('mow', { every: 'daily', assign: ['dad'] }),
    choreSet('gate', { every: 'daily' }),
    done('feed', TODAY, 'amy'),
  );
  const lanes = choreLanes(state, homeItems(state, TODAY), TODAY);

  test('youths first, a chore of two in both lanes, then the Anyone lane', () => {
    expect(lanes.map((l) => l.pid)).toEqual(['amy', 'ben', 'dad', null]);
    expect(lanes.map((l) => l.items.map((i) => i.chore.cid))).toEqual([['feed'], ['feed'], ['mow'], ['gate']]);
    expect(lanes[3]).toMatchObject({ name: 'Anyone', color: '#8A7462' });
  });

  test('one check-off is done in both lanes of a shared chore', () => {
    expect(lanes[0]!.doneToday.length).toBe(1);
    expect(lanes[1]!.doneToday.length).toBe(1);
    expect(lanes[2]!.todo.length).toBe(1);
  });

  test('a farm with no chores still has the Anyone lane; people without items have none', () => {
    const empty = farmWith(person('amy'));
    expect(choreLanes(empty, [], TODAY).map((l) => l.pid)).toEqual([null]);
  });

  test.each([
    [{ done: 0, late: 0, missed: 0 }, null],
    [{ done: 3, late: 1, missed: 0 }, 75],
    [{ done: 1, late: 1, missed: 1 }, 33],
  ])('on time share of %o is %s', (stats, pct) => {
    expect(onTimeShare(stats)).toBe(pct);
  });
});

describe('check-offs made today for earlier days', () => {
  test('a check-off just after local midnight counts on the local day it was made', () => {
    const state = farmWith(
      choreSet('feed', { every: 'daily' }),
      doneAt('feed', '2026-06-09', '2026-06-10T00:30'),
      doneAt('feed', '2026-06-08', '2026-06-09T23:50'),
    );
    expect(lateDoneToday(state, TODAY).map((i) => i.date)).toEqual(['2026-06-09']);
    expect(lateDoneToday(state, '2026-06-09').map((i) => i.date)).toEqual(['2026-06-08']);
    const items = homeItems(state, TODAY);
    expect(items.filter((i) => i.done).map((i) => i.key)).toEqual(['feed|2026-06-09']);
  });

  test('a gone chore brings no item', () => {
    const state = farmWith(choreSet('feed', { every: 'daily' }), doneAt('feed', '2026-06-09', '2026-06-10T07:00'), choreSet('feed', { every: 'daily', gone: true }));
    expect(lateDoneToday(state, TODAY)).toEqual([]);
  });
});

describe('hidden kinds', () => {
  test('hiding weekly removes weekly chores from the items and the glance counts', () => {
    const state = farmWith(choreSet('feed', { every: 'daily' }), choreSet('clean', { every: 'weekly', weekdays: [3] }));
    expect(homeItems(state, TODAY).length).toBe(2);
    const shown = homeItems(state, TODAY, new Set(['weekly']));
    expect(shown.map((i) => i.chore.cid)).toEqual(['feed']);
    expect(dayParts(state, shown, TODAY).ofN).toBe(1);
  });
});

describe('day parts', () => {
  const state = farmWith(
    choreSet('milk', { every: 'daily', slot: 'am' }),
    choreSet('eggs', { every: 'daily', slot: 'pm' }),
    choreSet('water', { every: 'daily' }),
    choreSet('fence', { every: 'daily', time: '12:30' }),
    done('milk', TODAY),
    choreSet('old', { every: 'daily', start: '2026-06-01' }),
  );
  test('per part that has items, with done of; late items counted apart', () => {
    const items = homeItems(state, TODAY).filter((i) => i.chore.cid !== 'old');
    const g = dayParts(state, items, TODAY);
    expect(g.parts.map((p) => [p.k, p.done, p.of])).toEqual([['am', 1, 1], ['mid', 0, 1], ['pm', 0, 1], ['any', 0, 1]]);
    expect([g.doneN, g.ofN, g.late]).toEqual([1, 4, 0]);
  });
});

describe('time bands', () => {
  test.each([
    ['06:00', 0], ['09:59', 0], ['10:00', 1], ['13:59', 1], ['14:00', 2], ['17:30', 2], ['18:00', 3], ['23:59', 3], [null, 4], ['', 4], ['soon', 4],
  ])('%s is band %i', (time, band) => {
    expect(timeBand(time)).toBe(band);
  });
});

describe('progress ring', () => {
  test.each([
    [2, 4, 58, 0.5],
    [0, 0, 58, 1],
    [3, 3, 46, 1],
    [0, 5, 54, 0],
  ])('%i of %i at %i px fills %s of the circle', (d, of, size, share) => {
    const svg = progressRing(d, of, '#123456', size);
    const r = size / 2 - 5;
    expect(svg).toContain(`width="${size}"`);
    expect(svg).toContain(`r="${r}"`);
    const c = 2 * Math.PI * r;
    expect(svg).toContain(`stroke-dasharray="${(share * c).toFixed(2)} ${c.toFixed(2)}"`);
    expect(svg).toContain(`font-size="${Math.round(size * 0.26)}"`);
    expect(svg).toContain(`aria-label="${d} of ${of} done"`);
    expect(svg).toContain(`>${d}/${of}</text>`);
  });
  test('a hostile colour stays an attribute value', () => {
    for (const text of HOSTILE) expect(progressRing(1, 2, text)).not.toMatch(/<(script|img|svg onload)/);
  });
});

describe('device choices', () => {
  beforeEach(() => { (globalThis as { localStorage?: Storage }).localStorage = memoryStorage(); });
  afterEach(() => { delete (globalThis as { localStorage?: Storage }).localStorage; });

  test('layouts default to dashboard and home, and read back what was stored', () => {
    expect([homeLayout(), phoneLayout()]).toEqual(['dash', 'home']);
    setHomeLayout('time');
    setPhoneLayout('list');
    expect([homeLayout(), phoneLayout()]).toEqual(['time', 'list']);
    localStorage.setItem('wbq-home', 'bogus');
    expect(homeLayout()).toBe('dash');
  });

  test('put-away keys of yesterday are ignored today', () => {
    savePutAway('2026-06-09', ['a|2026-06-09']);
    expect(putAwayKeys(TODAY).size).toBe(0);
    expect([...putAwayKeys('2026-06-09')]).toEqual(['a|2026-06-09']);
    localStorage.setItem('wbq.home.putaway', 'not json');
    expect(putAwayKeys(TODAY).size).toBe(0);
  });

  test('toggling a kind hides and shows it', () => {
    toggleHiddenFreq('weekly');
    expect([...hiddenFreqs()]).toEqual(['weekly']);
    toggleHiddenFreq('weekly');
    expect(hiddenFreqs().size).toBe(0);
  });
});
