// A farm for the "no single record line can take a page down" tests: one valid line of every
// record kind (as the pages' forms write them), then, for each field of that line (and each field
// of a record inside it), one line per hostile value put in that field. Lines that make a record
// of their own get a fresh id, so every hostile line lands in a record of its own.
import { HOSTILE } from './hostile';

type Data = Record<string, unknown>;

export const HOSTILE_TODAY = '2026-06-15';
const DEV = 'pc-host';

/** The values another device, a restore or a damaged file might put into any field. */
export const HOSTILE_VALUES: readonly unknown[] = [
  0, -7.5, 1e308, {}, { toString: 'x', valueOf: 2, length: 3 }, [], ['a', { b: 1 }], null, true, false,
  'x'.repeat(10_000), HOSTILE[0], HOSTILE[1],
];

/**
 * One kind's valid line; `fresh` names the id fields that make a record of its own; `ownUnit`
 * gives each hostile line a copy of the unit it changes, so that no later line overwrites what it stored.
 */
interface KindLine {
  kind: string;
  data: Data;
  fresh?: readonly string[];
  ownUnit?: true;
}

const D = '2026-06-01';
const SID = 'sitterlink000001';

/** The records the valid lines point at. */
const BASE: readonly KindLine[] = [
  { kind: 'device.set', data: { dev: DEV, kind: 'pc', name: 'Barn PC', parent: true } },
  { kind: 'terms.ok', data: { v: 1, by: 'Ann' } },
  { kind: 'person.set', data: { pid: 'p-kid', name: 'Sam', role: 'youth', color: '#336699', active: true } },
  { kind: 'unit.add', data: { uid: 'u-doe', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', tag: 'V1', breed: 'Nubian', birth: '2024-03-01', purpose: 'dairy', location: 'Barn' } },
  { kind: 'unit.add', data: { uid: 'u-buck', kind: 'animal', species: 'goat', sex: 'M', name: 'Billy', tag: 'V2', breed: 'Nubian', birth: '2023-03-01', purpose: 'breeding', location: 'Barn' } },
  { kind: 'unit.add', data: { uid: 'u-flock', kind: 'group', species: 'poultry', name: 'Layers', count: 12, subtype: 'layer', purpose: 'eggs', birth: '2025-04-01', location: 'Coop', batch: { started: 12, arrived: '2025-04-01' } } },
  { kind: 'unit.add', data: { uid: 'u-eggs', kind: 'eggs', species: 'poultry', name: 'Spring set', count: 24, birth: D } },
  { kind: 'unit.add', data: { uid: 'u-hive', kind: 'colony', species: 'bee', name: 'Hive 1', location: 'Orchard' } },
  { kind: 'unit.add', data: { uid: 'u-horse', kind: 'animal', species: 'equine', sex: 'F', name: 'Star', birth: '2015-05-01', purpose: 'riding', location: 'Stable' } },
  { kind: 'chore.set', data: { cid: 'c-feed', title: 'Feed the goats', every: 'daily', assign: ['p-kid'], slot: 'am', start: '2026-01-01' } },
  { kind: 'feed.set', data: { fid: 'f-hay', name: 'Hay', unit: 'lb', bagSize: 50, lowDays: 7, active: true } },
  { kind: 'equip.set', data: { eid: 'm-tractor', name: 'Tractor', kind: 'tractor', meter: 'hours', date: '2025-01-01' } },
  { kind: 'equip.part', data: { eid: 'm-tractor', pid: 'pt-filter', name: 'Oil filter', partNo: 'F-1', qty: 2, min: 1 } },
  { kind: 'breed', data: { bid: 'b-base', dam: 'u-doe', sire: 'u-buck', date: '2026-01-10', method: 'natural', note: 'Base' } },
  { kind: 'birth', data: { birthId: 'bi-base', bid: null, species: 'goat', dam: 'u-doe', sire: 'u-buck', date: '2025-06-01', alive: 1, dead: 0, extra: {}, note: 'Base' } },
  { kind: 'health', data: { uid: 'u-doe', hid: 'h-base', date: D, kind: 'check', text: 'Base check', photos: [] } },
  { kind: 'problem.report', data: { id: 'pr-base', photo: 'ph-base', date: D, by: 'p-kid', kind: 'hurt', urgency: 'today', uid: 'u-doe', where: 'Barn', note: 'Limping' } },
  { kind: 'call.out', data: { id: 'call-base', uid: 'u-horse', role: 'vet', name: 'Dr. Lee', number: '555-0100' } },
  { kind: 'change.req', data: { rid: 'rq-base', target: 'ev-x', what: 'edit', kind: 'weight', data: { kg: 3 }, label: 'Fix weight', by: 'p-kid' } },
  { kind: 'photo.submit', data: { id: 'ps-base', photo: 'ph-sub', by: 'p-kid', uid: 'u-doe', kind: 'tag', tag: 'V1', note: 'Tag' } },
  { kind: 'chore.done', data: { cid: 'c-feed', date: D, by: 'p-kid', note: 'Done' } },
  { kind: 'graze.set', data: { gid: 'gz-base', loc: 'North', uids: ['u-doe'], label: 'Goats', date: D, heads: { goat: 2 } } },
  // Records whose fields hold the other types a form writes (a removal, a retired machine, a number typed as text...).
  { kind: 'unit.add', data: { uid: 'u-old', kind: 'animal', species: 'rabbit', sex: 'M', name: 'Old' } },
  { kind: 'unit.remove', data: { uid: 'u-old' } },
  { kind: 'problem.report', data: { id: 'pr-two', photo: 'ph-two', date: D, kind: 'other', note: 'Fence' } },
  { kind: 'money.set', data: { mid: 'mo-kid', date: D, kind: 'income', category: 'eggs', amount: 3, pid: 'p-kid' } },
  { kind: 'ration.set', data: { rid: 'ra-off', active: false, fid: 'f-hay', uids: [], perHead: 1, from: '2026-01-01' } },
  { kind: 'equip.set', data: { eid: 'm-old', name: 'Old plow', retired: '2025-01-01' } },
  { kind: 'person.set', data: { pid: 'p-older', name: 'Jo', role: 'youth', grade: 9, startYear: 2020 } },
  { kind: 'notes.set', data: { pid: 'p-kid', year: '2025', goals: [], story: 'Last year' } },
  { kind: 'treat', data: { tid: 't-base', uids: ['u-doe'], date: D, product: 'Wormer', milk_hours: '', honey: { supers: 2 } } },
  { kind: 'inspect', data: { uid: 'u-hive', date: D, d: { queen: true } } },
];

/** One valid line of every kind with a reducer case. */
export const VALID_LINES: readonly KindLine[] = [
  // Animals
  {
    kind: 'unit.add', fresh: ['uid'],
    data: {
      uid: 'u-new', kind: 'animal', species: 'goat', name: 'Nan', sex: 'F', breed: 'Boer', breedMix: [{ breed: 'Boer' }, { breed: 'Nubian' }],
      photo: 'ph-1', idPhoto: 'ph-2', tag2: 'T2', color: 'brown', regNo: 'R1', gcNo: 'G1', legs: 'L1', breeder: 'Valley', target: 40,
      acquired: '2026-02-01', ownDoc: 'bill', projStart: '2026-01-01', projEnd: '2026-08-01', owner: 'p-kid', birth: '2025-02-01',
      birthEst: true, tag: 'N1', count: 1, subtype: 'meat', source: 'u-eggs', sire: 'u-buck', dam: 'u-doe', purpose: 'meat', location: 'Barn',
      birthId: 'bi-base', rebreedDays: 30, gestation: 150, papersWt: '12 lb',
    },
  },
  {
    kind: 'unit.add', fresh: ['uid'],
    data: {
      uid: 'u-batch', kind: 'group', species: 'poultry', name: 'Broilers', count: 25, subtype: 'broiler', purpose: 'meat', birth: '2026-05-01',
      batch: {
        hatchery: 'Valley', tracking: 'TR1', trackUrl: 'https://example.com/t', ordered: '2026-04-01', shipDue: '2026-04-20', shipped: '2026-04-21',
        procDue: '2026-07-01', arrived: '2026-05-01', hatched: '2026-04-30', started: 25, doa: 1, feedMode: 'ration', feeds: ['f-hay'], leftover: 2,
      },
    },
  },
  {
    kind: 'unit.edit', ownUnit: true,
    data: {
      uid: 'u-flock', moveDate: D,
      fields: {
        name: 'Hens', sex: 'F', breed: 'Mixed', breedMix: [{ breed: 'Leghorn' }], birth: '2025-04-02', birthEst: false, tag: 'F1', tagFrom: D,
        sire: 'u-buck', dam: 'u-doe', purpose: 'eggs', location: 'Coop 2', rebreedDays: 20, gestation: 21, count: 11, subtype: 'layer',
        color: 'red', regNo: 'R', gcNo: 'G', legs: 'L', papersWt: '3 lb', trimDays: 60, target: 2, acquired: '2025-04-02', ownDoc: 'd',
        projStart: '2026-01-01', projEnd: '2026-09-01', owner: 'p-kid', breeder: 'Hatchery', tag2: 'F2',
      },
    },
  },
  { kind: 'unit.photo', data: { uid: 'u-doe', photo: 'ph-g', slot: 'gallery', caption: 'In the sun', date: D, keepOld: true, by: 'p-kid', kid: true } },
  { kind: 'unit.status', data: { uid: 'u-buck', status: 'butchered', date: D, reason: 'meat', note: 'Done', proc: { where: 'farm', who: 'Us', liveKg: 60, hangKg: 30, pkgKg: 25, hours: 3, fee: 10, note: 'Fine' } } },
  { kind: 'unit.remove', data: { uid: 'u-eggs', restore: true } },
  { kind: 'group.count', data: { uid: 'u-flock', delta: -1, date: D, reason: 'lost' } },
  { kind: 'breed.custom', data: { species: 'goat', name: 'Farm cross' } },
  { kind: 'note', data: { uid: 'u-doe', date: D, text: 'Eating well' } },
  { kind: 'weight', data: { uid: 'u-doe', date: D, kg: 45.5, sample: 1, note: 'Spring' } },
  // Breeding and births
  { kind: 'breed', fresh: ['bid'], data: { bid: 'b-new', dam: 'u-doe', sire: 'u-buck', date: '2026-02-01', method: 'natural', note: 'Pen' } },
  { kind: 'breed.edit', data: { bid: 'b-base', date: '2026-01-11', sire: 'u-buck', method: 'AI', note: 'Edited' } },
  { kind: 'breed.check', data: { bid: 'b-base', date: '2026-02-20', method: 'ultrasound', result: 'pregnant' } },
  { kind: 'breed.miss', data: { bid: 'b-base', date: '2026-03-01' } },
  {
    kind: 'birth', fresh: ['birthId'],
    data: {
      birthId: 'bi-new', bid: 'b-base', species: 'goat', dam: 'u-doe', sire: 'u-buck', date: '2026-06-10', alive: 1, dead: 0,
      extra: { nest: 'good' }, note: 'Easy', kids: [{ uid: 'u-kid', name: 'Kiddo', sex: 'M', tag: 'K1' }],
    },
  },
  { kind: 'birth.edit', data: { birthId: 'bi-base', date: '2025-06-02', alive: 2, dead: 0, note: 'Fixed', extra: { nest: 'fine' } } },
  // Health and horse care
  { kind: 'health', fresh: ['hid'], data: { uid: 'u-doe', hid: 'h-new', date: D, kind: 'injury', text: 'Cut leg', photos: ['ph-h'] } },
  { kind: 'health.note', data: { uid: 'u-doe', hid: 'h-base', note: 'Better today', by: 'p-kid' } },
  {
    kind: 'horse.set',
    data: {
      uid: 'u-horse', farrierDays: 42, turnout: 'North', apart: ['u-doe'], feedFrom: D, clipped: true,
      board: { on: true, rate: 300, per: 'month', start: '2026-01-01', end: '2026-12-31', includes: 'Hay', email: 'o@example.com' },
      feed: [{ what: 'Hay', am: '2 flakes', mid: '', pm: '2 flakes', note: 'Soak' }], blanket: [{ below: 5, blanket: 'Heavy' }],
      card: { vet: 'Dr. Lee', vetPhone: '555-0100', owner: 'Ann', allergies: 'None', consentPhoto: 'ph-c' },
    },
  },
  { kind: 'board.charge', fresh: ['id'], data: { uid: 'u-horse', id: 'bc-new', date: D, what: 'Farrier', amount: 45 } },
  { kind: 'horse.paper', fresh: ['id'], data: { uid: 'u-horse', id: 'hp-new', kind: 'coggins', number: 'C-1', vet: 'Dr. Lee', note: 'Yearly', issued: D, expires: '2027-06-01', photo: 'ph-p' } },
  {
    kind: 'myprod.set', fresh: ['id'],
    data: {
      id: 'mp-new', name: 'Wormer', active: 'ivermectin', route: 'oral', dose: '1 mL', vet: 'Dr. Lee', note: 'Label', entered: D,
      species: ['goat'], speciesSet: true, rate: { amt: 1, unit: 'mL', per: 50, perUnit: 'lb' }, meat_days: 14, milk_hours: 96, egg_days: 0,
    },
  },
  {
    kind: 'treat', fresh: ['tid'],
    data: {
      tid: 't-new', uids: ['u-doe'], date: D, product: 'Penicillin', active: 'penicillin', reason: 'Cut', dose: '2 mL', route: 'IM', vet: 'Dr. Lee',
      overrideReason: 'Vet said', note: 'Left side', meat_days: 10, milk_hours: 96, egg_days: 0, not_lactating: false, extraLabel: true,
      honey: { supers: true, days: 7, max_days: 14, wait_after: 2 },
    },
  },
  { kind: 'treat.dryok', data: { tid: 't-new' } },
  { kind: 'med.ack', data: { ids: ['h-base'] } },
  // Production
  { kind: 'eggs', data: { uid: 'u-flock', date: D, count: 9, broken: 1, slot: 'am', by: 'p-kid', cid: 'c-feed' } },
  { kind: 'milk', data: { uid: 'u-doe', date: D, lb: 4.5, amount: 4.5, unit: 'lb', slot: 'pm', by: 'p-kid', cid: 'c-feed' } },
  { kind: 'inspect', data: { uid: 'u-hive', date: D, d: { queen: 'seen', eggs: 'yes', brood: 'good', temper: 'calm', frames: '8', honey: 'some', qcells: 'none', capped: false, note: 'Strong' } } },
  { kind: 'mite', data: { uid: 'u-hive', date: D, method: 'alcohol', sampled: 300, mites: 3 } },
  { kind: 'dated', data: { uid: 'u-horse', date: D, type: 'farrier', d: { vid: 'v1', who: 'Joe', work: 'Trim', note: 'Fine', mid: 'farr-v1' } } },
  { kind: 'dated', data: { uid: 'u-horse', date: D, type: 'ride', d: { rid: 'r1', mins: 30, kind: 'Trail', who: 'Sam', note: 'Good' } } },
  { kind: 'dated', data: { uid: 'u-horse', date: D, type: 'fec', d: { epg: 300, lab: 'Vet lab', note: 'OK', after: true, drop: 80 } } },
  { kind: 'dated', data: { uid: 'u-horse', date: D, type: 'heat', d: { rid: 'r2', signs: ['winking'], note: 'Mild' } } },
  { kind: 'dated', data: { uid: 'u-hive', date: D, type: 'harvest', d: { frames: '6', amount: '20', unit: 'lb', moisture: 17, note: 'Light' } } },
  { kind: 'dated', data: { uid: 'u-eggs', date: D, type: 'candle', d: { removed: 2, note: 'Clear' } } },
  { kind: 'hatch', data: { uid: 'u-eggs', date: '2026-06-12', hatched: 18, assisted: 1, dis: 1, unhatched: 2, clear: 2, group: { uid: 'u-chicks', name: 'Chicks', purpose: 'eggs' } } },
  { kind: 'snapshot', fresh: ['month'], data: { month: '2026-05', data: { month: '2026-05', from: '2026-05-01', to: '2026-05-31', made: D, eggs: { total: 200, flocks: [] }, feeds: [], money: { income: 10, expense: 5, net: 5 }, animals: { born: 1 }, chores: { done: 30 } } } },
  // Meat batches, processing and money
  { kind: 'batch.start', data: { uid: 'u-flock', arrived: '2025-04-01', started: 12, procDue: '2026-08-01', feedMode: 'own', feeds: ['f-hay'] } },
  { kind: 'batch.set', data: { uid: 'u-batch', hatchery: 'Other', tracking: 'TR2', doa: 2, leftover: 3, procDue: '2026-07-02' } },
  { kind: 'batch.proc', data: { uid: 'u-batch', id: 'bp-1', date: '2026-06-05', where: 'farm', who: 'Us', birds: 5, liveKg: 12, dressedKg: 9, hours: 2, note: 'Good' } },
  {
    kind: 'money.set', fresh: ['mid'],
    data: {
      mid: 'mo-new', date: D, kind: 'expense', category: 'feed', amount: 25.5, uid: 'u-doe', note: 'Hay', species: 'goat', photo: 'ph-m',
      qty: 2, per: 'bale', src: 'buy', item: 'hay', prj: '', pid: null, paidBy: 'family', split: '', equip: 'm-tractor',
    },
  },
  { kind: 'mitem.set', fresh: ['id'], data: { id: 'mi-new', kind: 'income', group: 'farm', title: 'Eggs', unit: 'dozen', cat: 'eggs', price: 5, on: true, own: true } },
  { kind: 'procday.set', fresh: ['id'], data: { id: 'pd-new', uid: 'u-batch', date: '2026-06-20', list: 'poultry', ticks: ['ice'], start: '07:00', end: '12:00', adults: 2, youth: 1, note: 'Early', done: false } },
  {
    kind: 'processor.set', fresh: ['id'],
    data: {
      id: 'pc-new', name: 'County Meats', phone: '555-0101', where: 'Main St', note: 'Good', instr: { goat: 'Whole' },
      quotes: [{ id: 'q1', date: D, text: '$80', amount: 80 }], ratings: [{ id: 'r1', date: D, what: 'Cuts', score: 8, note: 'Nice' }],
    },
  },
  { kind: 'unit.toproc', data: { uid: 'u-buck', pid: 'pc-new', dropoff: '2026-06-20T07:30' } },
  // Pastures
  { kind: 'grass.check', fresh: ['id'], data: { id: 'gc-new', loc: 'North', date: D, cm: 12, cond: 'Good', photo: 'ph-g2', note: 'Lush', by: 'p-kid' } },
  { kind: 'graze.set', fresh: ['gid'], data: { gid: 'gz-new', loc: 'South', uids: ['u-buck'], label: 'Buck', date: D, days: 7, out: null, heads: { goat: 1 }, next: 'North', note: 'Rotate', cid: 'c-feed', by: 'p-kid' } },
  { kind: 'graze.split', fresh: ['nid'], data: { gid: 'gz-base', nid: 'gz-split', uids: ['u-doe'], keep: [], heads: { goat: 1 }, out: '2026-06-05', label: 'Split', note: 'Half' } },
  { kind: 'paddock.set', fresh: ['loc'], data: { loc: 'North', on: true, m2: 4000, unit: 'ac', rest: 30, notes: 'Creek' } },
  { kind: 'paddock.rename', data: { from: 'South', to: 'South field' } },
  // Feed
  { kind: 'feed.buy', data: { fid: 'f-hay', date: D, bags: 10, size: 50, price: 8.5, amount: 500 } },
  { kind: 'feed.log', data: { fid: 'f-hay', date: D, amount: 20, note: 'Morning', uid: 'u-doe', cid: 'c-feed', by: 'p-kid', photo: 'ph-f', qty: '2 scoops', n: 2 } },
  { kind: 'feed.bag', data: { fid: 'f-hay', date: D, by: 'p-kid', cid: 'c-feed' } },
  { kind: 'feed.count', data: { fid: 'f-hay', date: D, amount: 300 } },
  { kind: 'feed.set', fresh: ['fid'], data: { fid: 'f-new', name: 'Layer pellets', unit: 'lb', bagSize: 40, lowDays: 5, active: true, per: { name: 'scoop', size: 2 }, perNo: 3 } },
  { kind: 'ration.set', fresh: ['rid'], data: { rid: 'ra-new', active: true, fid: 'f-hay', uids: ['u-doe'], perHead: 4, from: '2026-05-01' } },
  // Equipment
  { kind: 'equip.meter', data: { eid: 'm-tractor', value: 120, date: D, by: 'p-kid' } },
  { kind: 'equip.repair', fresh: ['rid'], data: { eid: 'm-tractor', rid: 'rp-new', date: D, what: 'Tire', shop: 'Co-op', meter: 121, cost: 80, photo: 'ph-r', pr: 'pr-base', mid: 'mo-r', by: 'p-kid' } },
  { kind: 'equip.fuel', fresh: ['fid'], data: { eid: 'm-tractor', fid: 'fu-new', amount: 10, date: D, cost: 35, meter: 122, by: 'p-kid', mid: 'mo-f' } },
  { kind: 'equip.set', fresh: ['eid'], data: { eid: 'm-new', name: 'Mower', kind: 'mower', make: 'Acme', model: 'M1', serial: 'S1', photo: 'ph-e', location: 'Shed', meter: 'hours', bought: '2024-01-01', price: 900, notes: 'Blue', date: '2024-01-01', retired: null } },
  { kind: 'equip.job', fresh: ['jid'], data: { eid: 'm-tractor', jid: 'j-new', title: 'Oil change', days: 180, every: 100 } },
  { kind: 'equip.done', data: { eid: 'm-tractor', jid: 'j-new', date: D, meter: 125, by: 'p-kid', note: 'Done', uses: [{ pid: 'pt-filter', n: 1 }] } },
  { kind: 'equip.part', fresh: ['pid'], data: { eid: 'm-tractor', pid: 'pt-new', name: 'Belt', partNo: 'B-2', qty: 1, min: 1, jid: 'j-new' } },
  { kind: 'equip.stock', data: { eid: 'm-tractor', pid: 'pt-filter', delta: 1 } },
  // Problems and calls
  { kind: 'problem.report', fresh: ['id'], data: { id: 'pr-new', photo: 'ph-pr', date: D, by: 'p-kid', kind: 'broken', urgency: 'now', uid: 'u-doe', eid: 'm-tractor', where: 'Gate', note: 'Gate hinge' } },
  { kind: 'problem.ack', data: { id: 'pr-base', by: 'p-kid' } },
  { kind: 'problem.fix', data: { id: 'pr-base', by: 'p-kid', note: 'Fixed it', photo: 'ph-fx' } },
  { kind: 'problem.note', data: { id: 'pr-base', note: 'Looking now', by: 'p-kid' } },
  { kind: 'problem.reopen', data: { id: 'pr-two' } },
  { kind: 'call.out', fresh: ['id'], data: { id: 'call-new', uid: 'u-horse', role: 'farrier', name: 'Joe', number: '555-0102' } },
  { kind: 'call.note', data: { id: 'call-base', made: true, why: 'Colic', text: 'Coming at 3', appt: D, apptTime: '15:00', discarded: false } },
  // Chores
  {
    kind: 'chore.set', fresh: ['cid'],
    data: {
      cid: 'c-new', title: 'Collect eggs', note: 'Both coops', every: 'weekly', n: 1, wk: 1, weekdays: [1, 4], monthDay: 1, time: '08:00',
      slot: 'am', assign: ['p-kid'], photo: 'optional', count: 'eggs', uid: 'u-flock', start: '2026-01-01', active: true, seasons: ['spring'],
      range: { from: '03-01', to: '10-31' }, cat: 'poultry', lib: 'lib-eggs', gone: false, loc: 'Coop', cheer: true, fid: 'f-hay',
      steps: [{ id: 's1', text: 'Check nests', photo: true, who: 'p-kid', timer: { mins: 5, msg: 'Done?' } }], timerOff: false, feedPhoto: 'off',
    },
  },
  { kind: 'chore.done', fresh: ['date'], data: { cid: 'c-feed', date: '2026-06-02', at: '2026-06-02T08:00:00.000Z', by: 'p-kid', photo: 'ph-cd', note: 'All fed' } },
  { kind: 'chore.note', data: { cid: 'c-feed', date: D, note: 'They were hungry', by: 'p-kid' } },
  { kind: 'chore.undo', data: { cid: 'c-feed', date: '2026-06-03', back: true, by: 'p-kid', to: 'p-kid', reason: 'Missed one' } },
  { kind: 'chore.skip', data: { cid: 'c-feed', date: '2026-06-04', by: 'p-kid' } },
  { kind: 'chore.doneby', data: { date: '2026-06-05', time: '09:00', slots: { am: '08:00' }, pids: ['p-kid'], by: 'p-kid', note: 'School trip', label: 'Trip' } },
  { kind: 'chore.cheer', data: { cid: 'c-feed', date: D, to: 'p-kid', by: 'p-kid', msg: 'Great job' } },
  { kind: 'chorelib.add', fresh: ['id'], data: { id: 'cl-new', cat: 'goats', freq: 'daily', title: 'Check water' } },
  { kind: 'chorelib.remove', data: { id: 'cl-none' } },
  { kind: 'chore.step', data: { cid: 'c-feed', date: D, sid: 's1', by: 'p-kid', photo: 'ph-st', at: '2026-06-01T08:00:00.000Z' } },
  { kind: 'chore.timer', data: { cid: 'c-feed', date: D, sid: 's1', end: Date.parse('2026-06-01T08:10:00.000Z'), msg: 'Check', by: 'p-kid', next: 's2' } },
  // People, youth projects, care tasks and alerts
  {
    kind: 'person.set', fresh: ['pid'],
    data: { pid: 'p-new', name: 'Alex', role: 'youth', color: '#aa3300', active: true, program: '4-H', club: 'Clovers', birth: '2012-04-01', grade: '7', county: 'Hill', state: 'OH', startYear: '2022', yqca: '2026-01-15' },
  },
  { kind: 'task.done', data: { key: 'care|u-doe|cdt', date: D, due: D, note: 'Given' } },
  { kind: 'task.undo', data: { key: 'care|u-doe|cdt' } },
  { kind: 'task.snooze', data: { key: 'care|u-doe|hoof', until: '2026-06-20' } },
  { kind: 'alert.set', data: { key: 'care|u-doe|hoof', offsets: ['1d', '3d'] } },
  { kind: 'project.set', fresh: ['prj'], data: { prj: 'prj-new', pid: 'p-kid', name: 'Market goat', program: '4-H', species: 'goat', uids: ['u-doe'], start: '2026-01-01', end: '2026-08-01', active: true } },
  { kind: 'activity.set', fresh: ['aid'], data: { aid: 'ac-new', pid: 'p-kid', date: D, hours: 2, category: 'project', text: 'Washed goats', uid: 'u-doe', level: 'club', code: 'A1', group: 'Clovers' } },
  { kind: 'notes.set', data: { pid: 'p-kid', year: 2026, goals: ['Win a ribbon'], story: 'My year', learned: 'Patience', qa: 'Yes', extra: { feed: 'Hay' } } },
  // Devices, farm settings, sitter links and change requests
  { kind: 'device.set', fresh: ['dev'], data: { dev: 'phone-new', name: 'Sam phone', pid: 'p-kid', kind: 'phone', treat: false, retired: false, parent: false, ver: '1.0.0' } },
  {
    kind: 'farm.set',
    data: {
      name: 'Hillside Farm', units: 'imperial', barn: false, herdPrefix: 'HS', rebreedDays: 40, regions: ['us-north'], species: ['goat', 'poultry'],
      nextSeq: { goat: 3 }, customBreeds: { goat: ['Farm cross'] }, alertTime: '06:30', alertDefaults: { big: ['3d'], timed: ['1h'], other: [] },
      feedModes: { ration: true, log: true, recount: true, cost: true }, pinHash: '', logo: 'ph-logo',
      photoKeep: { fun: 10, otherDays: 365, otherCount: 30, choreDays: 90 }, medAck: true,
      words: { parent: { one: 'parent', many: 'parents' }, helper: { one: 'helper', many: 'helpers' } }, hemisphere: 'N',
      choreTimes: { am: '07:00', mid: '13:00', pm: '18:00' }, checkEarly: 120, surprise: true, pedName: 'Hillside', namePrefix: 'HS',
      address: '1 Farm Rd', phone: '555-0199', email: 'farm@example.com', website: 'https://example.com', trimDays: { goat: 60 }, doseCalc: true,
      recordLink: 'https://example.com/4h', locations: ['Barn', 'Coop', 'North'], locOff: [], locTypes: { North: 'pasture' }, mapPhoto: 'ph-map',
      mapAreas: [{ loc: 'North', pts: [[0.1, 0.1], [0.5, 0.1], [0.5, 0.5]] }], grassWords: ['Short', 'Good'],
    },
  },
  { kind: 'terms.ok', data: { v: 1, by: 'Ann' } },
  {
    kind: 'sitter.link', fresh: ['sid'],
    data: {
      sid: SID, secret: 'secret-1', name: 'Pat', from: '2026-06-10', to: '2026-06-20', pin: '1234', note: 'Feed at 6', phone: '555-0103', vet: 'Dr. Lee',
      vetPhone: '555-0100', pids: ['p-kid'], perms: { animals: true, map: true, eggs: true, feed: true, milk: false, treat: false, emergency: true, notes: true },
    },
  },
  { kind: 'change.req', fresh: ['rid'], data: { rid: 'rq-new', target: 'ev-y', what: 'remove', kind: 'note', data: { text: 'x' }, label: 'Remove note', by: 'p-kid' } },
  { kind: 'change.decide', data: { rid: 'rq-base', ok: true, reason: 'Fine' } },
  // Pictures
  { kind: 'pic.add', fresh: ['id'], data: { id: 'pic-new', photo: 'ph-pic', date: D, by: 'p-kid', uids: ['u-doe'], pids: ['p-kid'], tags: ['#Spring'], note: 'Sunny' } },
  { kind: 'pic.remove', data: { id: 'pic-none' } },
  { kind: 'photo.submit', fresh: ['id'], data: { id: 'ps-new', photo: 'ph-sub2', by: 'p-kid', uid: 'u-doe', kind: 'official', tag: 'V1', note: 'New', ear: 'L' } },
  { kind: 'photo.review', data: { id: 'ps-base', ok: true, by: 'p-kid', as: 'tag', reason: 'Clear', uid: 'u-doe' } },
  { kind: 'photo.delete', data: { photo: 'ph-none', by: 'p-kid' } },
  { kind: 'photo.keep', data: { photo: 'ph-g', keep: true } },
  { kind: 'photo.cleanup', data: { remove: [{ uid: 'u-doe', id: 'ph-none' }], thin: ['ph-none2'] } },
];

/** Where a hostile value goes: a field of the data, or a field of a record inside it; `first`, the lines it needs before it. */
export interface HostileCase {
  kind: string;
  path: readonly string[];
  value: unknown;
  data: Data;
  first: readonly KindLine[];
}

/** A copy of the base unit the data names, under a uid of its own. */
function unitCopy(data: Data, uid: string): KindLine {
  const base = BASE.find((l) => l.kind === 'unit.add' && l.data.uid === data.uid)!;
  return { kind: 'unit.add', data: { ...base.data, uid } };
}

function isRecordValue(value: unknown): value is Data {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Every field of the data, and each field of a record inside it, as a path. */
function fieldPaths(data: Data): string[][] {
  const paths: string[][] = [];
  for (const [key, value] of Object.entries(data)) {
    paths.push([key]);
    if (isRecordValue(value)) for (const inner of Object.keys(value)) paths.push([key, inner]);
  }
  return paths;
}

function withValue(data: Data, path: readonly string[], value: unknown): Data {
  const copy = structuredClone(data);
  let target = copy;
  for (const key of path.slice(0, -1)) target = target[key] as Data;
  target[path[path.length - 1]!] = value;
  return copy;
}

/** For every valid line, every field and every hostile value: the line's data with that value put in. */
export function hostileCases(): HostileCase[] {
  const cases: HostileCase[] = [];
  let n = 0;
  for (const { kind, data, fresh = [], ownUnit } of VALID_LINES) {
    for (const path of fieldPaths(data)) {
      for (const value of HOSTILE_VALUES) {
        n += 1;
        const own = Object.fromEntries(fresh.map((key) => [key, `${String(data[key])}-${n}`]));
        const first = ownUnit ? [unitCopy(data, `${String(data.uid)}-${n}`)] : [];
        if (ownUnit) own.uid = `${String(data.uid)}-${n}`;
        const base = { ...data, ...own };
        cases.push({ kind, path, value, data: withValue(base, path, value), first });
      }
    }
  }
  return cases;
}

let lineNo = 0;
/** A record line as the record file holds it, a minute after the one before. */
export function recordLine(kind: string, data: Data): string {
  lineNo += 1;
  const at = new Date(Date.parse('2026-06-01T06:00:00.000Z') + lineNo * 1000).toISOString();
  return JSON.stringify({ id: `hx-${String(lineNo).padStart(6, '0')}`, at, dev: DEV, kind, data });
}

/** The base records, then every valid line. */
export function validFarmLines(): string[] {
  return [...BASE, ...VALID_LINES].map(({ kind, data }) => recordLine(kind, data));
}

/** The valid farm, then every hostile line. */
export function hostileFarmLines(): string[] {
  return [...validFarmLines(), ...hostileCases().flatMap((c) => [...c.first, c].map((l) => recordLine(l.kind, l.data)))];
}
