import { describe, expect, test } from 'vitest';
import { homeChoreCard } from '../../../../web/chores/home/home-card';
import { homeItems } from '../../../../web/chores/home/items';
import { choreLanes } from '../../../../web/chores/home/lanes';
import { timelineColumn, timelineLayout, type LayoutOptions } from '../../../../web/chores/home/layouts';
import { stillToDo } from '../../../../web/chores/home/still-to-do';
import { photoStrip } from '../../../../web/chores/home/cards/photo-strip';
import type { ChoreCardContext } from '../../../../web/chores/checkoff/chore-card';
import { HOSTILE } from '../../../support/hostile';
import { ev } from '../../core/support/events';
import { choreSet, doneAt, farmWith, person } from '../support';

const TODAY = '2026-06-10';
const ctx = (parent: boolean): ChoreCardContext => ({ parent, person: null, deviceId: 'pc', today: TODAY, now: Date.parse(`${TODAY}T12:00:00Z`), compact: true });

describe('home card', () => {
  const state = farmWith(
    person('amy'), person('ben'),
    choreSet('feed', { every: 'daily', assign: ['amy'] }),
    choreSet('gate', { every: 'daily', assign: ['amy', 'ben'] }),
    choreSet('old', { every: 'weekly', weekdays: [1], start: '2026-06-01', time: '15:00' }),
    doneAt('feed', '2026-06-09', '2026-06-10T07:00', 'amy'),
  );
  const items = homeItems(state, TODAY);
  const byKey = (key: string) => items.find((i) => i.key === key)!;

  test('a check-off this morning for yesterday shows among the done with "for <yesterday>"', () => {
    const html = homeChoreCard(state, byKey('feed|2026-06-09'), {}, ctx(true));
    expect(html).toContain('isdone');
    expect(html).toContain('for Jun 9');
    expect(html).toContain('📦');
  });

  test('the sole assignee rides on the card; two assignees or none leave it empty', () => {
    expect(homeChoreCard(state, byKey('feed|2026-06-10'), {}, ctx(false))).toContain('data-pid="amy"');
    expect(homeChoreCard(state, byKey('gate|2026-06-10'), { who: true }, ctx(false))).toMatch(/data-pid=""[^]*amy, ben/);
  });

  test.each([
    [true, {}, 'Skip today'],
    [true, { short: true }, '>Skip<'],
    [false, {}, null],
    [true, { skip: false }, null],
  ] as const)('parent %s with %o: %s', (parent, options, label) => {
    const html = homeChoreCard(state, byKey('feed|2026-06-10'), options, ctx(parent));
    if (label) expect(html).toContain(label);
    else expect(html).not.toContain('hskip');
  });

  test('a late item says Missed and offers Excuse; it sits in the timeline\'s first column whatever its time', () => {
    const late = items.find((i) => i.chore.cid === 'old')!;
    expect(late.late).toBe(true);
    expect(homeChoreCard(state, late, {}, ctx(true))).toMatch(/Missed Jun 8[^]*>Excuse</);
    const o = { state, ctx: ctx(true), away: new Set<string>(), attention: '', occasional: '', feed: '', eggs: '', milk: '', money: '', coming: '', photos: '', hour: 12 } as LayoutOptions;
    expect(timelineColumn(o, late)).toBe(0);
    expect(timelineLayout(choreLanes(state, items, TODAY), items, o)).toContain('MIDDAY 10 - 2 ◀ now');
  });

  test('still to do: late first, grouped by who, with the count in the title', () => {
    const list = stillToDo(state, items, TODAY, null);
    expect(list.title).toBe('Still to do today - 3 left');
    expect(list.groups.map((g) => [g.who, g.items.length])).toEqual([['Anyone', 1], ['amy', 1], ['amy, ben', 1]]);
    expect(stillToDo(state, [], TODAY, 'am').empty).toBe('All the morning chores are done 👍');
  });

  test('a parent cheers from the card: the long button and the cheer on a done card, last time\'s cheer on an open one', () => {
    const cheer = (cid: string, date: string, msg: string) => ev('chore.cheer', { cid, date, to: 'amy', by: 'ben', msg }, 'pc', `${date}T20:00:00.000Z`);
    const s = farmWith(
      person('amy'), person('ben', 'parent'),
      choreSet('feed', { every: 'daily', assign: ['amy'] }),
      choreSet('gate', { every: 'daily', assign: ['amy'] }),
      doneAt('feed', TODAY, `${TODAY}T07:00`, 'amy'), cheer('feed', TODAY, 'Way to go!'),
      doneAt('gate', '2026-06-09', '2026-06-09T07:00', 'amy'), cheer('gate', '2026-06-09', 'Nice gate'),
    );
    const list = homeItems(s, TODAY);
    const done = homeChoreCard(s, list.find((i) => i.key === `feed|${TODAY}`)!, {}, ctx(true));
    expect(done).toContain('👍 Sent ✓');
    expect(done).toContain('Way to go! - ben');
    expect(homeChoreCard(s, list.find((i) => i.key === `feed|${TODAY}`)!, {}, ctx(false))).not.toContain('chcheer');
    expect(homeChoreCard(s, list.find((i) => i.key === `gate|${TODAY}`)!, {}, ctx(false))).toContain('💬 Last time ben said: Nice gate');
  });

  test('hostile titles and names stay text', () => {
    for (const text of HOSTILE) {
      const s = farmWith(person('amy'), choreSet('x', { every: 'daily', title: text, assign: ['amy'] }));
      const html = homeChoreCard(s, homeItems(s, TODAY)[0]!, { who: true }, ctx(true));
      expect(html).not.toMatch(/<(script|img src=x|svg onload)/);
    }
  });
});

describe("today's chore photos", () => {
  const shot = (cid: string, by: string, photo: string) =>
    ev('chore.done', { cid, date: TODAY, at: `${TODAY}T15:00:00.000Z`, by, photo, note: '' }, 'pc', `${TODAY}T15:00:00.000Z`);
  const state = farmWith(
    person('amy'), person('ben'),
    choreSet('hens', { every: 'daily', title: 'Shut the hens' }), choreSet('gate', { every: 'daily', title: 'Check the gate' }),
    choreSet('pigs', { every: 'daily', title: 'Feed the pigs' }),
    shot('hens', 'amy', 'p-hens'), shot('gate', 'ben', 'p-gate'), shot('pigs', 'amy', 'p-pigs'),
  );
  const items = homeItems(state, TODAY);
  const pics = (html: string) => [...html.matchAll(/data-pic="([^"]+)"/g)].map((m) => m[1]);
  const on = (html: string) => /class="chip on" data-pf="([^"]+)"/.exec(html)?.[1];

  test.each([
    ['all', 'all', ['p-gate', 'p-pigs', 'p-hens']],
    ['amy', 'amy', ['p-pigs', 'p-hens']],
    ['ben', 'ben', ['p-gate']],
    // A person without a photo today reads as all.
    ['cal', 'all', ['p-gate', 'p-pigs', 'p-hens']],
    ['chore', 'chore', ['p-gate', 'p-pigs', 'p-hens']],
  ])('the chip %s shows as %s with its photos', (filter, chosen, shown) => {
    const html = photoStrip(state, items, true, filter);
    expect(on(html)).toBe(chosen);
    expect(pics(html)).toEqual(shown);
  });

  test('by chore, the photos stand under their chore titles', () => {
    const html = photoStrip(state, items, true, 'chore');
    expect([...html.matchAll(/<h4>([^<]+)<\/h4>/g)].map((m) => m[1])).toEqual(['Check the gate', 'Feed the pigs', 'Shut the hens']);
  });
});
