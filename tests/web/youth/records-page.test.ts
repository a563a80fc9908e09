import { describe, expect, test } from 'vitest';
import { hoursThisYear, memberActivities } from '../../../web/youth/records-page/activity-tab';
import { goalsYears, wordCount } from '../../../web/youth/records-page/goals-tab';
import { moneyThisYear } from '../../../web/youth/records-page/money-tab';
import { projectsForLooseAnimals, projectId } from '../../../web/youth/records-page/projects-card';
import { projectAnimalOrder } from '../../../web/youth/records-page/project-form';
import { youthPageHtml } from '../../../web/youth/records-page/youth-page';
import { recordsState, resetRecordsState } from '../../../web/youth/records-state';
import { activity, money, pc, person, project, stateOf, unit } from './support';

const TODAY = '2026-09-15';
const HOSTILE = '<script>alert(1)</script>';

describe('the page frame', () => {
  test('no member: only the card that says where to add one', () => {
    resetRecordsState();
    const html = youthPageHtml(stateOf(person('dad', { role: 'parent', program: '' })), TODAY);
    expect(html).toContain('Add your 4-H / FFA member in');
    expect(html).toContain('href="#/settings/people"');
    expect(html).not.toContain('data-ytab');
  });

  test('a remembered member made inactive falls back to the first; hostile names show as text', () => {
    resetRecordsState();
    recordsState.pid = 'old';
    const state = stateOf(person('old', { active: false }), person('kid', { name: HOSTILE }), person('dad', { role: 'parent', program: 'both' }));
    const html = youthPageHtml(state, TODAY);
    expect(recordsState.pid).toBe('kid');
    expect(html).not.toContain('<script>');
    expect(html).toContain('&lt;script&gt;alert(1)&lt;/script&gt; · 4-H');
    expect(html).toContain('dad · both');
    expect(html.match(/data-ytab=/g)).toHaveLength(5);
  });

  test.each([
    ['log', 'Nothing logged yet this year.'],
    ['money', 'Feed fed from a ration (Feed page)'],
    ['notes', 'Quality Assurance training and good production practices (Ohio)'],
    ['book', 'Make the record book'],
    ['projects', 'No projects yet.'],
  ] as const)('the %s tab draws', (tab, text) => {
    resetRecordsState();
    recordsState.tab = tab;
    expect(youthPageHtml(stateOf(person('kid')), TODAY)).toContain(text);
  });
});

describe('projects', () => {
  test('a member owning rabbits and goats gets one project per species in one batch, without dates', () => {
    const state = stateOf(person('kid', { program: 'FFA' }), unit('r1', { species: 'rabbit', owner: 'kid' }), unit('g1', { owner: 'kid' }), unit('g2', { owner: 'kid' }));
    let n = 0;
    const records = projectsForLooseAnimals(state, state.people.get('kid')!, '2026', () => `id/${++n}`);
    expect(records.map((r) => r.data)).toEqual([
      { prj: 'pjid1', pid: 'kid', name: 'Rabbits 2026', program: 'FFA', species: 'rabbit', uids: ['r1'], start: null, end: null, active: true },
      { prj: 'pjid2', pid: 'kid', name: 'Goats 2026', program: 'FFA', species: 'goat', uids: ['g1', 'g2'], start: null, end: null, active: true },
    ]);
    expect(projectId('a:b_c-1')).toBe('pjabc-1');
  });

  test('the editor lists the member\'s own animals first, then by name; a species moves to the top', () => {
    const state = stateOf(person('kid'), unit('b', { name: 'Zed', owner: 'kid' }), unit('a', { name: 'Amy' }), unit('c', { name: 'Cal', species: 'rabbit' }),
      unit('e', { kind: 'eggs', name: 'Eggs' }));
    expect(projectAnimalOrder(state, 'kid').map((u) => u.uid)).toEqual(['b', 'a', 'c']);
    expect(projectAnimalOrder(state, 'kid', 'rabbit').map((u) => u.uid)).toEqual(['c', 'b', 'a']);
  });

  test('a finished project is dimmed and listed after the active ones, with its money', () => {
    resetRecordsState();
    const state = stateOf(person('kid'), project('p1', 'kid', [], { name: 'Zebu', active: false }), project('p2', 'kid', [], { name: 'Alpha' }),
      money('m', { prj: 'p1', amount: 20 }));
    const html = youthPageHtml(state, TODAY);
    expect(html.indexOf('Alpha')).toBeLessThan(html.indexOf('Zebu'));
    expect(html).toContain('class="prow dim" data-prj="p1"');
    expect(html).toContain('In $0.00 · Out $20.00');
  });
});

describe('tab figures', () => {
  test('this year\'s hours count every entry of the year, next year\'s too; the table stops at 200', () => {
    const events = [person('kid'), activity('old', 'kid', { date: '2025-12-31', hours: 9 }), activity('next', 'kid', { date: '2027-01-02', hours: 2, category: 'meeting' })];
    for (let i = 0; i < 205; i++) events.push(activity(`a${i}`, 'kid', { date: '2026-02-01', hours: 1 }));
    const state = stateOf(...events);
    expect(hoursThisYear(memberActivities(state, 'kid'), TODAY)).toEqual([['meeting', 2], ['project', 205]]);
    resetRecordsState();
    recordsState.tab = 'log';
    expect(youthPageHtml(state, TODAY).match(/data-aid=/g)).toHaveLength(200);
  });

  test('this year\'s money leaves out earlier years; a loss is negative', () => {
    const state = stateOf(person('kid'), money('a', { pid: 'kid', date: '2025-05-01', amount: 100 }), money('b', { pid: 'kid', date: '2026-05-01', amount: 30 }),
      money('c', { pid: 'kid', date: '2026-06-01', kind: 'income', amount: 10 }));
    expect(moneyThisYear([...state.money.values()], TODAY)).toEqual({ income: 1000, expense: 3000, net: -2000 });
  });

  test.each([['', 0], ['  one  two\nthree ', 3], ['a-b c', 2]])('%j has %i words', (text, n) => expect(wordCount(text)).toBe(n));

  test('record years: this year and each year of the member\'s records, worksheet records left out, newest first', () => {
    const state = stateOf(person('kid'), pc('notes.set', { pid: 'kid', year: 2024, story: 'x' }), pc('notes.set', { pid: 'kid', year: 'ws-2026-01-01', extra: {} }));
    expect(goalsYears(state, 'kid', TODAY)).toEqual(['2026', '2024']);
  });
});
