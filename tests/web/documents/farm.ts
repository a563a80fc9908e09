// A small farm whose record log touches every table of the record export.
import type { LogEvent } from '../../../web/core/log/event';
import { HOSTILE } from '../../support/hostile';
import { series } from '../core/records/support/fixture';

export const FARM_START = '2026-05-01T10:00:00.000Z';

const items: [string, Record<string, unknown>][] = [
  ['device.set', { dev: 'pc', kind: 'pc' }],
  ['farm.set', { name: 'Hill Farm', units: 'imperial' }],
  ['person.set', { pid: 'ann', name: 'Ann', role: 'youth' }],
  ['person.set', { pid: 'bo', name: 'Bo "B", Jr.', role: 'youth' }],
  ['person.set', { pid: 'mom', name: 'Mom', role: 'parent' }],
  ['unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Daisy', tag: 'G1', sex: 'F', breed: 'Nubian', birth: '2024-03-01', birthEst: true, photo: 'pDaisy', purpose: 'milk', location: 'Barn', color: 'brown', regNo: 'R-9', gcNo: 'GC1', legs: 'ok', target: 60 }],
  ['unit.add', { uid: 'u2', kind: 'animal', species: 'goat', name: 'Buck', sex: 'M', breedMix: [{ breed: 'Boer', side: 'sire' }, { breed: 'Nubian', side: 'dam' }, { breed: 'Alpine' }] }],
  ['unit.add', { uid: 'f1', kind: 'group', species: 'poultry', name: 'Layers', count: 12 }],
  ['unit.add', { uid: 'h1', kind: 'colony', species: 'bee', name: 'Hive A' }],
  ['unit.add', { uid: 'gone', kind: 'animal', species: 'sheep', name: 'Oops' }],
  ['unit.remove', { uid: 'gone' }],
  ['unit.edit', { uid: 'u1', fields: { sire: 'u2', dam: 'ghost' } }],
  ['note', { uid: 'u1', date: '2026-04-02', text: HOSTILE[10] }],
  ['note', { uid: 'u1', date: '2026-04-03', text: HOSTILE[11] }],
  ['weight', { uid: 'u1', date: '2026-04-01', kg: 12.345, note: 'spring' }],
  ['weight', { uid: 'f1', date: '2026-04-01', kg: 5, sample: 4, note: '' }],
  ['health', { uid: 'u1', hid: 'h-1', date: '2026-04-05', kind: 'check', text: 'limping, "left" hind', photos: ['pLeg1', 'pLeg2'] }],
  ['treat', { tid: 't1', uids: ['u1', 'ghost'], date: '2026-04-06', product: 'Pen G', active: 'penicillin', reason: 'foot rot', dose: '5 ml', route: 'IM', meat_days: 10, milk_hours: 96, egg_days: null, extraLabel: true, vet: 'Dr. Lee', overrideReason: '', note: '' }],
  ['treat', { tid: 't2', uids: ['h1'], date: '2026-04-07', product: 'Apivar', honey: { supers: false, days: 42, wait_after: 14 } }],
  ['eggs', { uid: 'f1', date: '2026-04-08', count: 9, broken: 1 }],
  ['inspect', { uid: 'h1', date: '2026-04-09', d: { queen: true, eggs: false, brood: 'solid', temper: 'calm', frames: 8, honey: 3, qcells: 0, note: 'good' } }],
  ['mite', { uid: 'h1', date: '2026-04-09', method: 'alcohol', sampled: 300, mites: 6 }],
  ['dated', { uid: 'u1', date: '2026-04-10', type: 'hoof', d: { trim: 'all four', left: '', by: 'Ann' } }],
  ['breed', { bid: 'b1', dam: 'u1', sire: 'u2', date: '2025-11-01', method: 'natural', note: 'first' }],
  ['breed.check', { bid: 'b1', date: '2025-12-15', method: 'ultrasound', result: 'bred' }],
  ['birth', { birthId: 'bi1', bid: 'b1', dam: 'u1', sire: 'u2', date: '2026-03-30', alive: 2, dead: 0, extra: { size: 'twins', assisted: false }, kids: [{ uid: 'k1', name: 'Kid One', species: 'goat' }, { uid: 'k2', species: 'goat', tag: 'K2' }], note: '' }],
  ['chore.set', { cid: 'c1', title: 'Feed goats', every: 'daily' }],
  ['chore.done', { cid: 'c1', date: '2026-04-11', by: 'ann', photo: 'pFeed', note: 'all ate' }],
  ['chore.undo', { cid: 'c1', date: '2026-04-11', back: true, by: 'mom', reason: 'water bucket empty' }],
  ['chore.done', { cid: 'c1', date: '2026-04-11', by: 'ann', note: 'filled' }],
  ['chore.done', { cid: 'gone-chore', date: '2026-04-12', by: 'nobody', note: '' }],
  ['project.set', { prj: 'pr1', pid: 'ann', name: 'Market goat', program: '4-H', species: 'goat', uids: ['u1', 'k1'], start: '2026-01-01', active: true }],
  ['project.set', { prj: 'pr2', pid: 'bo', name: 'Layers', program: 'FFA', species: 'poultry', uids: ['f1'], active: false }],
  ['activity.set', { aid: 'a1', pid: 'ann', date: '2026-04-12', hours: 1.5, category: 'project', text: 'Clipped, washed', uid: 'u1', level: 'club', code: 'X1', group: 'seniors' }],
  ['money.set', { mid: 'm1', date: '2026-04-01', kind: 'expense', category: 'feed', amount: 5, item: 'grain', qty: 2, per: 'bag', note: 'farm feed' }],
  ['money.set', { mid: 'm2', pid: 'ann', prj: 'pr1', date: '2026-04-02', kind: 'expense', category: 'feed', amount: 12.5, paidBy: 'member', uid: 'u1', photo: 'pRcpt' }],
  ['money.set', { mid: 'm3', pid: 'ann', prj: 'pr1', date: '2026-04-03', kind: 'income', category: 'sale', amount: 100, species: 'goat' }],
  ['money.set', { mid: 'm4', pid: 'ann', prj: 'pr1', date: '2026-04-04', kind: 'expense', category: 'vet', amount: 20.25, paidBy: 'family' }],
  ['money.set', { mid: 'm5', pid: 'bo', prj: 'pr2', date: '2026-04-05', kind: 'income', category: 'eggs', amount: 7 }],
  ['money.set', { mid: 'm6', date: '2026-03-01', kind: 'income', category: 'other', amount: 1.005, note: '=SUM(A1:A2)' }],
  ['feed.set', { fid: 'fd1', name: 'Goat chow', unit: 'lb' }],
  ['feed.buy', { fid: 'fd1', date: '2026-04-01', bags: 2, size: 50, price: 31.5 }],
  ['feed.buy', { fid: 'fd1', date: '2026-04-02', bags: 1, size: 50 }],
  ['feed.log', { fid: 'fd1', date: '2026-04-03', amount: 3 }],
  ['feed.count', { fid: 'fd1', date: '2026-04-04', amount: 80 }],
  ['feed.bag', { fid: 'fd1', date: '2026-04-05' }],
  ['feed.log', { fid: 'nofeed', date: '2026-04-06', amount: 1 }],
  ['task.done', { key: 'cdt|u1', date: '2026-04-13', due: '2026-04-12', note: 'CDT booster' }],
];

/** The farm's record log, one event a minute from `FARM_START`. */
export function farmEvents(): LogEvent[] {
  return series('pc', FARM_START, ...items);
}
