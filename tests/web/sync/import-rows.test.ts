import { describe, expect, test } from 'vitest';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import type { AppState } from '../../../web/core/state/app-state';
import type { Person } from '../../../web/core/state/types/people';
import type { Unit } from '../../../web/core/state/unit-types';
import { IMPORT_COLUMNS, IMPORT_EXAMPLES, SEX_WORDS } from '../../../web/sync/import/import-columns';
import { importRows } from '../../../web/sync/import/import-rows';
import { normaliseHeader, sheetKind, speciesFromWord, weightToKg } from '../../../web/sync/import/import-words';
import { timeOf } from '../../../web/sync/import/import-chores';
import { HOSTILE } from '../../support/hostile';

const TODAY = '2026-05-13'; // a Wednesday

function ids(): () => string {
  let n = 0;
  return () => `id${++n}`;
}

function farm(people: Partial<Person>[] = [], units: Partial<Unit>[] = [], metric = false): AppState {
  const state = rebuildState([]);
  for (const person of people) state.people.set(person.pid!, { role: 'parent', active: true, ...person } as Person);
  for (const unit of units) state.units.set(unit.uid!, { status: 'active', removedAt: null, tag: '', name: '', ...unit } as Unit);
  if (metric) state.farm.units = 'metric';
  return state;
}

const ANIMAL_HEAD = [...IMPORT_COLUMNS.animals];
function animal(cells: Record<string, string>): string[] {
  return ANIMAL_HEAD.map((column) => cells[column] ?? '');
}
function animals(state: AppState, rows: Record<string, string>[]) {
  return importRows(state, [ANIMAL_HEAD, ...rows.map(animal)], TODAY, ids())!;
}
function chore(cells: Record<string, string>) {
  const head = [...IMPORT_COLUMNS.chores];
  const state = farm([{ pid: 'p1', name: 'Ann' }]);
  return importRows(state, [head, head.map((column) => cells[column] ?? '')], TODAY, ids())!;
}

describe('header words', () => {
  test.each([
    ['Tag / Tattoo', 'tagtattoo'], ['Registration #', 'registration#'], ['DOB', 'born'], ['Ear number', 'tagtattoo'],
    ['Assigned to', 'who'], ['Birth date', 'born'], ['Mother', 'dam'], ['Colour / Variety', 'colourvariety'],
  ])('%s reads as %s', (header, key) => expect(normaliseHeader(header)).toBe(key));

  test.each([
    [['Task', 'Who'], 'chores'], [['Name', 'Species'], 'animals'], [['Name', 'Mother'], 'animals'],
    [['Name', 'Role'], 'people'], [['Name', 'Colour'], null],
  ])('%j is a %s sheet', (header, kind) => expect(sheetKind(header)).toBe(kind));

  test('the sex words are 42', () => expect(SEX_WORDS.size).toBe(42));
});

describe('species and weights', () => {
  test.each([
    ['Goats', { species: 'goat', subtype: '' }], ['chickens', { species: 'poultry', subtype: 'chicken' }],
    ['Ducks', { species: 'poultry', subtype: 'duck' }], ['quail', { species: 'poultry', subtype: 'coturnix' }],
    ['Guinea pigs', { species: 'guinea_pig', subtype: '' }], ['cow', { species: 'cattle', subtype: '' }],
    ['Honey bees', { species: 'bee', subtype: '' }], ['hen', { species: 'poultry', subtype: 'chicken' }],
    ['unicorn', null], ['', null],
  ])('%s', (word, result) => expect(speciesFromWord(word)).toEqual(result));

  test.each([
    [45, '', 'metric', 45], [45, 'lb', 'metric', 20.412], [45, '', 'imperial', 20.412], [500, 'g', 'metric', 0.5],
    [35.274, 'oz', 'imperial', 1], [3, 'KG', 'imperial', 3],
  ] as const)('%s %s on a %s farm is %s kg', (value, unit, units, kg) =>
    expect(weightToKg(value, unit, units)).toBeCloseTo(kg, 3));
});

describe('people rows', () => {
  test('good rows, youth fields, colours and duplicates', () => {
    const state = farm([{ pid: 'p0', name: 'Old Hand' }]);
    const head = IMPORT_COLUMNS.people;
    const result = importRows(state, [[...head],
      ['Sam', 'Kid', '4-H and FFA', 'Hill Club', '3/4/2012', '7th', 'Greene', 'OH'],
      ['sam ', 'Parent', '', '', '', '', '', ''],
      ['old hand', '', '', '', '', '', '', ''],
      ['', 'Youth', '', '', '', '', '', ''],
      ['Lee', 'adult', 'ffa', '', 'soon', '', '', ''],
      ['Kim', 'student', '4h', '', '2012-01-02', '', '', ''],
    ], TODAY, ids())!;
    expect(result.sheet).toBe('people');
    expect(result.rows.map((row) => [row.n, row.label, row.errs])).toEqual([
      [2, 'Sam', []], [3, 'sam', ['sam is already in People.']], [4, 'old hand', ['old hand is already in People.']],
      [5, '(No name)', ['Name is empty.']], [6, 'Lee', ['Birth date: "soon" isn\'t a date (Use 03/14/2024).']],
      [7, 'Kim', []],
    ]);
    expect(result.good).toBe(2);
    expect(result.events.map((event) => event.data)).toEqual([
      { pid: 'id1', name: 'Sam', role: 'youth', program: 'both', club: 'Hill Club', birth: '2012-03-04', grade: 7,
        county: 'Greene', state: 'OH', color: '#6E8B5B' },
      { pid: 'id2', name: 'Kim', role: 'youth', program: '4-H', club: '', birth: '2012-01-02', grade: null,
        county: '', state: '', color: '#4F6D8F' },
    ]);
  });

  test('the same sheet twice reports everyone as already in People', () => {
    const rows = [[...IMPORT_COLUMNS.people], ['Ann', 'Parent'], ['Bo', 'Youth']];
    const first = importRows(farm(), rows, TODAY, ids())!;
    const state = farm(first.events.map((event) => event.data as Partial<Person>));
    const second = importRows(state, rows, TODAY, ids())!;
    expect(second.good).toBe(0);
    expect(second.rows.map((row) => row.errs)).toEqual([['Ann is already in People.'], ['Bo is already in People.']]);
  });
});

describe('chore rows', () => {
  test.each([
    [{ 'How often': 'Every 2 days' }, { every: 'days', n: 2 }],
    [{ 'How often': 'every 0 days' }, { every: 'days', n: 1 }],
    [{ 'How often': 'Weekly', Days: 'Mon, Thu' }, { every: 'weekly', weekdays: [1, 4] }],
    [{ 'How often': 'Weekly' }, { every: 'weekly', weekdays: [3] }],
    [{ 'How often': 'Monthly', Days: '31' }, { every: 'monthly', monthDay: 31 }],
    [{ 'How often': 'Monthly' }, { every: 'monthly', monthDay: 13 }],
    [{ 'How often': '' }, { every: 'daily', n: 1 }],
    [{ 'How often': 'One time' }, { every: 'one' }],
    [{ 'How often': 'As needed' }, { every: 'occ' }],
    [{ 'How often': 'Seasonal' }, { every: 'once' }],
    [{ Seasons: 'Fall, Winter' }, { seasons: ['fall', 'winter'] }],
    [{ Seasons: 'autumn and spring' }, { seasons: ['spring', 'fall'] }],
    [{ From: '12/15', To: '1/5' }, { range: { from: '12-15', to: '01-05' } }],
    [{ Time: '0.75' }, { time: '18:00' }], [{ Time: '5:30 pm' }, { time: '17:30' }],
    [{ Time: '12:15 A.M.' }, { time: '00:15' }], [{ Time: '' }, { time: null }],
    [{ Photo: 'Required' }, { photo: 'required' }], [{ Photo: 'opt' }, { photo: 'optional' }], [{ Photo: 'yes' }, { photo: 'off' }],
    [{ Group: 'Goats' }, { cat: 'goats' }], [{ Group: 'goat' }, { cat: 'goats' }], [{ Group: 'Llamas' }, { cat: '' }],
    [{ Who: 'ann & Anyone' }, { assign: ['p1'] }],
  ])('%j', (cells, expected) => {
    const result = chore({ Chore: 'Feed', ...cells });
    expect(result.rows[0]!.errs).toEqual([]);
    expect(result.events[0]!.data).toMatchObject({ cid: 'id1', title: 'Feed', start: TODAY, active: true, lib: '', ...expected });
  });

  test.each([
    [{ Chore: '', Note: 'left' }, 'Chore is empty.'],
    [{ 'How often': 'fortnightly' }, 'How often: "fortnightly" - Use Daily, Weekly, Monthly, Every 3 days, Once, One time or Occasional.'],
    [{ From: '12/15' }, 'From / To: use dates like 12/15 and 01/15.'],
    [{ Time: 'noon' }, 'Time: "noon" - Use 07:00 or 5:30 PM.'],
  ])('%j is refused', (cells, error) => {
    const result = chore({ Chore: 'Feed', ...cells });
    expect(result.rows[0]!.errs).toEqual([error]);
    expect(result.events).toEqual([]);
  });

  test('an unknown person is a warning and the chore is still added', () => {
    const result = chore({ Chore: 'Feed', Who: 'Ann, Zed and Bo' });
    expect(result.rows[0]!.warns).toEqual([
      "Zed isn't in People - Import People first (Or add them), then assign.",
      "Bo isn't in People - Import People first (Or add them), then assign.",
    ]);
    expect(result.events[0]!.data).toMatchObject({ assign: ['p1'] });
  });

  test.each(['7:00', '07:00 AM', '19:05', '0.5'])('time %s', (time) => expect(timeOf(time)).toMatch(/^\d\d:\d\d$/));
});

describe('animal rows', () => {
  test('a good row adds the animal, its weighing and its note', () => {
    const result = animals(farm([{ pid: 'p1', name: 'Emma' }]), [{
      Name: 'Clover', 'Tag / Tattoo': 'G1', Species: 'Goats', Sex: 'doe', Breed: 'Nubian', Born: '44000',
      'Born date is a guess': 'x', Purpose: 'dair', Weight: '45 lbs', 'Weight date': '2026-04-01', 'Whose project': 'emma',
      Notes: 'Kind', 'Registration #': 'R-9', 'Colour / Variety': 'Red',
    }]);
    expect(result.rows).toEqual([{ n: 2, label: 'Clover (G1)', errs: [], warns: [] }]);
    expect(result.events.map((event) => [event.kind, event.data])).toEqual([
      ['unit.add', {
        uid: 'id1', kind: 'animal', species: 'goat', subtype: '', name: 'Clover', tag: 'G1', sex: 'F', breed: 'Nubian',
        birth: '2020-06-18', birthEst: true, purpose: 'dairy', location: '', dam: '', sire: '', color: 'Red', regNo: 'R-9',
        acquired: '', projStart: '', projEnd: '', owner: 'p1',
      }],
      ['weight', { uid: 'id1', date: '2026-04-01', kg: 20.412, note: 'Imported' }],
      ['note', { uid: 'id1', date: TODAY, text: 'Kind' }],
    ]);
  });

  test('a metric farm reads an empty unit as kg', () => {
    const result = animals(farm([], [], true), [{ Name: 'A', Species: 'goat', Weight: '45 lbs' }]);
    expect(result.events[1]!.data).toMatchObject({ kg: 45 });
  });

  test.each([
    [{ Species: '' , Name: 'A' }, 'Species is empty.'],
    [{ Species: 'unicorn', Name: 'A' }, 'Species: "unicorn" - Not one Barnlow knows.'],
    [{ Species: 'goat' }, 'Name or Tag is needed.'],
    [{ Species: 'goat', Name: 'A', Sex: 'girl' }, 'Sex: "girl" - Use F, M or Wether.'],
    [{ Species: 'goat', Name: 'A', Born: '31/31/2020' }, 'Born: "31/31/2020" isn\'t a date (Use 03/14/2024).'],
    [{ Species: 'goat', Name: 'A', 'Bought / Came to the farm': 'May' }, 'Bought: "May" isn\'t a date (Use 03/14/2024).'],
    [{ Species: 'goat', Name: 'A', Weight: 'heavy' }, 'Weight: "heavy" isn\'t a number.'],
    [{ Species: 'goat', Name: 'A', 'Tag / Tattoo': 'old7' }, 'Tag old7 is already in Barnlow.'],
  ])('%j', (cells, error) => {
    const state = farm([], [{ uid: 'u0', species: 'goat', tag: 'OLD7' }]);
    const result = animals(state, [cells]);
    expect(result.rows[0]!.errs).toEqual([error]);
    expect(result.events).toEqual([]);
  });

  test('dates in every form the readers accept', () => {
    for (const [born, date] of [['03/14/2024', '2024-03-14'], ['3-4-24', '2024-03-04'], ['2024-03-14', '2024-03-14'],
      ['45365', '2024-03-14'], ['3.14.2024', '2024-03-14']]) {
      expect(animals(farm(), [{ Name: 'A', Species: 'goat', Born: born! }]).events[0]!.data).toMatchObject({ birth: date });
    }
  });

  test('a tag twice in the file, and a removed or sold animal does not hold its tag', () => {
    const state = farm([], [{ uid: 'u0', species: 'goat', tag: 'S1', status: 'sold' }, { uid: 'u9', species: 'sheep', tag: 'T1' }]);
    const result = animals(state, [
      { Name: 'A', 'Tag / Tattoo': 't1', Species: 'goat' }, { Name: 'B', 'Tag / Tattoo': 'T1', Species: 'goat' },
      { Name: 'C', 'Tag / Tattoo': 'S1', Species: 'goat' },
    ]);
    expect(result.rows.map((row) => row.errs)).toEqual([[], ['Tag T1 is in the file twice.'], []]);
    expect(result.good).toBe(2);
  });

  test('parents named before or after their young, in the file or on the farm', () => {
    const state = farm([], [{ uid: 'farmBuck', species: 'goat', name: 'Thunder' }, { uid: 'gone', species: 'goat', name: 'Old', removedAt: '2020-01-01' }]);
    const result = animals(state, [
      { Name: 'Kid', Species: 'goat', Dam: 'g5', Sire: 'thunder' },
      { Name: 'Mum', 'Tag / Tattoo': 'G5', Species: 'Goats', Sex: 'F' },
      { Name: 'Kid2', Species: 'goat', Dam: 'Mum', Sire: 'Old' },
      { Name: 'Lamb', Species: 'sheep', Dam: 'Mum' },
    ]);
    expect(result.events.filter((event) => event.kind === 'unit.add').map((event) => [event.data.dam, event.data.sire]))
      .toEqual([['id2', 'farmBuck'], ['', ''], ['id2', ''], ['', '']]);
    expect(result.rows[2]!.warns).toEqual(['Sire "Old" isn\'t in the file or in Barnlow - Left blank (Add it on the pedigree later).']);
    expect(result.rows[3]!.warns).toEqual(['Dam "Mum" isn\'t in the file or in Barnlow - Left blank (Add it on the pedigree later).']);
  });

  test('two does with the tag the kid names leave its dam blank', () => {
    const result = animals(farm([], [{ uid: 'u1', species: 'goat', tag: 'D1', name: 'X' }]), [
      { Name: 'Kid', Species: 'goat', Dam: 'd1' }, { Name: 'D1', Species: 'goat' },
    ]);
    expect(result.rows[0]!.warns).toEqual(['Dam "d1": More than one animal has that name / tag - Left blank.']);
    expect(result.events[0]!.data).toMatchObject({ dam: '' });
  });

  test('groups and colonies: names, counts, sex', () => {
    const result = animals(farm(), [
      { Species: 'Chickens', Type: 'Flock', 'Head count': '18 birds', Sex: 'hen', 'Tag / Tattoo': 'F1' },
      { Species: 'Pigs', Type: 'litter', 'Tag / Tattoo': 'L1' },
      { Species: 'Honey bees', 'Tag / Tattoo': 'H1' },
    ]);
    expect(result.rows[1]!.warns).toEqual(['Head count is empty - Set to 0.']);
    expect(result.events.map((event) => [event.data.kind, event.data.name, event.data.count, event.data.sex])).toEqual([
      ['group', 'Flock', 18, 'U'], ['group', 'Group', 0, 'U'], ['colony', 'Hive 3', undefined, 'U'],
    ]);
  });

  test('the same sheet twice: every tagged animal is already in Barnlow', () => {
    const rows = [{ Name: 'A', 'Tag / Tattoo': 'A1', Species: 'goat' }, { Name: 'B', 'Tag / Tattoo': 'B1', Species: 'sheep' }];
    const first = animals(farm(), rows);
    const state = rebuildState([]);
    const second = animals(farm([], first.events.map((event) => event.data as Partial<Unit>)), rows);
    expect(state.units.size).toBe(0);
    expect(second.rows.map((row) => row.errs)).toEqual([['Tag A1 is already in Barnlow.'], ['Tag B1 is already in Barnlow.']]);
  });
});

describe('examples and kinds', () => {
  test('every example row is as long as its header', () => {
    for (const kind of ['animals', 'people', 'chores'] as const) {
      for (const row of IMPORT_EXAMPLES[kind]) expect(row.length).toBe(IMPORT_COLUMNS[kind].length);
    }
  });

  test('the unchanged template gives no rows; one changed cell is checked', () => {
    for (const kind of ['animals', 'people', 'chores'] as const) {
      const rows = [[...IMPORT_COLUMNS[kind]], ...IMPORT_EXAMPLES[kind].map((row) => [...row])];
      expect(importRows(farm(), rows, TODAY, ids(), kind)!.rows).toEqual([]);
      rows[1]![0] = 'Changed';
      expect(importRows(farm(), rows, TODAY, ids(), kind)!.rows.map((row) => row.label)[0]).toContain('Changed');
    }
  });

  test('the examples check clean against each other', () => {
    const people = importRows(farm(), [[...IMPORT_COLUMNS.people], ['Pat Example', 'Parent', '', '', '', '', 'Greene'], ['Emma Example', 'Youth']], TODAY, ids())!;
    const state = farm(people.events.map((event) => event.data as Partial<Person>));
    const edit = (kind: 'animals' | 'chores') => [[...IMPORT_COLUMNS[kind]], ...IMPORT_EXAMPLES[kind].map((row) => [...row.slice(0, -1), 'checked'])];
    const animalCheck = importRows(state, edit('animals'), TODAY, ids(), 'animals')!;
    expect(animalCheck.rows.map((row) => row.errs)).toEqual([[], [], []]);
    expect(animalCheck.rows[1]!.warns).toEqual(['Sire "Thunder" isn\'t in the file or in Barnlow - Left blank (Add it on the pedigree later).']);
    const choreCheck = importRows(state, edit('chores'), TODAY, ids(), 'chores')!;
    expect(choreCheck.rows.map((row) => [row.errs, row.warns])).toEqual([[[], []], [[], []], [[], []], [[], []]]);
  });

  test('blank rows are not counted', () => {
    const result = importRows(farm(), [['Name', 'Role'], ['', ' '], ['Ann', '']], TODAY, ids())!;
    expect(result.rows).toEqual([{ n: 2, label: 'Ann', errs: [], warns: [] }]);
  });

  test('no rows or an unknown header give nothing', () => {
    expect(importRows(farm(), [], TODAY, ids())).toBeNull();
    expect(importRows(farm(), [['Colour'], ['red']], TODAY, ids())).toBeNull();
  });

  test('hostile text stays text in labels and records', () => {
    const result = animals(farm(), HOSTILE.map((text) => ({ Name: text, Species: 'goat', Notes: text, })));
    expect(result.good).toBe(HOSTILE.length);
    expect(result.rows.map((row) => row.label)).toEqual(HOSTILE.map((text) => text.trim()));
    const people = importRows(farm(), [['Name', 'Role', 'Program'], ...HOSTILE.map((text) => [text, text, text])], TODAY, ids())!;
    expect(people.rows.every((row) => row.errs.length === 0)).toBe(true);
  });
});
