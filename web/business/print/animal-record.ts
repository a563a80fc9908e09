// One animal's full record as a printed document: the chosen sections, in their fixed order.
import { addDays, ageText, localDateOf, yearOf } from '../../core/dates';
import { breedText, unitName, weightsOf } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { activeWithdrawals } from '../../health';
import { treatmentsOf } from '../../health';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { PRINT_SECTIONS, sectionTitle, type PrintDoc, type PrintSection, type RecordSectionId } from './print-doc';
import { recordIndex } from './record-index';
import {
  capitalised, joinFilled, nameOfId, printDate, sexWord, speciesText, statusText, weightText, withdrawalText,
} from './shown-values';

type Row = { date: string; order: number; cells: string[] };

/** Newest first; rows of one date keep their order. */
function newestFirst(rows: Row[]): string[][] {
  return rows
    .map((row, i) => ({ row, i }))
    .sort((a, b) => (a.row.date < b.row.date ? 1 : a.row.date > b.row.date ? -1 : a.row.order - b.row.order || a.i - b.i))
    .map(({ row }) => row.cells);
}

const table = (id: RecordSectionId, cols: string[], widths: number[], rows: string[][], empty: string): PrintSection =>
  ({ id, title: sectionTitle(id), table: { cols, widths, rows }, empty });

function details(state: AppState, unit: Unit, today: string): PrintSection {
  const species = speciesText(unit.species) + (unit.subtype ? ` (${capitalised(unit.subtype)})` : '');
  const born = unit.birth
    ? printDate(unit.birth) + (unit.birthEst ? ' (about)' : '') + ' · ' + ageText(unit.birth, today)
    : '';
  const pairs: Array<[string, string]> = [
    ['Species', species],
    ...(unit.kind === 'group' ? [['Head count', String(unit.count)] as [string, string]] : []),
    ['Sex', sexWord(unit.sex)],
    ['Breed', breedText(unit)],
    ['Born', born],
    ['Tag / tattoo / band', unit.tag],
    ['Registration', unit.regNo],
    ['Colour / variety', unit.color],
    ['Purpose', capitalised(unit.purpose)],
    ['Location', unit.location],
    ['Dam', nameOfId(state, unit.dam)],
    ['Sire', nameOfId(state, unit.sire)],
    ['Came to the farm', printDate(unit.acquired)],
    ['Breeder', unit.breeder],
    ['Status', statusText(unit)],
  ];
  return { id: 'details', title: 'Details', kv: pairs.filter(([, v]) => v !== ''), empty: '' };
}

const HOLD_WORDS: Readonly<Record<string, string>> = { meat: 'Meat', milk: 'Milk', eggs: 'Eggs', honey: 'Honey' };

function holds(state: AppState, unit: Unit, today: string): PrintSection {
  const kv = activeWithdrawals(state, unit.uid, today).map((h): [string, string] =>
    [HOLD_WORDS[h.kind] ?? capitalised(h.kind), `not until ${printDate(h.until)} (${h.product})`]);
  return { id: 'holds', title: 'Withdrawal holds', kv, empty: 'None today.' };
}

function treatments(state: AppState, unit: Unit): PrintSection {
  const rows = treatmentsOf(state, unit.uid).map((t): Row => ({
    date: asText(t.date),
    order: 0,
    cells: [
      printDate(asText(t.date)),
      asText(t.product) + (t.extraLabel === true ? ' (extra-label)' : ''),
      joinFilled([asText(t.dose), asText(t.route)], ' · '),
      joinFilled([asText(t.reason), asText(t.note)], ' - '),
      withdrawalText(t),
      asText(t.vet),
    ],
  }));
  return table('treat', ['Date', 'Product', 'Dose · route', 'Reason / note', 'Withdrawal', 'Vet'], [12, 22, 14, 24, 16, 12],
    newestFirst(rows), 'No treatments on file.');
}

function health(unit: Unit): PrintSection {
  const rows: Row[] = [];
  for (const h of Array.isArray(unit.health) ? unit.health : []) {
    const lines = (Array.isArray(h.log) ? h.log : []).map((l) => {
      const text = asText(l?.text);
      return text ? `[${printDate(localDateOf(asText(l?.at)))}] ${text}` : '';
    });
    rows.push({ date: asText(h.date), order: 0, cells: [printDate(asText(h.date)), capitalised(asText(h.kind)), joinFilled([asText(h.text), ...lines], ' · ')] });
  }
  for (const n of Array.isArray(unit.notes) ? unit.notes : []) {
    rows.push({ date: asText(n.date), order: 0, cells: [printDate(asText(n.date)), 'Note', asText(n.text)] });
  }
  return table('health', ['Date', 'What', 'Notes'], [12, 14, 74], newestFirst(rows), 'None on file.');
}

function weights(state: AppState, unit: Unit): PrintSection {
  const metric = state.farm.units === 'metric';
  const rows = weightsOf(state, unit.uid).map((w): Row =>
    ({ date: w.date, order: 0, cells: [printDate(w.date), weightText(w.kg, metric), asText(w.note)] }));
  return table('weights', ['Date', 'Weight', 'Note'], [16, 20, 64], newestFirst(rows), 'No weights yet.');
}

const OUTCOME_WORDS: Readonly<Record<string, string>> = { delivered: 'delivered', missed: 'missed / not pregnant', open: 'open' };

function breeding(state: AppState, unit: Unit): PrintSection | null {
  const index = recordIndex(state);
  const bred = index.breedings.get(unit.uid) ?? [];
  const born = index.births.get(unit.uid) ?? [];
  if (bred.length === 0 && born.length === 0 && unit.sex !== 'F') return null;
  const rows: Row[] = [];
  for (const b of bred) {
    const asDam = b.dam === unit.uid;
    const mate = asDam ? (b.sire ? nameOfId(state, b.sire) : 'unknown male') : nameOfId(state, b.dam);
    rows.push({ date: asText(b.date), order: 0, cells: [printDate(asText(b.date)), 'Bred', mate, joinFilled([OUTCOME_WORDS[b.outcome] ?? '', asText(b.note)], ' - ')] });
  }
  for (const b of born) {
    const other = b.dam === unit.uid ? nameOfId(state, b.sire) : nameOfId(state, b.dam);
    const dead = Number(b.dead) > 0 ? `, ${b.dead} dead` : '';
    rows.push({ date: asText(b.date), order: 1, cells: [printDate(asText(b.date)), 'Birth', other, joinFilled([`${b.alive} alive${dead}`, asText(b.note)], ' - ')] });
  }
  return table('breed', ['Date', 'What', 'With', 'Result / note'], [12, 14, 26, 48], newestFirst(rows), 'None on file.');
}

function milk(state: AppState, unit: Unit, today: string): PrintSection | null {
  const entries = recordIndex(state).milk.get(unit.uid) ?? [];
  if (entries.length === 0) return null;
  const metric = state.farm.units === 'metric';
  const sumFrom = (start: string): string => {
    let lb = 0;
    for (const m of entries) if (m.date >= start && m.date <= today && Number.isFinite(m.lb)) lb += m.lb;
    return metric ? `${(lb / 2.2046).toFixed(1)} kg` : `${lb.toFixed(1)} lb`;
  };
  const kv: Array<[string, string]> = [
    ['This week (Mon-Sun)', sumFrom(weekStart(today))],
    ['Last 30 days', sumFrom(addDays(today, -29))],
    ['This year', sumFrom(`${yearOf(today)}-01-01`)],
    ['Days logged', String(new Set(entries.map((m) => m.date)).size)],
  ];
  return { id: 'milk', title: 'Milk', kv, empty: '' };
}

function offspring(state: AppState, unit: Unit): PrintSection | null {
  const kids = recordIndex(state).offspring.get(unit.uid) ?? [];
  if (kids.length === 0) return null;
  const rows = kids.map((k) => [unitName(k), sexWord(k.sex), printDate(k.birth), statusText(k)]);
  return table('kids', ['Name / tag', 'Sex', 'Born', 'Status'], [40, 15, 20, 25], rows, '');
}

/** The animal's full record with the chosen sections; a section with nothing to say may be left out. */
export function animalRecord(state: AppState, unit: Unit, today: string, chosen: readonly string[]): PrintDoc {
  const sections: PrintSection[] = [];
  for (const { id } of PRINT_SECTIONS) {
    if (!chosen.includes(id)) continue;
    const section = ((): PrintSection | null => {
      switch (id) {
        case 'details': return details(state, unit, today);
        case 'holds': return holds(state, unit, today);
        case 'treat': return treatments(state, unit);
        case 'health': return health(unit);
        case 'weights': return weights(state, unit);
        case 'breed': return breeding(state, unit);
        case 'milk': return milk(state, unit, today);
        case 'kids': return offspring(state, unit);
      }
    })();
    if (section) sections.push(section);
  }
  const sub = joinFilled([speciesText(unit.species), breedText(unit), sexWord(unit.sex), unit.tag ? `Tag ${unit.tag}` : ''], ' · ');
  return { title: unitName(unit), sub: sub ? [sub] : [], sections };
}
