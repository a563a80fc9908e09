import { describe, expect, test } from 'vitest';
import { eggsEntry, milkEntry } from '../../../../web/core/records/production/dated-entries';
import { registerCard } from '../../../../web/core/shell/card-registry';
import { eggsChart, milkChart } from '../../../../web/chores/home/cards/production-charts';
import { moneyCard } from '../../../../web/chores/home/cards/side-cards';
import { recordsAhead, wrongDateLine } from '../../../../web/chores/home/cards/attention-lines';
import { needsAttention } from '../../../../web/chores/home/cards/needs-attention';
import { glanceStrip } from '../../../../web/chores/home/cards/glance-strip';
import { ev } from '../../core/support/events';
import { farm, made, on } from '../../business/production/support';

const TODAY = '2026-03-04'; // a Wednesday
const eggs = (date: string, count: number, slot: '' | 'am' | 'pm' = '') => made(date, eggsEntry({ uid: '', date, count, broken: 0, slot }))[0]!;
const milk = (date: string, amount: number, unit: string, lb: number, slot: '' | 'am' | 'pm' = '') =>
  made(date, milkEntry({ uid: '', date, lb, amount, unit, slot, by: null, cid: null }))[0]!;

describe('eggs chart', () => {
  const state = farm(eggs('2026-03-02', 3), eggs('2026-03-03', 1), eggs(TODAY, 2, 'am'), eggs(TODAY, 1, 'pm'));
  const html = eggsChart(state, TODAY);

  test('a best day of 3 scales the bars to 6: each egg 46 ÷ 6 units high', () => {
    expect(html).toContain(`height="${Math.round((3 / 6) * 46)}"`);
    expect(html).toContain(`height="${Math.round((1 / 6) * 46)}"`);
    expect(html).toContain('x="4" y="39"');
  });

  test('the footer with the morning and evening parts and the week in dozens', () => {
    expect(html).toContain('Today 3 (Morning 2 + Evening 1) · This week (Mon-Sun) 7 · 0.6 dozen');
    expect(html).toContain('<title>Mar 2: 3</title>');
  });

  test('no chart on a farm without birds or egg records', () => {
    expect(eggsChart(farm(), TODAY)).toBe('');
  });
});

describe('milk chart', () => {
  test('recorded in gallons, the footer ends with the pounds', () => {
    const state = farm(milk('2026-03-02', 1, 'gal', 8.6), milk(TODAY, 2, 'gal', 17.2));
    expect(milkChart(state, TODAY)).toContain('Today 2 gal · This week (Mon-Sun) 3 gal (≈26 lb)');
  });
  test('recorded in pounds, the footer ends with the gallons', () => {
    const state = farm(milk(TODAY, 10, 'lb', 10, 'am'), milk(TODAY, 7.2, 'lb', 7.2, 'pm'));
    expect(milkChart(state, TODAY)).toContain('Today 17.2 lb (Morning 10 lb + Evening 7.2 lb) · This week (Mon-Sun) 17.2 lb (≈2 gal)');
  });
  test('no chart without milk records', () => {
    expect(milkChart(farm(), TODAY)).toBe('');
  });
});

describe('money card', () => {
  const money = (date: string, kind: string, amount: number) => on(date, 'money.set', { mid: `${date}${kind}`, date, kind, category: 'eggs', amount });
  test('this month so far, in whole dollars with separators', () => {
    const state = farm(money('2026-03-01', 'income', 1500.4), money('2026-03-02', 'expense', 300), money('2026-02-27', 'income', 999));
    const html = moneyCard(state, TODAY, true);
    expect(html).toContain('💲 March');
    expect(html).toContain('In $1,500 · Out $300');
    expect(html).toContain('Profit $1,200');
  });
  test('absent on a month without money and on a device not in parent mode', () => {
    expect(moneyCard(farm(money('2026-02-27', 'income', 5)), TODAY, true)).toBe('');
    expect(moneyCard(farm(money('2026-03-01', 'income', 5)), TODAY, false)).toBe('');
  });
});

describe('the wrong date line', () => {
  const now = Date.parse('2026-03-04T15:00:00Z');
  const ahead = (dev: string, at: string) => ev('note.add', { text: 'x' }, dev, at);
  const state = farm(
    ahead('ph', '2026-03-04T14:00:00.000Z'),
    ahead('ph', '2026-03-05T09:00:00.000Z'), ahead('ph', '2026-03-05T10:00:00.000Z'),
    ahead('pc', '2026-03-05T10:30:00.000Z'),
    ahead('ph', '2026-03-05T11:00:00.000Z'), ahead('ph', '2026-03-05T12:00:00.000Z'),
  );
  test('four records of a device a day ahead are counted until the clock passes them', () => {
    expect(recordsAhead(state, 'ph', now)).toEqual({ n: 4, last: '2026-03-05T12:00:00.000Z' });
    expect(wrongDateLine(state, 'ph', now, false)).toContain('4 records from it are stamped ahead of time (up to 2026-03-05');
    expect(recordsAhead(state, 'ph', Date.parse('2026-03-05T10:45:00Z')).n).toBe(2);
    expect(wrongDateLine(state, 'ph', Date.parse('2026-03-06T00:00:00Z'), false)).toBe('');
  });
  test('never in kids mode; another device counts none of them', () => {
    expect(wrongDateLine(state, 'ph', now, true)).toBe('');
    expect(recordsAhead(state, 'tab', now).n).toBe(0);
  });
});

describe('needs attention', () => {
  const ctx = { state: farm(), today: TODAY, parent: true, kids: false, device: 'pc', now: Date.parse('2026-03-04T15:00:00Z') };
  test('nothing at all reads "Nothing needs you right now 👍"', () => {
    expect(needsAttention(ctx, [{ label: 'Late', total: 0, row: () => 'ROW' }])).toContain('Nothing needs you right now 👍');
  });
  test('a registered line sits at its order among the built ones; reminders come after, 3 shown', () => {
    registerCard('home', { key: 'testLine', order: 115, html: () => '<p>TEST LINE</p>' });
    registerCard('home', { key: 'earlyLine', order: 20, html: () => '<p>PHOTOS LINE</p>' });
    const wrong = { ...ctx, state: farm(ev('note.add', {}, 'pc', '2026-03-06T00:00:00.000Z')) };
    const rows = ['a', 'b', 'c', 'd'].map((r) => `<div class="task">${r}</div>`);
    const made: number[] = [];
    const html = needsAttention(wrong, [{ label: 'Late', total: rows.length, row: (i) => (made.push(i), rows[i]!) }]);
    const at = (text: string) => html.indexOf(text);
    expect(at('PHOTOS LINE')).toBeGreaterThan(-1);
    expect(at('PHOTOS LINE')).toBeLessThan(at('wrong for a while'));
    expect(at('wrong for a while')).toBeLessThan(at('TEST LINE'));
    expect(at('TEST LINE')).toBeLessThan(at('Late'));
    // The fourth row is made only when "Show all" is pressed.
    expect(made).toEqual([0, 1, 2]);
    expect(html).not.toContain('<div class="task">d</div>');
    expect(html).toContain('<div class="nmore" data-sec="0" hidden></div>');
    expect(html).toContain('Show all 4 reminders');
  });
});

describe('glance strip', () => {
  test('tiles with their words, short on a narrow screen', () => {
    const g = { parts: [], late: 2, eggs: 5, eggsAm: 3, eggsPm: 2, probs: 1, low: 0, week: null, doneN: 1, ofN: 4 };
    const wide = glanceStrip(g, false);
    expect(wide).toContain('All chores today · 3 left');
    expect(wide).toContain('Eggs - 3 morning + 2 evening');
    expect(wide).toContain('Open problem');
    expect(wide).toContain('<b>-</b>');
    expect(glanceStrip(g, true)).toContain('problem</span>');
  });
});
