import { describe, expect, test } from 'vitest';
import { eggsEntry, milkEntry } from '../../../../web/core/records/production/dated-entries';
import { productionMarkup } from '../../../../web/business/production/production-markup';
import { periodOf, settlePageState, type ProductionPageState } from '../../../../web/business/production/production-state';
import { HOSTILE } from '../../../support/hostile';
import { farm, made, on } from './support';

const TODAY = '2026-03-11'; // a Wednesday; its week starts on Monday 2026-03-09
const eggs = (uid: string, date: string, count: number, slot: '' | 'am' | 'pm' = 'am', broken = 0) =>
  made(date, eggsEntry({ uid, date, count, broken, slot }))[0]!;
const milk = (uid: string, date: string, lb: number, slot: '' | 'am' | 'pm' = 'am') =>
  made(date, milkEntry({ uid, date, lb, amount: lb, unit: 'lb', slot, by: null, cid: null }))[0]!;
const flock = (uid: string, name: string) => on('2025-06-01', 'unit.add', { uid, kind: 'group', species: 'poultry', name, count: 10 });
const goat = (uid: string, name: string) => on('2025-06-01', 'unit.add', { uid, species: 'goat', sex: 'F', name });

const pageState = (over: Partial<ProductionPageState> = {}): ProductionPageState =>
  settlePageState({ view: 'week', week: '', month: '', flock: '', doe: '-', ...over }, TODAY);

const STATE = farm(
  flock('a', 'Reds'), flock('b', HOSTILE[1]!), goat('g', 'Daisy'), goat('h', 'Hazel'),
  eggs('a', '2026-03-09', 6), eggs('a', '2026-03-09', 2, 'pm', 1), eggs('b', '2026-03-10', 5), eggs('a', '2026-03-03', 4),
  eggs('a', '2026-02-10', 12), eggs('a', '2025-12-01', 1),
  milk('g', '2026-03-09', 4), milk('h', '2026-03-10', 3, 'pm'), milk('g', '2026-03-02', 2), milk('', '2026-03-10', 10, ''),
);

const text = (html: string): string => html.replace(/<[^>]+>/g, ' ').replace(/\s+/g, ' ');

describe('the Production page', () => {
  test('week view of this week: the label, "›" disabled, no "This week" button, so-far boxes and the change', () => {
    const html = productionMarkup(STATE, pageState(), TODAY, false);
    expect(html).toContain('<span id="pLabel">This week (Mar 9 - Mar 15)</span>');
    expect(html).toContain('title="Next week" disabled');
    expect(html).not.toContain('id="pThis"');
    const words = text(html);
    expect(words).toContain('13 Eggs so far (1.1 dozen)');
    expect(words).toContain('1 Thrown out');
    expect(words).toContain('+9 Vs last week');
    expect(words).toContain('17 lb Milk so far');
    expect(words).toContain('+15 lb Vs last week');
    expect(html).toContain('href="#/reportcard/2026-03-09"');
    expect(html).not.toContain('id="pPreview"');
  });

  test('an earlier week: its label, "›" on, "This week"; the week list starts from the shown week and skips weeks before the first record', () => {
    const html = productionMarkup(STATE, pageState({ week: '2026-03-02' }), TODAY, false);
    expect(html).toContain('Week of Mar 2 - Mar 8');
    expect(html).toContain('title="Next week">›');
    expect(html).toContain('id="pThis"');
    const eggWeeks = html.slice(html.indexOf('🥚 Eggs week by week'));
    const rows = [...eggWeeks.matchAll(/<tr><td>([^<]+)<\/td><td>(\d+) eggs/g)].map((m) => `${m[1]}: ${m[2]}`);
    expect(rows[0]).toBe('Week of Mar 2 - Mar 8: 4');
    expect(rows).not.toContain('This week: 13');
    expect(rows).toContain('Week of Feb 9 - Feb 15: 12');
    expect(rows).toHaveLength(12);
    const young = farm(flock('a', 'Reds'), eggs('a', '2026-02-20', 3), eggs('a', '2026-03-10', 5));
    const list = productionMarkup(young, pageState(), TODAY, false);
    const weeks = [...list.slice(list.indexOf('🥚 Eggs week by week')).matchAll(/<tr><td>([^<]+)<\/td><td>(\d+) eggs/g)].map((m) => `${m[1]}: ${m[2]}`);
    expect(weeks).toEqual(['This week: 5', 'Week of Mar 2 - Mar 8: 0', 'Week of Feb 23 - Mar 1: 0', 'Week of Feb 16 - Feb 22: 3']);
  });

  test('the flock filter applies to every egg figure; the milk source filter to the milk figures but "By animal"', () => {
    const html = productionMarkup(STATE, pageState({ flock: 'b', doe: 'h' }), TODAY, false);
    const words = text(html);
    expect(words).toContain('5 Eggs so far');
    expect(words).toContain('3 lb Milk so far');
    expect(html).toContain('<option value="b" selected>');
    expect(html).toContain('<option value="h" selected>Hazel</option>');
    expect(html).toContain('<option value="">The herd (Not split)</option>');
    expect(words).toContain('By animal');
    expect(words).toContain('The herd (Not split by animal) 10 lb 1 day');
    expect(html).not.toContain('<img');
  });

  test('month view: the month select latest first, the period, the by-month tables, and the parent\'s preview', () => {
    const ps = pageState({ view: 'month', month: '2026-02' });
    expect(periodOf(ps, TODAY)).toMatchObject({ from: '2026-02-01', to: '2026-02-28', prevFrom: '2026-01-01', current: false, label: 'February 2026' });
    const html = productionMarkup(STATE, ps, TODAY, true);
    const options = [...html.matchAll(/<option value="(\d{4}-\d{2})"/g)].map((m) => m[1]);
    expect(options).toEqual(['2026-03', '2026-02', '2025-12']);
    expect(html).toContain('<option value="2026-02" selected>February 2026</option>');
    const words = text(html);
    expect(words).toContain('12 Eggs (1 dozen)');
    expect(words).toContain('2026 by month');
    expect(words).toContain('March 2026 17 eggs');
    expect(words).toContain('February 2026 12 eggs');
    expect(words).toContain('January 2026 0 eggs');
    expect(words).toContain('No milk logged this month yet.');
    expect(html).toContain('id="pPreview"');
  });

  test('a farm with milk only shows no egg figures; a farm with nothing shows the eggs part', () => {
    const milkOnly = farm(goat('g', 'Daisy'), milk('g', '2026-03-09', 4));
    const html = productionMarkup(milkOnly, pageState(), TODAY, false);
    expect(html).not.toContain('🥚 Eggs');
    expect(html).not.toContain('id="pFlock"');
    const empty = productionMarkup(farm(), pageState(), TODAY, false);
    expect(text(empty)).toContain('No eggs counted this week yet.');
    expect(empty).not.toContain('🥛');
    expect(text(empty)).toContain('On the 1st of each month a parent device saves last month\'s snapshot');
  });
});

describe('"This week" runs from its Monday to today, whatever the day', () => {
  // One egg record a day from Thursday 2026-03-12 to today: 1, 2, 4, ... eggs, so every sum names
  // its days. The week of Monday 2026-03-16 holds the records of 03-16 on.
  const days = Array.from({ length: 11 }, (_, i) => `2026-03-${String(12 + i).padStart(2, '0')}`);
  const upTo = (today: string) => farm(flock('a', 'Reds'), ...days.flatMap((date, i) => (date <= today ? [eggs('a', date, 2 ** i)] : [])));
  const sum = (from: string, to: string): number => days.reduce((n, date, i) => (date >= from && date <= to ? n + 2 ** i : n), 0);

  test.each([
    ['Monday', '2026-03-16'],
    ['Tuesday', '2026-03-17'],
    ['Wednesday', '2026-03-18'],
    ['Thursday', '2026-03-19'],
    ['Friday', '2026-03-20'],
    ['Saturday', '2026-03-21'],
    ['Sunday', '2026-03-22'],
  ])('on %s %s', (_day, today) => {
    const ps = settlePageState({ view: 'week', week: '', month: '', flock: '', doe: '-' }, today);
    expect(ps.week).toBe('2026-03-16');
    const words = text(productionMarkup(upTo(today), ps, today, false));
    expect(words).toContain('This week (Mar 16 - Mar 22)');
    expect(words).toContain(`${sum('2026-03-16', today)} Eggs so far`);
    // The days before the Monday are last week's: in the change and in the week list, not lost.
    const lastWeek = sum('2026-03-09', '2026-03-15');
    const change = sum('2026-03-16', today) - lastWeek;
    expect(words).toContain(`${change >= 0 ? '+' : '-'}${Math.abs(change)} Vs last week`);
    expect(words).toContain(`Week of Mar 9 - Mar 15 ${lastWeek} eggs`);
  });
});
