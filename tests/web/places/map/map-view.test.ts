import { describe, expect, test, vi } from 'vitest';
import { choresForDay } from '../../../../web/core/queries/chore-schedule';
import type { LogEvent } from '../../../../web/core/log/event';
import type { NewRecord } from '../../../../web/core/log/new-record';
import { autoPlaceEvent, cornerAt, outlineEvent, pinLabelEvent, removeOutlineEvent } from '../../../../web/places/map/map-edits';
import { farmMapView, shownAreas } from '../../../../web/places/map/map-view';
import { ev, stateOf } from '../../core/support/events';

// The real day list, counted: the map works out today's chores once, not once per label.
vi.mock('../../../../web/core/queries/chore-schedule', async (real) => {
  const engine = await real<typeof import('../../../../web/core/queries/chore-schedule')>();
  return { ...engine, choresForDay: vi.fn(engine.choresForDay) };
});

const AT = '2026-06-01T10:00:00.000Z';
const TODAY = '2026-06-15';
const HOSTILE = '<svg onload=alert(1)>"&';
const tri = [[0.1, 0.1], [0.4, 0.1], [0.1, 0.4]];

const base: LogEvent[] = [
  ev('farm.set', {
    locations: ['Barn', HOSTILE, 'Field'],
    mapPhoto: 'pic-1',
    mapAreas: [
      { loc: 'barn', pts: tri, lab: [0.5, 0.5] },
      { loc: HOSTILE, pts: [[0.5, 0.5], [0.9, 0.5], [0.9, 0.9]] },
      { loc: 'Field', pts: [[0, 0], [1, Infinity], [1, 1]] },
      { loc: 'Gone', pts: tri },
    ],
  }, 'pc', AT),
  ev('unit.add', { uid: 'g1', species: 'goat', sex: 'F', name: 'Daisy', location: 'Barn' }, 'pc', AT),
];
const state = stateOf(...base);
const places = ['Barn', HOSTILE, 'Field'];

const replayed = (r: NewRecord) => stateOf(...base, ev(r.kind, r.data as Record<string, unknown>, 'pc', AT));

describe('map card', () => {
  test('only well-formed areas of the given places are drawn; texts are escaped in HTML and SVG', () => {
    expect(shownAreas(state, places).map((a) => a.loc)).toEqual(['barn', HOSTILE]);
    const html = farmMapView(state, places, true, TODAY);
    expect(html).not.toContain('<svg onload');
    expect(html).toContain('data-loc="&lt;svg onload=alert(1)&gt;&quot;&amp;"');
    expect(html.match(/<pattern id="mapHatch\d"/g)).toEqual(['<pattern id="mapHatch0"', '<pattern id="mapHatch1"']);
    expect(html).toContain('patternTransform="rotate(45)"');
    expect(html).toContain('vector-effect="non-scaling-stroke"');
    // The occupied barn is filled more strongly.
    expect(html).toContain('class="mapArea occupied" data-i="0"');
    expect(html).toContain('fill-opacity="0.3"');
    expect(html).toContain('Not on the map yet: Field');
    expect(html).toContain('Barn (outlined - redo)');
    expect(html).toContain('↺ Auto-place labels');
    expect(html).toContain('Drag a label to move it - its line follows.');
  });

  test('a late chore marks its area\'s label; today\'s chores are worked out once for all the labels', () => {
    const late = stateOf(...base, ev('chore.set', { cid: 'c1', title: 'Fix the gate', every: 'one', loc: 'Barn', start: '2026-06-10', active: true }, 'pc', AT));
    vi.mocked(choresForDay).mockClear();
    const html = farmMapView(late, places, true, TODAY);
    expect(vi.mocked(choresForDay)).toHaveBeenCalledTimes(1);
    expect(html).toMatch(/<div class="mapLabel" data-i="0"[^>]*><span class="mapWarn"[^>]*>⚠<\/span> <b>barn<\/b>/);
    expect(html).not.toMatch(/data-i="1"[^>]*><span class="mapWarn"/);
  });

  test('other devices get no tools; without a picture the card asks for one', () => {
    const view = farmMapView(state, places, false, TODAY);
    expect(view).not.toContain('mapTools');
    expect(view).not.toContain('Drag a label');
    const bare = stateOf(ev('farm.set', { locations: ['Barn'] }, 'pc', AT));
    expect(farmMapView(bare, ['Barn'], true, TODAY)).toContain('📤 Upload a map picture');
    expect(farmMapView(bare, ['Barn'], false, TODAY)).toContain('A parent uploads it on the PC or a parent phone.');
  });
});

describe('map changes', () => {
  test('outlining replaces the place\'s area (dropping its pinned label), corners rounded and held to 0 … 1', () => {
    const s = replayed(outlineEvent(state, 'Barn', [[0.12345, -0.2], [1.5, 0.5], [0.3333, 0.6666]]));
    expect(s.farm.mapAreas?.at(-1)).toEqual({ loc: 'Barn', pts: [[0.123, 0], [1, 0.5], [0.333, 0.667]] });
    expect(s.farm.mapAreas).toHaveLength(4);
    expect(cornerAt(-5, 250, 500, 200)).toEqual([0, 1]);
  });

  test('pinning a label, auto-placing, and removing an outline', () => {
    const pinned = replayed(pinLabelEvent(state, HOSTILE, 123.456, 50, 1000, 300));
    expect(pinned.farm.mapAreas?.[1]).toMatchObject({ loc: HOSTILE, lab: [0.1235, 0.1667] });
    const auto = replayed(autoPlaceEvent(pinned));
    expect(auto.farm.mapAreas?.some((a) => 'lab' in a)).toBe(false);
    const removed = replayed(removeOutlineEvent(state, 'BARN'));
    expect(removed.farm.mapAreas?.map((a) => a.loc)).toEqual([HOSTILE, 'Field', 'Gone']);
  });
});
