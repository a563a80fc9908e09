import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import { moveEvents } from '../../../web/places/move-edits';
import { problemsAt } from '../../../web/places/place-facts';
import { addInside, addPlace, bringBack, removePlace, removeQuestion, renamePlace, type InsideForm } from '../../../web/places/place-edits';
import { daysHere, moveHistory } from '../../../web/places/place-facts';
import {
  headCount, leafName, parentPath, pathDepth, placeList, placeType, speciesCounts, topPlaces,
} from '../../../web/core/queries/place-list';
import { HOSTILE } from '../../support/hostile';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const LATER = '2026-05-02T10:00:00.000Z';
const TODAY = '2026-05-02';

const unit = (uid: string, location: string, more: Record<string, unknown> = {}) =>
  ev('unit.add', { uid, species: 'goat', kind: 'animal', location, ...more }, 'pc', AT);

/** The base events followed by the action's records, replayed. */
function after(base: LogEvent[], records: readonly NewRecord[]) {
  return stateOf(...base, ...records.map((r) => ev(r.kind, r.data as Record<string, unknown>, 'pc', LATER)));
}

function edit<T>(result: T): Extract<T, { evs: unknown }> {
  if (result === null || typeof result !== 'object' || !('evs' in result)) throw new Error(`refused: ${JSON.stringify(result)}`);
  return result as Extract<T, { evs: unknown }>;
}

describe('path parts', () => {
  test.each([
    ['Barn', 1, '', 'Barn'],
    ['Barn›Aisle A ›  Stall 1', 3, 'Barn › Aisle A', 'Stall 1'],
    ['', 0, '', ''],
  ])('%j: depth %i, parent %j, leaf %j', (path, depth, parent, leaf) => {
    expect([pathDepth(path), parentPath(path), leafName(path)]).toEqual([depth, parent, leaf]);
  });

  test('heads and species icons: a group adds its count, an egg set its count to heads only', () => {
    const s = stateOf(
      unit('a', 'Barn'),
      unit('g', 'Barn', { kind: 'group', species: 'sheep', count: 10 }),
      unit('e', 'Barn', { kind: 'eggs', species: 'poultry', count: 12 }),
      unit('x', 'Barn', { species: 'yak' }),
    );
    const units = [...s.units.values()];
    expect(headCount(units)).toBe(1 + 10 + 12 + 1);
    expect(speciesCounts(units)).toBe('🐐 🐑×10 🐔 🏷');
  });

  test('top places: first levels of every place, once, numbers as numbers', () => {
    const s = stateOf(ev('farm.set', { locations: ['Pen 10 › A', 'pen 2', 'Pen 10', 'Barn › Stall 1'] }, 'pc', AT));
    expect(topPlaces(s)).toEqual(['Barn', 'pen 2', 'Pen 10']);
  });
});

describe('adding places and sets inside a place', () => {
  const base = [ev('farm.set', { locations: ['Barn', 'Shed'], locOff: ['Shed'] }, 'pc', AT)];
  const s = stateOf(...base);
  const set = (from: string, to: string, name = 'Stall'): InsideForm => ({ type: 'stall', set: true, name, from, to });

  test.each([
    ['', null],
    ['Barn › Loft', { title: 'Use + Inside', text: 'To put a place inside another, press + Inside on that place.' }],
    ['barn', { title: '', text: 'barn is already there', toast: true }],
  ])('%j is refused or ignored', (typed, refusal) => {
    expect(addPlace(s, typed)).toEqual(refusal);
  });

  test('a removed place typed again comes back', () => {
    const next = after(base, edit(addPlace(s, ' shed ')).evs);
    expect(placeList(next)).toEqual(['Barn', 'shed']);
    expect(next.farm.locOff).toEqual([]);
  });

  test.each([
    ['1', '12', 12],
    ['0', '99', 100],
  ])('a set %s to %s makes %i typed places under the place', (from, to, n) => {
    const next = after(base, edit(addInside(s, 'Barn', set(from, to))).evs);
    const inside = placeList(next).filter((p) => p.startsWith('Barn › '));
    expect(inside).toHaveLength(n);
    expect(inside[0]).toBe(`Barn › Stall ${from}`);
    expect(placeType(next, `Barn › Stall ${to}`)).toBe('stall');
  });

  const theSet = { title: 'The set', text: 'Type a name and numbers like 1 to 12 (up to 100).' };
  test.each([
    ['1 to 101', set('1', '101'), theSet],
    ['To before From', set('5', '4'), theSet],
    ['a negative start', set('-1', '3'), theSet],
    ['no name', set('1', '3', '  '), theSet],
    ['a name with "›" that nests too deep', set('1', '3', 'Aisle › Row › Stall'), theSet],
    ['one place without a name', { type: 'pen', set: false, name: ' ', from: '', to: '' }, { title: 'Name', text: 'Type a name, like Stall 1.' }],
  ])('%s is refused', (_what, form, refusal) => {
    expect(addInside(s, 'Barn', form)).toEqual(refusal);
  });

  test('a set whose places all exist is refused with "Already there"', () => {
    const next = after(base, edit(addInside(s, 'Barn', set('1', '3'))).evs);
    expect(addInside(next, 'Barn', set('1', '3'))).toEqual({ title: 'Already there', text: 'Those are already on the list.' });
  });

  test('a place named "constructor" has no type; a place named like a prototype key stays plain text', () => {
    const next = after(base, edit(addInside(s, 'Barn', { type: 'pen', set: false, name: '__proto__', from: '', to: '' })).evs);
    expect(placeType(next, 'constructor')).toBe('');
    expect(placeType(next, 'Barn › __proto__')).toBe('pen');
    expect(Object.getPrototypeOf(next.farm.locTypes)).toBe(Object.prototype);
  });

  test.each(HOSTILE.map((t) => [t]))('hostile name %#', (name) => {
    const result = addPlace(s, name);
    if (result === null || !('evs' in result)) return;
    const next = after(base, result.evs);
    expect(placeList(next)).toContain(name.trim().replace(/\s+/g, ' '));
  });
});

describe('renaming Barn to Shed', () => {
  const base = [
    ev('farm.set', {
      locations: ['Barn', 'Barn › Stall 1', 'Barn 2'],
      locOff: ['Barn › Stall 9'],
      locTypes: { 'Barn › Stall 1': 'stall' },
      mapAreas: [{ id: 'a1', loc: 'Barn › Stall 1' }, { id: 'a2', loc: 'Barn 2' }],
    }, 'pc', AT),
    unit('u1', 'barn › stall 1'),
    unit('u2', 'Barn 2'),
    ev('chore.set', { cid: 'c1', title: 'Muck', loc: 'Barn › Stall 1' }, 'pc', AT),
    ev('chore.set', { cid: 'c2', title: 'Old', loc: 'Barn', gone: true }, 'pc', AT),
    ev('paddock.set', { loc: 'Barn › Stall 1' }, 'pc', AT),
    ev('graze.set', { gid: 'g1', loc: 'Barn › Stall 1', uids: ['u1'], date: '2026-04-01', heads: { goat: 1 } }, 'pc', AT),
    ev('grass.check', { id: 'k1', loc: 'Barn › Stall 1', date: '2026-04-02', cond: 'Short' }, 'pc', AT),
  ];
  const s = stateOf(...base);
  const next = after(base, edit(renamePlace(s, 'Barn', 'Shed')).evs);

  test.each([
    ['the place list', () => placeList(next), ['Barn 2', 'Shed', 'Shed › Stall 1']],
    ['place types', () => next.farm.locTypes, { 'Shed › Stall 1': 'stall' }],
    ['removed places', () => next.farm.locOff, ['Shed › Stall 9']],
    ['units', () => [next.units.get('u1')!.location, next.units.get('u2')!.location], ['Shed › stall 1', 'Barn 2']],
    ['chores, gone ones too', () => [next.chores.get('c1')!.loc, next.chores.get('c2')!.loc], ['Shed › Stall 1', 'Shed']],
    ['map areas', () => next.farm.mapAreas!.map((a) => a.loc), ['Shed › Stall 1', 'Barn 2']],
    ['paddocks', () => [...next.paddocks.keys()], ['shed › stall 1']],
    ['grazes', () => next.grazes.get('g1')!.loc, 'Shed › Stall 1'],
    ['grass checks', () => next.grassChecks.get('k1')!.loc, 'Shed › Stall 1'],
  ])('reaches %s', (_what, read, want) => {
    expect(read()).toEqual(want);
  });

  test('a problem reported at the place keeps its mark on the renamed place, with or without paddocks there', () => {
    const report = ev('problem.report', { id: 'pr1', photo: 'ph', where: 'barn ›stall 1', note: 'Gate latch' }, 'pc', AT);
    const plain = [ev('farm.set', { locations: ['Barn', 'Barn › Stall 1'] }, 'pc', AT), report];
    for (const events of [[...base, report], plain]) {
      const renamed = after(events, edit(renamePlace(stateOf(...events), 'Barn', 'Shed')).evs);
      expect(problemsAt(renamed, 'Shed').map((p) => p.id)).toEqual(['pr1']);
      expect(problemsAt(renamed, 'Barn')).toEqual([]);
    }
  });

  test('the renamed unit gets a move dated the day of the event', () => {
    expect(next.units.get('u1')!.moves).toEqual([{ date: '2026-05-02', from: 'barn › stall 1', to: 'Shed › stall 1' }]);
  });

  test.each([['barn'], ['BARN '], [''], ['A › B']])('renaming to %j changes nothing', (typed) => {
    expect(renamePlace(s, 'Barn', typed)).toBeNull();
  });
});

describe('removing and bringing back', () => {
  const base = [
    ev('farm.set', { locations: ['Barn', 'Barn › Aisle', 'Barn › Aisle › Stall 1'] }, 'pc', AT),
    unit('u1', 'Barn › Aisle › Stall 1'),
    unit('u2', 'Barn'),
  ];
  const s = stateOf(...base);

  test('a top-level place: the places inside come off, the animals keep their place', () => {
    expect(removeQuestion(s, 'Barn')).toBe(
      'The 2 places inside it come off too. 2 entries keep "Barn" until moved. It\'s kept for its history - Settings › Locations › Removed places brings it back.',
    );
    const next = after(base, removePlace(s, 'Barn', TODAY).evs);
    expect(next.farm.locOff).toEqual(['Barn', 'Barn › Aisle', 'Barn › Aisle › Stall 1']);
    expect(next.units.get('u1')!.location).toBe('Barn › Aisle › Stall 1');
  });

  test('an inner place: its animals move to the parent with today\'s date', () => {
    expect(removeQuestion(s, 'Barn › Aisle')).toBe(
      'The 1 place inside it comes off too. 1 animal / group moves to Barn. It\'s kept for its history - Settings › Locations › Removed places brings it back.',
    );
    const next = after(base, removePlace(s, 'Barn › Aisle', TODAY).evs);
    expect(next.units.get('u1')!.moves).toEqual([{ date: TODAY, from: 'Barn › Aisle › Stall 1', to: 'Barn' }]);
    const back = after([...base, ...removePlace(s, 'Barn › Aisle', TODAY).evs.map((r) => ev(r.kind, r.data as Record<string, unknown>, 'pc', LATER))], bringBack(next, 'Barn › Aisle').evs);
    expect(back.farm.locOff).toEqual(['Barn › Aisle › Stall 1']);
    expect(placeList(back)).toContain('Barn › Aisle');
  });
});

describe('moving units', () => {
  const base = [ev('farm.set', { locations: ['Barn'] }, 'pc', AT), unit('u1', 'Barn'), unit('u2', 'Field')];
  const s = stateOf(...base);

  test('two units, one already there: one move, the new place added to the farm list first', () => {
    const evs = moveEvents(s, [s.units.get('u1')!, s.units.get('u2')!], 'barn', '2026-04-30');
    expect(evs.map((e) => e.kind)).toEqual(['unit.edit']);
    const evs2 = moveEvents(s, [s.units.get('u1')!, s.units.get('u2')!], 'Pen 3', '2026-04-30');
    expect(evs2.map((e) => e.kind)).toEqual(['farm.set', 'unit.edit', 'unit.edit']);
    const next = after(base, evs2);
    expect(next.farm.locations).toEqual(['Barn', 'Field', 'Pen 3']);
    expect(daysHere(next.units.get('u2')!, TODAY)).toBe(2);
    expect(moveHistory(next, 'Barn').map((m) => [m.unit.uid, m.dir, m.other])).toEqual([['u1', 'out', 'Pen 3']]);
    expect(moveHistory(next, 'Pen 3').map((m) => [m.unit.uid, m.dir])).toEqual([['u1', 'in'], ['u2', 'in']]);
  });

  test('an animal with no recorded move into its place has no days here', () => {
    expect(daysHere(s.units.get('u1')!, TODAY)).toBeNull();
  });
});
