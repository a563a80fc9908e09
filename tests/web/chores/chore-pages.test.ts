import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { BOARD_KEY, boardFilter, resetLoadedFilter, setBoardFilter, type BoardFilter } from '../../../web/chores/board/board-filter';
import { boardCards, frequencyText, shownChores } from '../../../web/chores/board/board-model';
import { boardMarkup } from '../../../web/chores/board/board-page';
import { libraryMarkup } from '../../../web/chores/library/library-dialog';
import { libraryLines, orderedCategories, ownText, petChipName, pickTitle } from '../../../web/chores/library/library-view';
import { choresPageMarkup, type ChoresPageView } from '../../../web/chores/pages/chores-page';
import { eggsTodayLine } from '../../../web/chores/pages/eggs-today';
import { reportCardLineFor } from '../../../web/chores/report/report-card-line';
import { reportCardMarkup, reportWeek, tallyLine } from '../../../web/chores/report/report-card-page';
import { weekReport } from '../../../web/chores/report/week-report';
import { assignedAfter } from '../../../web/chores/setup/bulk-actions';
import { choreFormMarkup } from '../../../web/chores/setup/chore-form-markup';
import { ev } from '../core/support/events';
import { SET_AT, choreSet, done, farm, farmWith, only, person } from './support';

const HOSTILE = '<img src=x onerror="alert(1)">&';
const TODAY = '2024-01-10';
const rec = (kind: string, data: Record<string, unknown>) => ev(kind, data, 'pc', SET_AT);
const ALL: BoardFilter = { cat: '*', every: '*', view: 'person', who: '*' };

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

describe('the board', () => {
  test.each([
    [{ every: 'daily' }, 'Daily'],
    [{ every: 'daily', seasons: ['spring'] }, 'Daily (Spring)'],
    [{ every: 'days', n: 3 }, 'Every 3 days'],
    [{ every: 'weekly', range: { from: '03-15', to: '05-31' } }, 'Weekly (Mar 15 to May 31)'],
    [{ every: 'once', seasons: ['fall'] }, 'Once (Fall)'],
    [{ every: 'once' }, 'Once a year'],
    [{ every: 'one', start: '2024-02-03' }, 'One time (Feb 3)'],
    [{ every: 'occ' }, 'Occasional'],
    [{ every: 'monthly' }, 'Monthly'],
  ])('frequency of %o: %s', (fields, text) => {
    expect(frequencyText(only(farmWith(choreSet('c', fields))), TODAY)).toBe(text);
  });

  test('"Seasonal / Dates" shows a daily chore with a season and "Daily" hides it; group and person filters', () => {
    const state = farmWith(person('kid'), choreSet('plain', { title: 'B' }), choreSet('spring', { title: 'A', seasons: ['spring'] }),
      choreSet('once', { every: 'once', title: 'C' }), choreSet('goat', { title: 'D', cat: 'goats', assign: ['kid'] }));
    const ids = (f: Partial<BoardFilter>) => shownChores(state, { ...ALL, ...f }).map((c) => c.cid);
    expect(ids({ every: 'seasonal' })).toEqual(['spring', 'once']);
    expect(ids({ every: 'daily' })).toEqual(['goat', 'plain']);
    expect(ids({ cat: 'goats' })).toEqual(['goat']);
    expect(ids({ who: 'kid' })).toEqual(['goat']);
    expect(ids({ who: '-' })).toEqual(['spring', 'plain', 'once']);
  });

  test('a chore of two people is on both cards "with" the other; paused last under "Paused" with no mark', () => {
    const state = farmWith(person('amy'), person('bo'),
      choreSet('both', { title: 'Feed', assign: ['amy', 'bo'] }), choreSet('wk', { title: 'Hutch', every: 'weekly', weekdays: [3], assign: ['amy'] }),
      choreSet('off', { title: 'Aaa', assign: ['amy'], active: false }), choreSet('any', { title: 'Gate' }), done('both', TODAY, 'bo'));
    const cards = boardCards(state, ALL, TODAY);
    expect(cards.map((c) => c.person?.pid ?? 'anyone')).toEqual(['amy', 'bo', 'anyone']);
    const amy = cards[0]!;
    expect(amy.rows.map((r) => [r.chore.cid, r.heading, r.mark, r.others])).toEqual([
      ['both', 'Daily', 'done', ['bo']], ['wk', 'Weekly', 'due', []], ['off', 'Paused', '', []],
    ]);
    expect([amy.due, amy.doneToday]).toEqual([2, 1]);
    expect(cards[1]!.rows[0]!.others).toEqual(['amy']);
    const html = boardMarkup(state, ALL, true, TODAY);
    expect(html).toContain('Daily · with bo');
    expect(html).toContain('3 chores · today 1 of 2 done');
  });

  test('a filtered person gets a card even when empty; "Nothing here with these filters."', () => {
    const state = farmWith(person('amy'), choreSet('a', { title: 'Gate' }));
    const filter = { ...ALL, who: 'amy', cat: 'goats' };
    expect(boardCards(state, filter, TODAY).map((c) => c.person?.pid)).toEqual(['amy']);
    expect(boardMarkup(state, filter, true, TODAY)).toContain('Nothing here with these filters.');
    expect(boardMarkup(farmWith(), ALL, true, TODAY)).toContain('<span class="chip">Anyone</span>');
  });

  test('the grid under a filter that no chore passes says "No chores match."; a farm with no chores says how to add some', () => {
    const grid = { ...ALL, view: 'grid' as const, cat: 'goats' };
    expect(boardMarkup(farmWith(choreSet('a', { title: 'Gate' })), grid, true, TODAY)).toContain('<p class="muted">No chores match.</p>');
    expect(boardMarkup(farmWith(), grid, true, TODAY)).toContain('No chores here yet. Add some from the 📚 Library.');
    expect(boardMarkup(farmWith(), grid, true, TODAY)).not.toContain('No chores match.');
  });

  test('by person, a filter that leaves no card says "No chores match." instead of a blank board', () => {
    const state = farmWith(person('amy'), choreSet('a', { title: 'Gate', assign: ['amy'] }));
    expect(boardCards(state, { ...ALL, cat: 'goats' }, TODAY)).toEqual([]);
    expect(boardMarkup(state, { ...ALL, cat: 'goats' }, true, TODAY)).toContain('<p class="muted">No chores match.</p>');
    expect(boardMarkup(state, ALL, true, TODAY)).not.toContain('No chores match.');
  });

  test('outside parent mode only the line shows', () => {
    const state = farmWith(choreSet('a'));
    expect(boardMarkup(state, ALL, false, TODAY)).not.toContain('bdcards');
    expect(boardMarkup(state, ALL, false, TODAY)).toContain('The chore board is for the PC and parent phones.');
  });

  describe('the stored filter', () => {
    beforeEach(() => {
      (globalThis as { localStorage?: Storage }).localStorage = memoryStorage();
      resetLoadedFilter();
    });
    afterEach(() => {
      delete (globalThis as { localStorage?: Storage }).localStorage;
      resetLoadedFilter();
    });

    test('view and person are stored; group and frequency only while loaded; a person gone reads as everyone', () => {
      const state = farmWith(person('amy'), choreSet('g', { cat: 'goats' }));
      setBoardFilter({ view: 'grid', who: 'amy', cat: 'goats' }, state);
      setBoardFilter({ every: 'weekly' }, state);
      expect(JSON.parse(localStorage.getItem(BOARD_KEY)!)).toEqual({ view: 'grid', who: 'amy' });
      expect(boardFilter(state)).toEqual({ cat: 'goats', every: 'weekly', view: 'grid', who: 'amy' });
      resetLoadedFilter();
      expect(boardFilter(state)).toEqual({ cat: '*', every: '*', view: 'grid', who: 'amy' });
      const gone = farmWith(...state.log, rec('person.set', { pid: 'amy', active: false }));
      expect(boardFilter(gone).who).toBe('*');
      localStorage.setItem(BOARD_KEY, '{not json');
      expect(boardFilter(state)).toMatchObject({ view: 'person', who: '*' });
    });

    test('a group whose last chore is removed reads as all groups; "My chores" is a group of its own', () => {
      const state = farmWith(choreSet('g', { cat: 'goats' }), choreSet('m'));
      setBoardFilter({ cat: 'goats' }, state);
      expect(boardFilter(state).cat).toBe('goats');
      const removed = farmWith(...state.log, rec('chore.set', { cid: 'g', gone: true, active: false }));
      expect(boardFilter(removed).cat).toBe('*');
      expect(boardMarkup(removed, boardFilter(removed), true, TODAY)).toContain('<option value="*" selected>All groups</option>');
      setBoardFilter({ cat: '' }, state);
      expect(boardFilter(state).cat).toBe('');
      expect(boardFilter(farmWith(...state.log, rec('chore.set', { cid: 'm', gone: true, active: false }))).cat).toBe('*');
    });
  });
});

describe('the library view', () => {
  test('kept species first, pets apart with short names', () => {
    const state = farmWith(farm({ species: ['bee', 'cattle'] }));
    expect(orderedCategories(state).farm.map((c) => c.id)).toEqual(['cattle', 'bees', 'goats', 'chickens', 'swine', 'rabbits', 'alpacas', 'firewood']);
    expect(orderedCategories(state).pets.map((c) => petChipName(c.name))).toEqual(['Dog', 'Cat', 'Rabbit', 'Goat']);
  });

  test('an own entry shows only in its cell, after the built-in texts; used keys marked', () => {
    const state = farmWith(rec('chorelib.add', { id: 'e1', cat: 'chickens', freq: 'weekly', title: 'Oil the hinges' }),
      choreSet('c', { lib: 'chickens|weekly|xe1' }), choreSet('d', { lib: 'chickens|weekly|0' }));
    const lines = libraryLines(state, 'chickens', 'weekly');
    expect(lines).toHaveLength(16);
    expect(lines[0]).toMatchObject({ used: true, own: null });
    expect(lines[15]).toEqual({ key: 'chickens|weekly|xe1', title: 'Oil the hinges', used: true, own: 'e1' });
    expect(libraryLines(state, 'chickens', 'daily').some((l) => l.own)).toBe(false);
    expect(pickTitle(state, 'chickens|weekly|xe1')).toEqual({ cat: 'chickens', freq: 'weekly', title: 'Oil the hinges' });
    expect(pickTitle(state, 'chickens|weekly|xgone')).toBeNull();
    const html = libraryMarkup(state, { cat: 'chickens', freq: 'weekly', picks: new Set(['goats|daily|0']), people: new Set() });
    expect(html).toContain('(Yours, already added)');
    expect(html).toContain('Goats (1)');
    expect(html).toContain('Tick all 16');
    expect(html).toContain('1 picked across all groups.');
  });

  test.each([['  milk the goats ', 'Milk the goats'], ['x', 'X'], ['   ', '']])('own text %j -> %j', (typed, text) => expect(ownText(typed)).toBe(text));
});

test.each([
  ['only', ['a', 'b'], ['b', 'c'], ['b', 'c']],
  ['only', ['a'], [], []],
  ['add', ['a', 'b'], ['b', 'c'], ['a', 'b', 'c']],
  ['off', ['a', 'b'], ['b'], ['a']],
  ['off', ['b'], ['b'], []],
] as const)('assign %s: %j with %j picked -> %j', (way, current, picked, after) => {
  expect(assignedAfter(current, picked, way)).toEqual(after);
});

describe('lines and weeks', () => {
  test.each([
    [[], ''],
    [[{ count: 6, slot: 'am' }, { count: 4, slot: 'pm' }], '🥚 Eggs today: 10 - Morning 6 + Evening 4'],
    [[{ count: 5 }, { count: 0, broken: 2 }], '🥚 Eggs today: 5 - Other 5 (2 thrown out)'],
  ])('eggs today %j', (records, text) => {
    const state = farmWith(...records.map((r) => rec('eggs', { uid: 'f', date: TODAY, ...r })));
    const html = eggsTodayLine(state, TODAY);
    expect(html.replace(/ <a[^]*$/, '').replace(/^<p class="eggsline">/, '')).toBe(text);
    if (text) expect(html).toContain('href="#/production">Egg report</a>');
  });

  test.each([
    [undefined, '2024-01-08'], ['2024-01-03', '2024-01-01'], ['2024-02-01', '2024-01-08'], ['nonsense', '2024-01-08'], ['2023-12-31', '2023-12-25'],
  ])('week of %s -> %s', (arg, monday) => expect(reportWeek(arg, TODAY)).toBe(monday));

  test('tally line names only what is there', () => {
    expect(tallyLine({ ok: 3, late: 0, miss: 0, exc: 0, todo: 0 })).toBe('✓ 3 on time');
    expect(tallyLine({ ok: 1, late: 2, miss: 3, exc: 4, todo: 5 })).toBe('✓ 1 on time · ⏰ 2 late · ✗ 3 missed · E 4 excused · ○ 5 still to do');
  });

  test('last week\'s announcement until last week\'s card was seen; the week before does not silence it', () => {
    const state = farmWith(person('amy'), choreSet('c', { assign: ['amy'] }), done('c', '2024-01-01', 'amy'), choreSet('any'));
    const line = reportCardLineFor(state, TODAY, '');
    expect(line).toContain('📋 Last week&#39;s report card is ready - amy 1 of 7 done, 6 missed · ');
    expect(line).toContain('<a href="#/reportcard/2024-01-01">Open it</a>');
    expect(reportCardLineFor(state, TODAY, '2023-12-25')).toBe(line);
    expect(reportCardLineFor(state, TODAY, '2024-01-01')).toBe('');
    expect(reportCardLineFor(farmWith(person('amy')), TODAY, '')).toBe('');
    expect(reportCardLineFor(farmWith(choreSet('any')), TODAY, '')).toContain('ready - Anyone chores · ');
  });
});

describe('hostile text shows as text', () => {
  const state = farmWith(
    rec('person.set', { pid: 'p', name: HOSTILE, role: 'youth', active: true, color: 'red;background:url(x)' }),
    choreSet('c', { title: HOSTILE, assign: ['p'], cat: HOSTILE }), choreSet('a', { title: HOSTILE }), done('a', '2024-01-08', 'p'),
    rec('problem.report', { id: 'pr', photo: 'x', date: '2024-01-09', note: HOSTILE, kind: HOSTILE }),
    rec('chorelib.add', { id: 'e', cat: 'goats', freq: 'daily', title: HOSTILE }),
  );
  const view: ChoresPageView = { parent: true, today: TODAY, person: 'p', everyone: false, list: null, sync: null, sentBack: 2 };
  test.each([
    ['the Chores page', () => choresPageMarkup(state, view)],
    ['the board by person', () => boardMarkup(state, ALL, true, TODAY)],
    ['the board grid', () => boardMarkup(state, { ...ALL, view: 'grid' }, true, TODAY)],
    ['the report card', () => reportCardMarkup(state, weekReport(state, '2024-01-08', TODAY), TODAY)],
    ['the chore form', () => choreFormMarkup(state, state.chores.get('c')!, true, '')],
    ['the library', () => libraryMarkup(state, { cat: 'goats', freq: 'daily', picks: new Set(), people: new Set() })],
  ])('%s', (_name, draw) => {
    const html = draw();
    expect(html).not.toContain('<img src=x');
    expect(html).toContain('&lt;img src=x onerror=&quot;alert(1)&quot;&gt;&amp;');
    expect(html).not.toContain('background:url');
  });
});
