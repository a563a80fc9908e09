import { describe, expect, test } from 'vitest';
import { moveOutCalendar, moveOutGroups } from '../../../../web/places/pasture-pages/move-out-calendar';
import { paddockCard } from '../../../../web/places/pasture-pages/paddock-card';
import { paddockPage } from '../../../../web/places/pasture-pages/paddock-page';
import { pasturesList } from '../../../../web/places/pasture-pages/pastures-list';
import type { PastureView } from '../../../../web/places/pasture-pages/pasture-view';
import { heightSparkline, sparklinePoints } from '../../../../web/places/pasture-pages/height-sparkline';
import { toSquareMetres } from '../../../../web/places/pastures/measure';
import { paddockStatus } from '../../../../web/places/pastures/queries';
import type { AppState } from '../../../../web/core/state/app-state';
import { ev, stateOf } from '../../core/support/events';
import { partsOf, textOf } from './text-of';

const AT = '2026-06-01T10:00:00.000Z';
const TODAY = '2026-06-30';
const NOW = Date.parse('2026-06-30T12:00:00.000Z');
const HOSTILE = '<img src=x onerror=alert(1)>';

function viewOf(state: AppState, parent: boolean, deviceId = 'pc', today = TODAY, now = NOW): PastureView {
  return { state: () => state, parent: () => parent, today: () => today, deviceId: () => deviceId, now: () => now };
}

const farm = stateOf(
  ev('farm.set', { locations: ['Farm › North', 'Farm › South', `Farm › ${HOSTILE}`], units: 'metric' }, 'pc', AT),
  ev('paddock.set', { loc: 'Farm › North', on: true, rest: 30, m2: toSquareMetres(2, 'ac'), notes: 'Wet corner' }, 'pc', AT),
  ev('paddock.set', { loc: 'Farm › South', on: true, rest: 20 }, 'pc', AT),
  ev('paddock.set', { loc: `Farm › ${HOSTILE}`, on: true }, 'pc', AT),
  ev('graze.set', { gid: 'g1', loc: 'Farm › North', uids: [], label: 'Ewes', date: '2026-06-25', days: 3, heads: { sheep: 12 } }, 'pc', AT),
  ev('graze.set', { gid: 'g2', loc: 'Farm › South', uids: [], label: HOSTILE, date: '2026-05-01', out: '2026-05-31', heads: { cattle: 2 } }, 'pc', AT),
  ev('graze.set', { gid: 'g3', loc: `Farm › ${HOSTILE}`, uids: [], label: 'Goats', date: '2026-06-28', days: 10, next: 'Farm › North', heads: { goat: 3 } }, 'pc', AT),
  ev('grass.check', { id: 'k1', loc: 'Farm › North', date: '2026-06-20', cm: 12, cond: 'Short' }, 'pc', AT),
  ev('grass.check', { id: 'k2', loc: 'Farm › North', date: '2026-06-26', cm: 6, cond: HOSTILE, note: HOSTILE }, 'phone', '2026-06-30T08:00:00.000Z'),
  ev('grass.check', { id: 'k3', loc: 'Farm › North', date: '2026-06-10', cm: 15, cond: 'Ready' }, 'phone', '2026-06-10T08:00:00.000Z'),
);

const text = textOf;

describe('paddock card', () => {
  test.each([
    ['on, past the planned day', 'Farm › North', ['🌱 North', 'Ewes', '12 sheep', 'Day 5 of 3', 'past the planned day', '🌱 6 cm · ', 'Jun 26', '2 acres · Wet corner', '⬅ Move out']],
    ['rested to its target', 'Farm › South', ['Resting 30 of 20 days', '✓ Reached your 20-day target', '🌱 No grass check yet']],
  ])('%s', (_what, place, parts) => {
    const t = text(paddockCard(viewOf(farm, true), paddockStatus(farm, place, TODAY), true));
    for (const p of parts) expect(t).toContain(p);
  });

  test('never grazed, and moved in today', () => {
    const s = stateOf(ev('paddock.set', { loc: 'East', on: true }, 'pc', AT));
    expect(text(paddockCard(viewOf(s, true), paddockStatus(s, 'East', TODAY), true))).toContain('No moves recorded yet');
    const s2 = stateOf(ev('paddock.set', { loc: 'East', on: true }, 'pc', AT), ev('graze.set', { gid: 'x', loc: 'East', uids: [], date: TODAY, heads: {} }, 'pc', AT));
    const t = text(paddockCard(viewOf(s2, true), paddockStatus(s2, 'East', TODAY), true));
    expect(t).toContain('Moved in today');
    expect(t).not.toContain('Resting');
  });

  test('hostile place names and labels show as text; the edit button only for a parent editor', () => {
    const html = paddockCard(viewOf(farm, false), paddockStatus(farm, `Farm › ${HOSTILE}`, TODAY), true);
    expect(html).not.toContain('<img src=x');
    expect(text(html)).toContain(`🌱 ${HOSTILE}`);
    expect(html).not.toContain('✏️ Edit paddock');
    expect(paddockCard(viewOf(farm, true), paddockStatus(farm, 'Farm › North', TODAY), true)).toContain('✏️ Edit paddock');
  });
});

describe('Pastures page', () => {
  test('tabs, set-up button only for a parent editor, and no paddocks', () => {
    expect(text(pasturesList(viewOf(farm, true), 'cards'))).toContain('+ Set up a paddock');
    expect(text(pasturesList(viewOf(farm, false), 'cards'))).not.toContain('+ Set up a paddock');
    const empty = stateOf();
    expect(text(pasturesList(viewOf(empty, false), 'cards'))).toContain('No paddocks yet. A parent sets them up on the PC or a parent phone.');
    expect(text(pasturesList(viewOf(empty, true), 'cards'))).toContain('Tap + Set up a paddock and pick one of your places');
  });

  test('move-out days: past due, this week, later weeks', () => {
    const view = viewOf(farm, true);
    expect(moveOutGroups(view).map(([title, rows]) => [title, rows.map((r) => r.g.gid)])).toEqual([
      ['⏰ Past the planned day', ['g1']],
      ['Week of Jul 6', ['g3']],
    ]);
    const t = text(moveOutCalendar(view));
    expect(t).toContain(`Jul 8 · Move Goats from ${HOSTILE} to North`);
    expect(t).toContain(`Day 2 of 10 · Farm › ${HOSTILE}`);
    const early = viewOf(farm, true, 'pc', '2026-06-26');
    expect(moveOutGroups(early).map(([title]) => title)).toEqual(['This week', 'Week of Jul 6']);
    expect(text(moveOutCalendar(viewOf(stateOf(), true)))).toContain('No planned move-out days.');
  });
});

describe('paddock page', () => {
  test('grass log newest first with ✏️ for the own device under 24 hours only', () => {
    const html = paddockPage(viewOf(farm, false, 'phone'), 'Farm › North', { year: null, period: 'year' });
    const log = partsOf(html, 'section', 'grassLog')[0]!;
    const rows = log.split('<tr>').slice(2);
    expect(rows.map((r) => textOf(r.split('</td>')[0]!))).toEqual(['Jun 26', 'Jun 20', 'Jun 10']);
    expect(rows.map((r) => r.includes('data-pa="fixcheck"'))).toEqual([true, false, false]);
    expect(partsOf(html, 'section', 'movesCard')[0]).not.toContain('data-pa="fixmove"');
    expect(html).not.toContain('<img src=x');
    expect(textOf(html)).not.toContain('✏️ Edit paddock');
  });

  test('a report with a size shows per acre; one without asks for it', () => {
    const sized = text(paddockPage(viewOf(farm, true), 'Farm › North', { year: 2026, period: 'summer' }));
    expect(sized).toContain('Jun 1, 2026 - Aug 31, 2026 · 2 acres');
    expect(sized).toContain('Animal-days per acre');
    expect(sized).toContain('Per acre = animal-days ÷ acres.');
    const bare = text(paddockPage(viewOf(farm, true), 'Farm › South', { year: 2026, period: 'year' }));
    expect(bare).toContain("Type the paddock's size (✏️ Edit paddock) to see animal-days per acre.");
    expect(bare).not.toContain('per acre ');
    expect(bare).toContain('May 31, 2026 - now: 30 days');
    const spring = text(paddockPage(viewOf(farm, true), 'Farm › North', { year: 2026, period: 'winter' }));
    expect(spring).toContain('No grazing in this period.');
    expect(spring).toContain('No heights in this period.');
  });

  test('a place without a paddock record', () => {
    const t = text(paddockPage(viewOf(farm, true), 'Farm › West', { year: null, period: 'year' }));
    expect(t).toContain("Farm › West isn't set up as a paddock. Set it up");
    expect(text(paddockPage(viewOf(farm, false), 'Farm › West', { year: null, period: 'year' }))).not.toContain('Set it up');
  });
});

describe('height sparkline', () => {
  test.each([
    ['two points', [{ date: '2026-06-01', height: 10 }, { date: '2026-06-11', height: 5 }], [[4, 4], [296, 30]]],
    ['one day: span held to 1', [{ date: '2026-06-01', height: 0 }], [[4, 56]]],
    ['a middle point', [{ date: '2026-06-01', height: 4 }, { date: '2026-06-02', height: 8 }, { date: '2026-06-05', height: 2 }], [[4, 30], [77, 4], [296, 43]]],
  ])('%s', (_what, points, xy) => {
    expect(sparklinePoints(points)).toEqual(xy);
  });
  test('labelled drawing', () => {
    expect(heightSparkline([{ date: '2026-06-01', height: 1 }])).toContain('viewBox="0 0 300 60"');
    expect(heightSparkline([])).toContain('aria-label="Grass height over time"');
  });
});
