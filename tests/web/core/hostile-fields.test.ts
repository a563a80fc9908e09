import { describe, expect, test } from 'vitest';
import { parseLogText, type LogEvent } from '../../../web/core/log/event';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { KIND_HANDLERS } from '../../../web/core/records';
import { checkedData } from '../../../web/core/records/checked-data';
import { FIELD_KINDS } from '../../../web/core/records/field-kinds';
import type { AppState } from '../../../web/core/state/app-state';
import { HOSTILE_VALUES, VALID_LINES, hostileCases, recordLine, validFarmLines } from '../../support/hostile-lines';

// Records a reducer keeps whole as the other device wrote them, or whose fields take words, counts
// and ticks alike; their own readers check each field.
const FREE_FORM = [
  /^log\b/, /^voided\b/, /^changeReqs\.\*\.data\b/, /^snapshots\b/, /^births\.\*\.extra\b/, /^notes\.\*\.(extra|goals)\b/,
  /^farm\.(procLists|taxLines)\b/, /^units\.\*\.source\b/, /^inspections\.\*\.d\b/,
];

function typeOf(value: unknown): string {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'list';
  if (value instanceof Map) return 'map';
  if (value instanceof Set) return 'set';
  if (typeof value === 'number') return Number.isFinite(value) ? 'number' : 'not a finite number';
  return typeof value;
}

/** Every stored value's type by its path, record keys and list positions written as "*". */
function shapeOf(state: AppState): Map<string, Set<string>> {
  const shape = new Map<string, Set<string>>();
  const walk = (value: unknown, path: string): void => {
    if (FREE_FORM.some((re) => re.test(path))) return;
    const type = typeOf(value);
    let seen = shape.get(path);
    if (!seen) shape.set(path, (seen = new Set()));
    seen.add(type);
    if (value instanceof Map || value instanceof Set || Array.isArray(value)) {
      for (const v of value.values()) walk(v, `${path}.*`);
    } else if (type === 'object') {
      for (const [k, v] of Object.entries(value as Record<string, unknown>)) walk(v, `${path}.${k}`);
    }
  };
  for (const [key, value] of Object.entries(state)) walk(value, key);
  return shape;
}

function eventsOf(lines: readonly string[]): LogEvent[] {
  return parseLogText(lines.join('\n')).events;
}

const validEvents = eventsOf(validFarmLines());
const validShape = shapeOf(rebuildState(validEvents));

// An empty value (null) stands for "not given" and every reader takes it so, except in these
// texts, which the pages read as text everywhere.
const NEVER_EMPTY = new Set([
  'units.*.name', 'units.*.sex', 'units.*.breed', 'units.*.purpose', 'units.*.subtype', 'units.*.location', 'units.*.tag',
  'units.*.species', 'units.*.kind', 'chores.*.title', 'chores.*.note', 'farm.name', 'people.*.name', 'moneyItems.*.title',
]);

// A treatment's withdrawal numbers and its honey flag are kept as stored, text included: the
// withdrawal reader reads "7" as 7 and "false" as false, and warns of a hold it can't read.
const READ_FROM_TEXT = new Map<string, readonly string[]>([
  ...['meat_days', 'milk_hours', 'egg_days', 'honey.days', 'honey.max_days', 'honey.wait_after'].map(
    (field): [string, readonly string[]] => [`treatments.*.${field}`, ['string']]),
  ['treatments.*.honey.supers', ['string', 'number']],
  // The chore schedule reads a weekday typed as text ("1") as its number.
  ['chores.*.weekdays.*', ['string']],
]);

/** The stored values whose type the valid farm never stores at that path. */
function strayTypes(state: AppState): string[] {
  const stray: string[] = [];
  for (const [path, types] of shapeOf(state)) {
    const allowed = validShape.get(path);
    if (!allowed) continue;
    for (const type of types) {
      if (type === 'null' && !NEVER_EMPTY.has(path)) continue;
      if (!allowed.has(type) && !READ_FROM_TEXT.get(path)?.includes(type)) stray.push(`${path}: ${type}`);
    }
  }
  return stray;
}

const CASES = hostileCases();
const KINDS = [...new Set(VALID_LINES.map((l) => l.kind))];

test('every kind with a reducer case has a field table and a valid line in the hostile farm', () => {
  expect(Object.keys(FIELD_KINDS).sort()).toEqual([...KIND_HANDLERS.keys()].sort());
  expect([...KINDS].sort()).toEqual([...KIND_HANDLERS.keys()].sort());
});

test('the valid farm is well typed before anything hostile comes in: every valid line passes its check unchanged', () => {
  for (const { kind, data } of VALID_LINES) expect(checkedData(kind, data), kind).toBe(data);
  expect(validShape.get('units.*.sex')).toEqual(new Set(['string']));
});

describe('one hostile value in one field of one line stores nothing of the wrong type', () => {
  test.each(KINDS)('%s', (kind) => {
    const problems: string[] = [];
    for (const c of CASES.filter((x) => x.kind === kind)) {
      const state = rebuildState([...validEvents, ...eventsOf([...c.first, c].map((l) => recordLine(l.kind, l.data)))]);
      const stray = strayTypes(state);
      if (stray.length > 0) problems.push(`${c.path.join('.')} = ${JSON.stringify(c.value)?.slice(0, 40)}: ${stray.join(', ')}`);
    }
    expect(problems).toEqual([]);
  });
});

test.each([
  ['unit.edit', { uid: 'u-flock', fields: { sex: 1, purpose: { a: 1 }, breed: ['x'], name: 'Kept' } }, { name: 'Kept', sex: 'U', purpose: 'eggs', breed: '' }],
  ['unit.edit', { uid: 'u-flock', fields: { count: '<img src=x>', subtype: {}, birth: {}, acquired: [], breedMix: [{ breed: 2 }] } }, { count: 12, subtype: 'layer', birth: '2025-04-01', acquired: null, breedMix: [{}] }],
] as const)('%s %j keeps the well-typed fields and leaves out the others', (kind, data, expected) => {
  const state = rebuildState([...eventsOf(validFarmLines().slice(0, 8)), ...eventsOf([recordLine(kind, data)])]);
  expect(state.units.get('u-flock')).toMatchObject(expected);
});

test('a chore title, a farm name and a money item title that are not text are left out', () => {
  const state = rebuildState(eventsOf([
    ...validFarmLines().slice(0, 1),
    recordLine('chore.set', { cid: 'c1', title: 12, note: 'Kept' }),
    recordLine('farm.set', { name: { toString: 'x' }, herdPrefix: 'HS' }),
    recordLine('mitem.set', { id: 'i1', title: ['Eggs'], unit: 'dozen' }),
  ]));
  expect(state.chores.get('c1')).toMatchObject({ title: '', note: 'Kept' });
  expect([state.farm.name, state.farm.herdPrefix]).toEqual(['My farm', 'HS']);
  expect(state.moneyItems.get('i1')).toMatchObject({ unit: 'dozen' });
  expect(state.moneyItems.get('i1')).not.toHaveProperty('title');
});

test('the hostile values cover numbers, records, lists, null, flags, 1e308, long and markup texts', () => {
  const types = new Set(HOSTILE_VALUES.map(typeOf));
  expect([...types].sort()).toEqual(['boolean', 'list', 'null', 'number', 'object', 'string']);
  expect(HOSTILE_VALUES).toContain(1e308);
  expect(HOSTILE_VALUES.some((v) => typeof v === 'string' && v.length >= 10_000)).toBe(true);
  expect(HOSTILE_VALUES.some((v) => typeof v === 'string' && v.includes('<'))).toBe(true);
});
