import { describe, expect, test } from 'vitest';
import { HOSTILE } from '../../../support/hostile';
import { add, farm, rec } from '../../health/care-farms';
import { farmTasks, groupTasks, type CareTask } from '../../../../web/health/care';
import { rowWhat, rowWhen } from '../../../../web/chores/today/reminder-words';
import { taskRow } from '../../../../web/chores/today/task-row';
import { dueDates, incubating } from '../../../../web/chores/today/due-dates';
import { dueDatesBoard, incubatingBoard } from '../../../../web/chores/today/boards';
import { EMPTY_SLOTS, todayMarkup } from '../../../../web/chores/today/today-page';

const TODAY = '2026-06-10';
const goat = (uid: string, name: string, fields: Record<string, unknown> = {}) =>
  add(uid, { species: 'goat', sex: 'F', name, birth: '2026-05-01', ...fields });
const kids = farm(goat('a', 'Ann'), goat('b', 'Bea'), goat('c', 'Cat'));
const rows = groupTasks(farmTasks(kids, TODAY) as CareTask[]);
const rowTitled = (title: string) => rows.find((g) => g[0]!.title.startsWith(title))!;

describe('when a reminder is due, as its row says it', () => {
  const task = (due: string | null, late: string | null = null) => ({ ...rowTitled('Kid CDT')[0]!, due, late });
  test.each([
    ['baseline', 'no date yet', task(null)],
    ['late', 'late - Was due May 22', task('2026-05-22')],
    ['due', 'today', task(TODAY)],
    ['due', 'since May 15', task('2026-05-15')],
    ['soon', 'Jun 12 (in 2 days)', task('2026-06-12')],
    ['later', 'Jan 3, 2027 (in 207 days)', task('2027-01-03')],
  ] as const)('%s: %s', (st, text, t) => {
    expect(rowWhen(t, st, TODAY)).toBe(text);
  });
});

describe('what a row names', () => {
  test.each([
    ['three does', farm(goat('a', 'Ann'), goat('b', 'Bea'), goat('c', 'Cat')), ['a', 'b', 'c'], '3 does: ', ['Ann', 'Bea', 'Cat']],
    ['a doe and a buck', farm(goat('a', 'Ann'), goat('b', '', { sex: 'M', tag: 'V7' })), ['a', 'b'], '2 animals: ', ['Ann', 'V7']],
    ['two groups of kids (the word is plural already)', farm(goat('a', '', { kind: 'group' }), goat('b', 'Twins', { kind: 'group' })), ['a', 'b'], '2 kids: ', ['Litter', 'Twins']],
    ['two litters', farm(add('a', { species: 'rabbit', kind: 'group' }), add('b', { species: 'rabbit', kind: 'group' })), ['a', 'b'], '2 litters: ', ['Litter', 'Litter']],
    ['two hives', farm(add('a', { species: 'bee', kind: 'colony' }), add('b', { species: 'bee', kind: 'colony', name: 'East' })), ['a', 'b'], '2 hives: ', ['Hive', 'East']],
    ['one animal', farm(goat('a', 'Ann')), ['a'], '', ['Ann']],
  ])('%s', (_name, state, uids, lead, names) => {
    const group = uids.map((uid) => ({ ...rowTitled('Kid CDT')[0]!, uid, species: state.units.get(uid)!.species }));
    const what = rowWhat(state, group);
    expect(what.lead).toBe(lead);
    expect(what.animals.map((a) => a.name)).toEqual(names);
  });
});

describe('the reminder row', () => {
  test('a grouped row carries every key with its due day, links each animal and hides the why line', () => {
    const group = rowTitled('Kid CDT');
    expect(group).toHaveLength(3);
    const html = taskRow(kids, group, TODAY, { alerts: true });
    const keys = JSON.parse(html.match(/data-keys="([^"]*)"/)![1]!.replaceAll('&quot;', '"')) as unknown;
    expect(keys).toEqual(group.map((t) => [t.key, '2026-06-12']));
    expect(html).toContain('3 does: <a href="#/animal/a">Ann</a>, <a href="#/animal/b">Bea</a>, <a href="#/animal/c">Cat</a> · Jun 12 (in 2 days) · Goats');
    expect(html).toMatch(/<div class="twhy" hidden>Why this date: /);
    expect(html).not.toContain('🔔');
    expect(html).toMatch(/^<div class="task soon"/);
  });

  test('the bell shows on a single row only while the alerts dialog is there', () => {
    const single = [rowTitled('Kid CDT')[0]!];
    expect(taskRow(kids, single, TODAY, { alerts: true })).toContain('title="Phone alerts for this">🔔');
    expect(taskRow(kids, single, TODAY, { alerts: false })).not.toContain('🔔');
  });

  test.each(HOSTILE.map((text) => [text]))('hostile name %# shows as text', (text) => {
    const state = farm(goat('a', text));
    const group = groupTasks(farmTasks(state, TODAY) as CareTask[])[0]!;
    const html = taskRow(state, [{ ...group[0]!, title: text, detail: text, why: text }], TODAY, { alerts: true });
    expect(html).not.toMatch(/<(script|img|svg)/);
  });
});

const bred = (uid: string, date: string) => rec('breed', { bid: `b-${uid}`, dam: uid, sire: null, date });
const eggs = (uid: string, set: string) => add(uid, { species: 'poultry', kind: 'eggs', subtype: 'chicken', count: 12, birth: set, name: uid });
/** The date `i` months after 2016-01-01. */
const monthsOn = (i: number) => new Date(Date.UTC(2016, i, 1)).toISOString().slice(0, 10);

describe('the due-dates board', () => {
  // A goat's default gestation is 150 days.
  const state = farm(
    goat('t', 'Today', { birth: '2024-01-01' }), bred('t', '2026-01-11'),
    goat('n', 'Ten', { birth: '2024-01-01' }), bred('n', '2026-01-21'),
    goat('e', 'Eleven', { birth: '2024-01-01' }), bred('e', '2026-01-22'),
    goat('o', 'Over', { birth: '2024-01-01' }), bred('o', '2026-01-08'),
    goat('x', 'Sold', { birth: '2024-01-01' }), bred('x', '2026-01-11'), rec('unit.status', { uid: 'x', status: 'sold', date: '2026-03-01', reason: '', note: '' }),
    add('u', { species: 'unicorn', sex: 'F', name: 'Nope' }), bred('u', '2026-01-11'),
  );

  test('active dams of known species, soonest first, with the days left', () => {
    expect(dueDates(state, TODAY).map((r) => [r.name, r.due, r.days])).toEqual([
      ['Over', '2026-06-07', -3], ['Today', TODAY, 0], ['Ten', '2026-06-20', 10], ['Eleven', '2026-06-21', 11],
    ]);
  });

  test('TODAY on the day, near within 10 days, over when past', () => {
    const html = dueDatesBoard(state, TODAY);
    expect(html).toContain('Bred - Due dates <small>4</small>');
    expect(html).toMatch(/class="brow over"[^]*Over[^]*Due Jun 7 · 3 days over/);
    expect(html).toMatch(/class="brow near"[^]*Today[^]*Due Jun 10 · TODAY/);
    expect(html).toMatch(/class="brow near"[^]*Ten[^]*10 days/);
    expect(html).toMatch(/class="brow"[^]*Eleven[^]*11 days/);
  });
});

describe('boards of years of records left open: the count of all over the first 50, soonest first, and a button for the rest', () => {
  test.each([
    ['breedings never closed by a birth or a miss', 'Bred - Due dates', 'due-dates', 62,
      (i: number) => [goat(`d${i}`, `Doe ${i}`, { birth: '2015-01-01' }), bred(`d${i}`, monthsOn(i))]],
    ['egg sets never marked hatched', 'Incubating', 'incubating', 53, (i: number) => [eggs(`Set ${i}`, monthsOn(i))]],
  ] as const)('%s', (_name, title, list, count, records) => {
    const state = farm(...Array.from({ length: count }, (_, i) => records(i)).flat());
    const html = list === 'due-dates' ? dueDatesBoard(state, TODAY) : incubatingBoard(state, TODAY);
    expect(html).toContain(`${title} <small>${count}</small>`);
    expect(html.match(/class="brow/g)).toHaveLength(50);
    expect(html).toMatch(/ 0<\/b>[^]* 49<\/b>/);
    expect(html).not.toContain(' 50<');
    expect(html).toContain(`data-more="${list}" data-shown="50">Show the last ${count - 50}</button>`);
  });
});

describe('the incubating board', () => {
  test('the lockdown date shows only before the lockdown day; hatch day and after are near', () => {
    const state = farm(eggs('d17', '2026-05-24'), eggs('d18', '2026-05-23'), eggs('d21', '2026-05-20'));
    expect(incubating(state, TODAY).map((r) => [r.name, r.day, r.days, r.lockdown])).toEqual([
      ['d21', 21, 21, null], ['d18', 18, 21, null], ['d17', 17, 21, '2026-06-11'],
    ]);
    const html = incubatingBoard(state, TODAY);
    expect(html).toContain('Incubating <small>3</small>');
    expect(html).toMatch(/12 chicken eggs[^]*Day 17 of 21[^]*lockdown Jun 11 · hatch Jun 14/);
    expect(html).toMatch(/class="brow near"[^]*d21/);
    expect(html).not.toMatch(/Day 18 of 21<\/span> <span class="bdue">lockdown/);
  });
});

describe('the Today list', () => {
  test('a new farm shows the welcome with "+ Add" only', () => {
    const html = todayMarkup(farm(), TODAY, EMPTY_SLOTS, false);
    expect(html).toContain('Welcome to Barnlow');
    expect(html).toContain('+ Add');
    expect(html).not.toContain('See animals');
  });

  test('a farm with animals and nothing due says so and offers the list', () => {
    const html = todayMarkup(farm(add('h', { species: 'bee', kind: 'colony', name: 'East' }, '2020-01-01')), '2020-01-01', EMPTY_SLOTS, false);
    expect(html).toContain('Nothing due right now 👍');
    expect(html).toContain('See animals');
  });

  test('Late, Today and This week in that order, the boards between, no welcome', () => {
    const html = todayMarkup(kids, TODAY, { ...EMPTY_SLOTS, lowFeed: '<i>low</i>', holds: '<i>holds</i>' }, false);
    const at = (text: string) => html.indexOf(text);
    expect(at('<h3>Late <small>2</small>')).toBeGreaterThan(-1);
    expect(at('<h3>Late')).toBeLessThan(at('<h3>Today'));
    expect(at('<h3>Today')).toBeLessThan(at('<i>low</i>'));
    expect(at('<i>holds</i>')).toBeLessThan(at('<h3>This week'));
    expect(html).not.toContain('Welcome');
  });
});

describe('a long reminder section is drawn a page at a time', () => {
  // Sixty does born early in the year: their young's reminders are long late, one row each.
  const many = farm(...Array.from({ length: 60 }, (_, i) =>
    add(`u${i}`, { species: 'goat', sex: 'F', name: `Doe ${i}`, birth: `2026-0${1 + (i % 3)}-${String(1 + (i % 28)).padStart(2, '0')}` })));
  const html = todayMarkup(many, TODAY, EMPTY_SLOTS, true);
  const late = html.slice(html.indexOf('<h3>Late'));
  const lateSection = late.slice(0, late.indexOf('</div><div class="tsec">'));
  test('the count names every row; only the first page is drawn, with the button for the rest', () => {
    const count = Number(/<h3>Late <small>(\d+)<\/small><\/h3>/.exec(html)![1]);
    expect(count).toBeGreaterThan(50);
    expect(lateSection.split('class="task').length - 1).toBe(50);
    expect(lateSection).toContain(`data-more="tasks-Late" data-shown="50">`);
  });
});
