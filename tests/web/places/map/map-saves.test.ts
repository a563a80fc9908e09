import { describe, expect, test } from 'vitest';
import { isRefusal } from '../../../../web/core/kit/refusal';
import { autoPlaceSave, newPictureSave, outlineSave, removeOutlineSave } from '../../../../web/places/map/map-saves';
import { ev, stateOf } from '../../core/support/events';

const AT = '2026-06-01T10:00:00.000Z';
const HOSTILE = '<svg onload=alert(1)>"&';
const tri: [number, number][] = [[0.1, 0.1], [0.4, 0.1], [0.1, 0.4]];
const state = stateOf(ev('farm.set', {
  locations: ['Barn', 'Coop', HOSTILE],
  mapPhoto: 'pic-1',
  mapAreas: [{ loc: 'Barn', pts: tri, lab: [0.5, 0.5] }, { loc: HOSTILE, pts: tri }],
}, 'pc', AT));

const areasOf = (save: ReturnType<typeof outlineSave>): unknown =>
  isRefusal(save) ? save : save.records.map((r) => (r.data as { mapAreas?: { loc: string }[] }).mapAreas?.map((a) => a.loc));

describe('what the map card saves', () => {
  // [button, the save, the refusal and its control, or the places outlined afterwards, the toast]
  test.each([
    ['Done with 2 corners', () => outlineSave(state, 'Coop', tri.slice(0, 2)), ['A few more corners - tap at least 3 corners around the area.', '#mapDone'], null],
    ['Done with no corners', () => outlineSave(state, 'Coop', []), ['A few more corners - tap at least 3 corners around the area.', '#mapDone'], null],
    ['Done with 3 corners', () => outlineSave(state, 'Coop', tri), [['Barn', HOSTILE, 'Coop']], 'Coop is on the map'],
    ['Done again on Barn', () => outlineSave(state, 'barn', tri), [[HOSTILE, 'barn']], 'barn is on the map'],
    ['Remove an outline', () => removeOutlineSave(state, HOSTILE), [['Barn']], 'Outline removed'],
    ['Remove where there is none', () => removeOutlineSave(state, 'Coop'), ['Coop has no outline', '#mapPlace'], null],
    ['Place the labels again', () => autoPlaceSave(state), [['Barn', HOSTILE]], 'Labels placed automatically again'],
  ])('%s', (_name, save, expected, toast) => {
    const out = save();
    if (toast === null) {
      expect(isRefusal(out) && [out.message, out.field]).toEqual(expected);
    } else {
      expect(areasOf(out)).toEqual(expected);
      expect(!isRefusal(out) && out.toast).toBe(toast);
    }
  });

  test('a new picture clears the outlines of the old one', () => {
    expect(newPictureSave('pic-2').records.map((r) => r.data)).toEqual([{ mapPhoto: 'pic-2', mapAreas: [] }]);
  });
});
