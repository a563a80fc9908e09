// Leaves out every field of an event's data whose value is not of its kind's type (FIELD_KINDS),
// so a record line from another device, a restore or a damaged file can never store a value of
// the wrong type; the rest of the line applies. A line with no such field costs a few type tests.
import { isRecord, isSafeKey } from '../state/event-data';
import { FIELD_KINDS, type FieldKind, type FieldTable, type ListOfRecords } from './field-kinds';

type Data = Record<string, unknown>;

const isText = (v: unknown): v is string => typeof v === 'string';
const isFiniteNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

function everyItem(value: unknown, test: (item: unknown) => boolean): boolean {
  if (!Array.isArray(value)) return false;
  for (let i = 0; i < value.length; i++) if (!test(value[i])) return false;
  return true;
}

function isPlainValue(v: unknown): boolean {
  return v === null || typeof v === 'string' || typeof v === 'boolean' || isFiniteNumber(v);
}

function everyValue(value: unknown, test: (item: unknown) => boolean): boolean {
  if (!isRecord(value)) return false;
  // Keys that never reach a stored record (copies leave them out) are not looked at.
  for (const key in value) if (Object.hasOwn(value, key) && isSafeKey(key) && !test(value[key])) return false;
  return true;
}

const TESTS: Readonly<Record<Exclude<FieldKind, FieldTable | ListOfRecords>, (v: unknown) => boolean>> = {
  text: isText,
  'text?': (v) => v === null || isText(v),
  scalar: isPlainValue,
  number: isFiniteNumber,
  'number?': (v) => v === null || isFiniteNumber(v),
  numeric: (v) => isText(v) || isFiniteNumber(v),
  'numeric?': (v) => v === null || isText(v) || isFiniteNumber(v),
  flag: (v) => typeof v === 'boolean',
  'flag or number': (v) => typeof v === 'boolean' || isFiniteNumber(v),
  'number or blank': (v) => v === null || v === '' || isFiniteNumber(v),
  texts: (v) => everyItem(v, isText),
  numbers: (v) => everyItem(v, isFiniteNumber),
  numerics: (v) => everyItem(v, isNumeric),
  list: Array.isArray,
  record: isRecord,
  lists: (v) => everyValue(v, (list) => everyItem(list, isText)),
  plain: (v) => everyValue(v, isPlainValue),
  counts: (v) => everyValue(v, isFiniteNumber),
  names: (v) => everyValue(v, isText),
  any: () => true,
};

/** A field's check: the value itself when it has its type, a checked copy, or undefined to leave it out. */
type Check = (value: unknown) => unknown;

interface CompiledTable {
  keys: string[];
  checks: Check[];
}

function isListOf(kind: FieldTable | ListOfRecords): kind is ListOfRecords {
  return Object.keys(kind).length === 1 && isRecord(kind.each);
}

/** The records of a list, each checked; the list itself when nothing was left out. */
function listCheck(each: CompiledTable): Check {
  return (value) => {
    if (value === null) return value;
    if (!Array.isArray(value)) return undefined;
    let out: unknown[] | null = null;
    for (let i = 0; i < value.length; i++) {
      const item: unknown = value[i];
      const checked = isRecord(item) ? checkedFields(each, item) : undefined;
      if (out === null && checked === item) continue;
      out ??= value.slice(0, i);
      if (checked !== undefined) out.push(checked);
    }
    return out ?? value;
  };
}

function recordCheck(table: CompiledTable): Check {
  return (value) => {
    if (value === null) return value;
    return isRecord(value) ? checkedFields(table, value) : undefined;
  };
}

const isNumeric = (v: unknown): boolean => isText(v) || isFiniteNumber(v);

/** A list keeping only its items that pass the test (the list itself when all do). */
const itemsCheck = (test: (item: unknown) => boolean): Check => (value) => {
  if (!Array.isArray(value)) return undefined;
  return everyItem(value, test) ? value : value.filter(test);
};

function compile(table: FieldTable): CompiledTable {
  const keys = Object.keys(table);
  const checks = keys.map((key): Check => {
    const kind = table[key]!;
    // A list of numbers read from text too (weekdays): its other items are left out, the rest kept.
    if (kind === 'numerics') return itemsCheck(isNumeric);
    if (typeof kind === 'string') {
      const test = TESTS[kind];
      return (value) => (test(value) ? value : undefined);
    }
    return isListOf(kind) ? listCheck(compile(kind.each)) : recordCheck(compile(kind as FieldTable));
  });
  return { keys, checks };
}

/** The record itself when every field of the table has its type; else a copy without the others. */
function checkedFields(table: CompiledTable, data: Data): Data {
  const { keys, checks } = table;
  let out: Data | null = null;
  for (let i = 0; i < keys.length; i++) {
    const key = keys[i]!;
    const value = data[key];
    if (value === undefined) continue;
    const checked = checks[i]!(value);
    if (checked === value) continue;
    out ??= { ...data };
    if (checked === undefined) delete out[key];
    else out[key] = checked;
  }
  return out ?? data;
}

const COMPILED: ReadonlyMap<string, CompiledTable> = new Map(
  Object.entries(FIELD_KINDS).map(([kind, table]) => [kind, compile(table)]),
);

/**
 * The event's data with each field of the wrong type left out (nested records and lists of
 * records likewise); the data itself, not a copy, when every field is well typed or the kind
 * has no table.
 */
export function checkedData(kind: string, data: Data): Data {
  const table = COMPILED.get(kind);
  return table ? checkedFields(table, data) : data;
}
