// A small farm for the printed records: names with accents, quotes, "<", "&" and a 40-character word,
// treatments, weights, breedings, milk, health entries and notes.
import type { LogEvent } from '../../../../web/core/log/event';
import type { AppState } from '../../../../web/core/state/app-state';
import { series, stateOf } from '../../core/records/support/fixture';

export const START = '2026-05-01T10:00:00.000Z';
export const TODAY = '2026-05-20';
export const LONG_WORD = 'Supercalifragilisticexpialidociousnesses';
export const QUEEN = 'Zoë “Belle” <Queen> & Co';
export const PIP = `O'Brien's "Pip"`;

const items: [string, Record<string, unknown>][] = [
  ['device.set', { dev: 'pc', kind: 'pc' }],
  ['farm.set', { name: 'Hill & Dale <Farm>', units: 'imperial', phone: '555-0100', email: 'hill@example.org', locations: ['North barn', 'North barn › Pen 1', 'South field'] }],
  ['unit.add', { uid: 'g1', kind: 'animal', species: 'goat', name: QUEEN, tag: 'G<1>&', sex: 'F', breed: 'Nubian', birth: '2023-02-01', location: 'North barn › Pen 1', color: 'brown', regNo: 'R-9', purpose: 'milk' }],
  ['unit.add', { uid: 'g2', kind: 'animal', species: 'goat', name: LONG_WORD, tag: 'G2', sex: 'M', breed: 'Boer', birth: '2022-04-01', location: 'North barn' }],
  ['unit.add', { uid: 'g3', kind: 'animal', species: 'goat', name: PIP, tag: 'G3', sex: 'F', location: 'South field' }],
  ['unit.add', { uid: 'g10', kind: 'animal', species: 'goat', name: 'Goat 10', sex: 'M', location: 'Northbarn' }],
  ['unit.add', { uid: 'g9', kind: 'animal', species: 'goat', name: 'Goat 9', sex: 'M' }],
  ['unit.add', { uid: 's1', kind: 'animal', species: 'sheep', name: 'Élodie', sex: 'F', location: 'South field' }],
  ['unit.add', { uid: 'old', kind: 'animal', species: 'goat', name: 'Old Nan', sex: 'F' }],
  ['unit.status', { uid: 'old', status: 'sold', date: '2026-04-01', reason: '', note: '' }],
  ['unit.add', { uid: 'ref', kind: 'animal', species: 'goat', name: 'Outside buck', sex: 'M', status: 'reference' }],
  ['unit.add', { uid: 'e1', kind: 'eggs', species: 'poultry', name: 'Set 1' }],
  ['unit.add', { uid: 'kid', kind: 'animal', species: 'goat', name: 'Kid & <Co>', sex: 'F', birth: '2026-03-30', dam: 'g1', sire: 'g2' }],
  ['weight', { uid: 'g1', date: '2026-04-01', kg: 50, note: 'spring <check>' }],
  ['weight', { uid: 'g1', date: '2026-05-01', kg: 52.5, note: '' }],
  ['treat', { tid: 't1', uids: ['g1'], date: '2026-03-10', product: 'Pen G', reason: 'foot rot', note: 'left & right', dose: '5 ml', route: 'IM', meat_days: 0, milk_hours: 96, extraLabel: true, vet: 'Dr. Lee' }],
  ['treat', { tid: 't2', uids: ['g1', 'g2', 's1'], date: '2026-05-15', product: 'Wormer “X”', reason: 'worms', meat_days: 30, vet: '' }],
  ['treat', { tid: 't3', uids: ['s1'], date: '2025-12-01', product: 'Old shot', reason: 'last year' }],
  ['health', { uid: 'g1', hid: 'h1', date: '2026-04-05', kind: 'check', text: 'limping, "left" hind', photos: [] }],
  ['health.note', { uid: 'g1', hid: 'h1', note: 'better <today>' }],
  ['note', { uid: 'g1', date: '2026-04-02', text: 'ate the <b>fence</b> & gate' }],
  ['breed', { bid: 'b1', dam: 'g1', sire: 'g2', date: '2025-11-01', method: 'natural', note: 'first' }],
  ['birth', { birthId: 'bi1', bid: 'b1', dam: 'g1', sire: 'g2', date: '2026-03-30', alive: 2, dead: 1, kids: [], note: 'easy' }],
  ['milk', { uid: 'g1', date: '2026-05-18', lb: 4, amount: 4, unit: 'lb', slot: 'am', by: null, cid: null }],
  ['milk', { uid: 'g1', date: '2026-05-19', lb: 3.5, amount: 3.5, unit: 'lb', slot: 'am', by: null, cid: null }],
  ['milk', { uid: 'g1', date: '2026-05-19', lb: 1, amount: 1, unit: 'lb', slot: 'pm', by: null, cid: null }],
  ['milk', { uid: 'g1', date: '2026-01-02', lb: 2, amount: 2, unit: 'lb', slot: 'am', by: null, cid: null }],
];

export function printEvents(): LogEvent[] {
  return series('pc', START, ...items);
}

export function printState(): AppState {
  return stateOf(...printEvents());
}
