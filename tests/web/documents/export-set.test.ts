import { beforeAll, describe, expect, test } from 'vitest';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseLogText } from '../../../web/core/log/event';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { toDisplayWeight, weightUnit } from '../../../web/core/queries';
import { registerService, type PastureTables } from '../../../web/core/shell/service-registry';
import type { AppState } from '../../../web/core/state/app-state';
import { exportFileSet, exportFolderName } from '../../../web/documents/export/export-set';
import { HOSTILE } from '../../support/hostile';
import { ev, stateOf } from '../core/support/events';
import { farmEvents } from './farm';
import { readFolderWithPython } from './python-csv';

const ORDER = [
  'pasture-paddocks.csv', 'pasture-moves.csv', 'pasture-grass-checks.csv', 'chores-done.csv', 'chores-sent-back.csv',
  'activity-log.csv', 'money.csv', 'projects.csv', 'feed.csv', 'health.csv', 'treatments.csv', 'eggs-collected.csv',
  'hive-inspections.csv', 'mite-checks.csv', 'events.csv', 'animals.csv', 'breedings.csv', 'births.csv', 'weights.csv',
  'tasks-done.csv', 'notes.csv', 'barnlow-log.jsonl',
];

const events = farmEvents();
const farm = stateOf(...events);
const atOf = (kind: string, n = 0): string => events.filter((e) => e.kind === kind)[n]!.at;

function fileSet(state: AppState, units: 'imperial' | 'metric' = 'imperial'): Record<string, string> {
  return exportFileSet(state, (kg) => toDisplayWeight(kg, units), weightUnit(units), '2026-05-02');
}

/** Writes the set to a folder and reads it back with Python. */
function readBack(files: Record<string, string>): Record<string, unknown[]> {
  const dir = mkdtempSync(join(tmpdir(), 'barnlow-export-'));
  try {
    for (const [name, text] of Object.entries(files)) writeFileSync(join(dir, name), text);
    return readFolderWithPython(dir);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const e = (n: number): string[] => Array<string>(n).fill('');

describe('the record export of a farm that touches every table', () => {
  const files = fileSet(farm);
  let read: Record<string, unknown[]>;
  beforeAll(() => {
    read = readBack(files);
  });

  test('holds the 21 CSV files and the record file, in order', () => {
    expect(Object.keys(files)).toEqual(ORDER);
    expect(exportFolderName('2026-05-02')).toBe('Barnlow export 2026-05-02');
  });

  test('every CSV row ends in CR LF, the record file in LF alone', () => {
    for (const [name, text] of Object.entries(files)) {
      if (!name.endsWith('.csv')) continue;
      const outsideQuotes = text.replace(/"(?:[^"]|"")*"/g, '');
      expect(outsideQuotes.endsWith('\r\n'), name).toBe(true);
      expect(outsideQuotes.replaceAll('\r\n', '').includes('\n'), name).toBe(false);
    }
    expect(files['barnlow-log.jsonl']!.includes('\r')).toBe(false);
    expect(files['barnlow-log.jsonl']!.split('\n')).toHaveLength(events.length + 1);
  });

  test.each<[string, string[][]]>([
    ['pasture-moves.csv', [['paddock', 'path', 'animals_groups', 'head_total', 'date_in', 'planned_days', 'date_out', 'days_on', 'animal_days', 'animal_days_per_acre', 'split_from', 'note']]],
    ['chores-done.csv', [
      ['chore', 'for_day', 'done_at', 'by', 'photo', 'note'],
      ['Feed goats', '2026-04-11', atOf('chore.done', 1), 'Ann', '', 'filled'],
      ['gone-chore', '2026-04-12', atOf('chore.done', 2), '', '', ''],
    ]],
    ['chores-sent-back.csv', [
      ['chore', 'for_day', 'checked_off_at', 'whose', 'sent_back_at', 'sent_back_by', 'reason', 'kid_note', 'done_again_at', 'photo'],
      ['Feed goats', '2026-04-11', atOf('chore.done', 0), 'Ann', atOf('chore.undo'), 'Mom', 'water bucket empty', 'all ate', atOf('chore.done', 1), 'photos/pFeed.jpg'],
    ]],
    ['activity-log.csv', [
      ['member', 'date', 'hours', 'category', 'description', 'animal', 'level', 'code', 'group_served'],
      ['Ann', '2026-04-12', '1.5', 'project', 'Clipped, washed', 'Daisy (G1)', 'club', 'X1', 'seniors'],
    ]],
    ['money.csv', [
      ['whose', 'project', 'program', 'paid_by', 'date', 'type', 'category', 'item', 'amount', 'animal', 'species', 'quantity', 'unit', 'note', 'receipt_photo'],
      ['Farm', '', '', '', '2026-03-01', 'income', 'other', '', '1.01', '', '', '', '', "'=SUM(A1:A2)", ''],
      ['Farm', '', '', '', '2026-04-01', 'expense', 'feed', 'grain', '5.00', '', '', '2', 'bag', 'farm feed', ''],
      ['Ann', 'Market goat', '4-H', 'member', '2026-04-02', 'expense', 'feed', '', '12.50', 'Daisy (G1)', 'goat', '', '', '', 'photos/pRcpt.jpg'],
      ['Ann', 'Market goat', '4-H', '', '2026-04-03', 'income', 'sale', '', '100.00', '', 'goat', '', '', '', ''],
      ['Ann', 'Market goat', '4-H', 'family', '2026-04-04', 'expense', 'vet', '', '20.25', '', '', '', '', '', ''],
      ['Bo "B", Jr.', 'Layers', 'FFA', '', '2026-04-05', 'income', 'eggs', '', '7.00', '', '', '', '', '', ''],
    ]],
    ['projects.csv', [
      ['member', 'project', 'program', 'species', 'animals', 'start', 'end', 'active', 'income', 'expenses', 'net', 'paid_by_member', 'paid_by_family'],
      ['Ann', 'Market goat', '4-H', 'goat', 'Daisy (G1); Kid One', '2026-01-01', '', 'yes', '100.00', '32.75', '67.25', '12.50', '20.25'],
      ['Bo "B", Jr.', 'Layers', 'FFA', 'poultry', 'Layers', '', '', 'no', '7.00', '0.00', '7.00', '0.00', '0.00'],
    ]],
    ['feed.csv', [
      ['feed', 'date', 'what', 'amount', 'unit', 'price'],
      ['Goat chow', '2026-04-01', 'bought 2 x 50', '100', 'lb', '31.5'],
      ['Goat chow', '2026-04-02', 'bought 1 x 50', '50', 'lb', ''],
      ['Goat chow', '2026-04-03', 'fed', '3', 'lb', ''],
      ['nofeed', '2026-04-06', 'fed', '1', '', ''],
      ['Goat chow', '2026-04-04', 'recount', '80', 'lb', ''],
      ['Goat chow', '2026-04-05', 'opened a new bag', '', 'lb', ''],
    ]],
    ['health.csv', [
      ['animal', 'date', 'kind', 'note', 'photos'],
      ['Daisy (G1)', '2026-04-05', 'check', 'limping, "left" hind', 'photos/pLeg1.jpg; photos/pLeg2.jpg'],
    ]],
    ['treatments.csv', [
      ['date', 'animals', 'product', 'active', 'reason', 'dose', 'route', 'meat_withdrawal_days', 'milk_withdrawal_hours', 'egg_withdrawal_days', 'honey_rule', 'extra_label', 'vet', 'override_reason', 'note'],
      ['2026-04-06', 'Daisy (G1); ?', 'Pen G', 'penicillin', 'foot rot', '5 ml', 'IM', '10', '96', '', '', 'yes', 'Dr. Lee', '', ''],
      ['2026-04-07', 'Hive A', 'Apivar', '', '', '', '', '', '', '', 'supers off; 42 d in; wait 14 d', '', '', '', ''],
    ]],
    ['eggs-collected.csv', [['flock', 'date', 'eggs', 'thrown_out'], ['Layers', '2026-04-08', '9', '1']]],
    ['hive-inspections.csv', [
      ['hive', 'date', 'queen_seen', 'eggs_seen', 'brood_pattern', 'temper', 'frames_of_bees', 'frames_of_honey', 'queen_cells', 'note'],
      ['Hive A', '2026-04-09', 'true', 'false', 'solid', 'calm', '8', '3', '0', 'good'],
    ]],
    ['mite-checks.csv', [['hive', 'date', 'method', 'bees_sampled', 'mites', 'per_100'], ['Hive A', '2026-04-09', 'alcohol', '300', '6', '2']]],
    ['events.csv', [['record', 'date', 'event', 'details'], ['Daisy (G1)', '2026-04-10', 'hoof', 'trim=all four; by=Ann']]],
    ['animals.csv', [
      ['id', 'species', 'kind', 'name', 'tag', 'sex', 'breed', 'breed_mix', 'subtype', 'born_or_set', 'born_estimated', 'count', 'sire', 'dam', 'purpose', 'location', 'status', 'status_date', 'status_reason', 'status_note', 'photo', 'id_photo', 'colour', 'registration', 'gc_number', 'legs', 'target_weight_kg', 'removed_by_mistake'],
      ['u1', 'goat', 'animal', 'Daisy', 'G1', 'F', 'Nubian', '', '', '2024-03-01', 'yes', '1', 'Buck', '?', 'milk', 'Barn', 'active', '', '', '', 'photos/pDaisy.jpg', '', 'brown', 'R-9', 'GC1', 'ok', '60', ''],
      ['u2', 'goat', 'animal', 'Buck', '', 'M', '', 'Boer (sire side); Nubian (dam side); Alpine (?)', '', '', '', '1', '', '', '', '', 'active', ...e(11)],
      ['f1', 'poultry', 'group', 'Layers', '', 'U', '', '', '', '', '', '12', '', '', '', '', 'active', ...e(11)],
      ['h1', 'bee', 'colony', 'Hive A', '', 'U', '', '', '', '', '', '1', '', '', '', '', 'active', ...e(11)],
      ['gone', 'sheep', 'animal', 'Oops', '', 'U', '', '', '', '', '', '1', '', '', '', '', 'active', ...e(10), 'yes'],
      ['k1', 'goat', 'animal', 'Kid One', '', 'U', '', '', '', '2026-03-30', '', '1', 'Buck', 'Daisy (G1)', '', '', 'active', ...e(11)],
      ['k2', 'goat', 'animal', '', 'K2', 'U', '', '', '', '2026-03-30', '', '1', 'Buck', 'Daisy (G1)', '', '', 'active', ...e(11)],
    ]],
    ['breedings.csv', [
      ['id', 'dam', 'sire', 'date', 'method', 'outcome', 'outcome_date', 'checks', 'note'],
      ['b1', 'Daisy (G1)', 'Buck', '2025-11-01', 'natural', 'delivered', '2026-03-30', '2025-12-15 ultrasound bred', 'first'],
    ]],
    ['births.csv', [
      ['id', 'dam', 'sire', 'date', 'born_alive', 'born_dead', 'details', 'offspring', 'note'],
      ['bi1', 'Daisy (G1)', 'Buck', '2026-03-30', '2', '0', 'size=twins; assisted=false', 'Kid One; No name (K2)', ''],
    ]],
    ['weights.csv', [
      ['animal', 'date', 'weight_lb', 'sample_size', 'note'],
      ['Daisy (G1)', '2026-04-01', '27.22', '', 'spring'],
      ['Layers', '2026-04-01', '11.02', '4', ''],
    ]],
    ['tasks-done.csv', [['task_key', 'done_on', 'was_due', 'note'], ['cdt|u1', '2026-04-13', '2026-04-12', 'CDT booster']]],
    ['notes.csv', [
      ['animal', 'date', 'note'],
      ['Daisy (G1)', '2026-04-02', HOSTILE[10]!],
      ['Daisy (G1)', '2026-04-03', `'${HOSTILE[11]!}`],
    ]],
  ])('Python reads %s to its rows', (name, rows) => {
    expect(read[name]).toEqual(rows);
  });

  test('the record file rebuilds to an equal farm', () => {
    const parsed = parseLogText(files['barnlow-log.jsonl']!);
    expect(parsed.unreadable).toBe(0);
    expect(rebuildState(parsed.events)).toEqual(farm);
    expect(read['barnlow-log.jsonl']).toEqual(farm.log.map((ev) => ({ ...ev })));
  });
});

describe('the record export in other forms', () => {
  test('a metric farm writes kilograms rounded to hundredths under weight_kg', () => {
    const text = fileSet(farm, 'metric')['weights.csv']!;
    expect(text.split('\r\n').slice(0, 3)).toEqual(['animal,date,weight_kg,sample_size,note', 'Daisy (G1),2026-04-01,12.35,,spring', 'Layers,2026-04-01,5,4,']);
  });

  test("a sitter link's secret and PIN stay out of the exported record file; the rest of the line is kept", () => {
    const sid = 'abcdefghijklmnopqrstuv';
    const data = { sid, secret: 'Secret0abcdefghijklmnopqrstuvwxy', pin: '4821', name: 'Sam', from: '2026-04-01', to: '2026-04-03' };
    const files = fileSet(stateOf(ev('sitter.link', data, 'pc', '2026-04-01T08:00:00.000Z', 'e-sit')));
    const text = files['barnlow-log.jsonl']!;
    expect(text).not.toContain('Secret0');
    expect(text).not.toContain('4821');
    expect(JSON.parse(text)).toEqual({ id: 'e-sit', at: '2026-04-01T08:00:00.000Z', dev: 'pc', kind: 'sitter.link', data: { sid, name: 'Sam', from: '2026-04-01', to: '2026-04-03' } });
  });

  test('a farm with no records gives every CSV file its header and an empty record file', () => {
    const files = fileSet(stateOf());
    expect(Object.keys(files)).toEqual(ORDER);
    for (const [name, text] of Object.entries(files)) {
      if (name.endsWith('.csv')) expect(text.split('\r\n'), name).toEqual([expect.stringMatching(/^[a-z_0-9]+(,[a-z_0-9]+)+$/), '']);
    }
    expect(files['barnlow-log.jsonl']).toBe('');
  });

  test('the pasture files come from the places subsystem once it registers its tables', () => {
    const calls: string[] = [];
    const tables: PastureTables = { paddocks: [['paddock'], ['North']], moves: [['paddock', 'head_goat'], ['North', 3]], grass: [['paddock'], ['=x']] };
    registerService('pastureCsv', (state, today) => {
      calls.push(`${state === farm} ${today}`);
      return tables;
    });
    const files = fileSet(farm);
    expect(calls).toEqual(['true 2026-05-02']);
    expect([files['pasture-paddocks.csv'], files['pasture-moves.csv'], files['pasture-grass-checks.csv']]).toEqual([
      'paddock\r\nNorth\r\n', 'paddock,head_goat\r\nNorth,3\r\n', "paddock\r\n'=x\r\n",
    ]);
  });
});
