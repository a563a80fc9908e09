// The type of every field a reducer case reads, by record kind: the shape the typed record makers
// write. A field whose value is of another type is left out before the case runs (checkedData).
//
// text      text
// text?     text or null (a cleared date, person or picture)
// scalar    text, a number, a flag or null: a field the case turns into the text, number or flag it keeps
// number    a finite number
// number?   a finite number or null
// numeric   a finite number or text (the case reads the number out of it)
// numeric?  numeric, or null
// flag      true or false
// flag or number: either
// number or blank  a finite number, null or "" (a box left empty)
// texts     a list of texts
// numbers   a list of finite numbers
// numerics  a list of numbers or texts (the case reads the number out of each); other items are left out
// list      a list (the case checks each item itself)
// record    a record (the case checks its fields itself)
// lists     a record of lists of texts
// plain     a record of texts, numbers, flags and null (stored as it is)
// counts    a record of finite numbers
// names     a record of texts
// any       anything
// A nested table: a record (or null) whose fields are checked the same way.
// { each: table }: a list (or null) of records, each checked by the table.

export type FieldKind =
  | 'text' | 'text?' | 'scalar' | 'number' | 'number?' | 'numeric' | 'numeric?' | 'flag'
  | 'flag or number' | 'number or blank'
  | 'texts' | 'numbers' | 'numerics' | 'list' | 'record' | 'lists' | 'plain' | 'counts' | 'names' | 'any'
  | FieldTable | ListOfRecords;

export interface FieldTable {
  readonly [field: string]: FieldKind;
}

export interface ListOfRecords {
  readonly each: FieldTable;
}

const BATCH: FieldTable = {
  hatchery: 'scalar', tracking: 'scalar', trackUrl: 'scalar', ordered: 'text?', shipDue: 'text?', shipped: 'text?',
  procDue: 'text?', arrived: 'text?', hatched: 'text?', started: 'number?', doa: 'number?', feedMode: 'scalar',
  feeds: 'list', leftover: 'number?',
};

const BREED_MIX: ListOfRecords = { each: { breed: 'text', side: 'text?', part: 'numeric?' } };

/** A new unit's fields (unit.add, and the kids and groups of a birth or hatch). */
const NEW_UNIT: FieldTable = {
  uid: 'scalar', kind: 'scalar', species: 'scalar', name: 'scalar', sex: 'scalar', breed: 'scalar',
  breedMix: BREED_MIX, photo: 'scalar', idPhoto: 'scalar', tag2: 'scalar', color: 'scalar', regNo: 'scalar',
  gcNo: 'scalar', legs: 'scalar', breeder: 'scalar', target: 'number?', acquired: 'text?', ownDoc: 'scalar',
  projStart: 'text?', projEnd: 'text?', owner: 'text?', birth: 'text?', birthEst: 'scalar', tag: 'scalar',
  count: 'numeric?', subtype: 'scalar', source: 'any', sire: 'text?', dam: 'text?', purpose: 'scalar',
  location: 'scalar', status: 'scalar', birthId: 'text?', rebreedDays: 'number?', gestation: 'number?',
  papersWt: 'scalar', batch: BATCH, seqKey: 'scalar', seqUsed: 'numeric?',
};

/** The unit fields unit.edit stores as they are. */
const UNIT_FIELDS: FieldTable = {
  name: 'text', sex: 'text', breed: 'text', breedMix: BREED_MIX, birth: 'text?', birthEst: 'flag', tag: 'text',
  tagFrom: 'text?', sire: 'text?', dam: 'text?', purpose: 'text', location: 'text', rebreedDays: 'number?',
  gestation: 'number?', count: 'number', subtype: 'text', color: 'text', regNo: 'text', gcNo: 'text', legs: 'text',
  papersWt: 'text?', trimDays: 'number?', target: 'number?', acquired: 'text?', ownDoc: 'text', projStart: 'text?',
  projEnd: 'text?', owner: 'text?', breeder: 'text', tag2: 'text',
};

/** The details of a dated record: the fields of every type (farrier, ride, heat, egg count, harvest, candling...). */
const DETAILS: FieldTable = {
  removed: 'number?', note: 'text', kind: 'text', queen: 'text', who: 'text', work: 'text', vid: 'text',
  mid: 'text', rid: 'text', mins: 'number?', signs: 'texts', epg: 'number?', lab: 'text', after: 'flag',
  drop: 'number?', frames: 'text', amount: 'text', unit: 'text', moisture: 'number?',
};

/** A hive inspection's answers: words, counts or ticks, each read back as text or yes / no. */
const INSPECTION: FieldTable = {
  queen: 'scalar', eggs: 'scalar', brood: 'scalar', temper: 'scalar', frames: 'scalar', honey: 'scalar',
  qcells: 'scalar', capped: 'scalar', note: 'scalar',
};

const NOTE_THREAD: FieldTable = { note: 'scalar', text: 'scalar', by: 'text?', edit: 'scalar', removed: 'scalar' };

const PROCESSING: FieldTable = {
  where: 'scalar', who: 'scalar', liveKg: 'numeric?', hangKg: 'numeric?', pkgKg: 'numeric?', hours: 'numeric?',
  fee: 'numeric?', note: 'scalar',
};

const WORDS_PAIR: FieldTable = { one: 'text', many: 'text' };

/** The farm settings, each stored whole as it is. */
const FARM_SETTINGS: FieldTable = {
  name: 'text', units: 'text', barn: 'flag', herdPrefix: 'text', rebreedDays: 'number', regions: 'texts',
  species: 'texts', nextSeq: 'counts', customBreeds: 'lists', alertTime: 'text',
  alertDefaults: { big: 'texts', timed: 'texts', other: 'texts' },
  feedModes: { ration: 'flag', log: 'flag', recount: 'flag', cost: 'flag' }, pinHash: 'text', logo: 'text?',
  photoKeep: { fun: 'number', otherDays: 'number', otherCount: 'number', choreDays: 'number' }, medAck: 'flag',
  words: { parent: WORDS_PAIR, helper: WORDS_PAIR }, hemisphere: 'text',
  choreTimes: { am: 'text', mid: 'text', pm: 'text' }, checkEarly: 'number', surprise: 'flag', pedName: 'text',
  namePrefix: 'text', address: 'text', phone: 'text', email: 'text', website: 'text', trimDays: 'counts',
  doseCalc: 'flag', recordLink: 'text', locations: 'texts', locOff: 'texts', locTypes: 'names', mapPhoto: 'text?',
  mapAreas: { each: { loc: 'text', pts: 'list' } }, grassWords: 'texts', procLists: 'record', taxLines: 'record',
};

const ON_UNIT = { uid: 'scalar' } as const;
const DATED = { uid: 'scalar', date: 'scalar' } as const;
const CHORE_DAY = { cid: 'scalar', date: 'scalar' } as const;

/** Every kind with a reducer case, and the fields of its data. */
export const FIELD_KINDS: Readonly<Record<string, FieldTable>> = {
  // Animals
  'unit.add': NEW_UNIT,
  'unit.edit': { ...ON_UNIT, fields: UNIT_FIELDS, moveDate: 'scalar', seqKey: 'scalar', seqUsed: 'numeric?' },
  'unit.photo': {
    ...ON_UNIT, photo: 'scalar', slot: 'scalar', caption: 'scalar', date: 'scalar', remove: 'scalar', keepOld: 'scalar',
    by: 'text?', kid: 'scalar',
  },
  'unit.status': { ...ON_UNIT, status: 'scalar', date: 'scalar', reason: 'scalar', note: 'scalar', proc: PROCESSING },
  'unit.remove': { ...ON_UNIT, restore: 'scalar' },
  'group.count': { ...DATED, delta: 'numeric?', reason: 'scalar' },
  'breed.custom': { species: 'scalar', name: 'scalar' },
  note: { ...DATED, text: 'scalar' },
  weight: { ...DATED, kg: 'numeric?', sample: 'numeric?', note: 'scalar' },
  // Breeding and births
  breed: { bid: 'scalar', dam: 'scalar', sire: 'scalar', date: 'scalar', method: 'scalar', note: 'scalar' },
  'breed.edit': { bid: 'scalar', sire: 'scalar', date: 'scalar', method: 'scalar', note: 'scalar' },
  'breed.check': { bid: 'scalar', date: 'text', method: 'text?', result: 'text?' },
  'breed.miss': { bid: 'scalar', date: 'scalar' },
  birth: {
    birthId: 'scalar', bid: 'scalar', species: 'scalar', dam: 'scalar', sire: 'scalar', date: 'scalar',
    alive: 'numeric?', dead: 'numeric?', extra: 'plain', note: 'scalar', kids: { each: NEW_UNIT }, group: NEW_UNIT,
    seqKey: 'scalar', seqUsed: 'numeric?',
  },
  'birth.edit': { birthId: 'scalar', date: 'scalar', alive: 'numeric?', dead: 'numeric?', note: 'scalar', extra: 'plain' },
  // Health and horse care
  health: { ...DATED, hid: 'scalar', kind: 'scalar', text: 'scalar', photos: 'list' },
  'health.note': { ...ON_UNIT, hid: 'scalar', ...NOTE_THREAD },
  'horse.set': {
    ...ON_UNIT, farrierDays: 'numeric?',
    board: { on: 'scalar', rate: 'numeric?', per: 'scalar', start: 'text?', end: 'text?', includes: 'scalar', email: 'scalar' },
    turnout: 'scalar', apart: 'list', feedFrom: 'text?', clipped: 'scalar',
    feed: { each: { what: 'scalar', am: 'scalar', mid: 'scalar', pm: 'scalar', note: 'scalar' } },
    blanket: { each: { below: 'numeric?', blanket: 'scalar' } },
    card: {
      vet: 'scalar', vetPhone: 'scalar', vet2: 'scalar', vet2Phone: 'scalar', farrier: 'scalar',
      farrierPhone: 'scalar', owner: 'scalar', ownerPhone: 'scalar', alt: 'scalar', altPhone: 'scalar',
      insurer: 'scalar', policy: 'scalar', insurerPhone: 'scalar', chip: 'scalar', allergies: 'scalar',
      meds: 'scalar', notes: 'scalar', consentPhoto: 'text?', financePhoto: 'text?',
    },
  },
  'board.charge': { ...ON_UNIT, id: 'scalar', removed: 'scalar', date: 'scalar', what: 'scalar', amount: 'numeric?' },
  'horse.paper': {
    ...ON_UNIT, id: 'scalar', removed: 'scalar', kind: 'scalar', number: 'scalar', vet: 'scalar', note: 'scalar',
    issued: 'text?', expires: 'text?', photo: 'text?',
  },
  'myprod.set': {
    id: 'scalar', removed: 'scalar', name: 'scalar', active: 'scalar', route: 'scalar', dose: 'scalar',
    vet: 'scalar', note: 'scalar', entered: 'text?', species: 'list', speciesSet: 'scalar',
    rate: { amt: 'numeric?', unit: 'scalar', per: 'numeric?', perUnit: 'scalar' },
    meat_days: 'numeric?', milk_hours: 'numeric?', egg_days: 'numeric?',
  },
  treat: {
    tid: 'scalar', uids: 'list', date: 'scalar', product: 'scalar', active: 'scalar', reason: 'scalar',
    dose: 'scalar', route: 'scalar', vet: 'scalar', overrideReason: 'scalar', note: 'scalar',
    // The withdrawal reader reads numbers and flags stored as text, and warns of one it can't read.
    meat_days: 'numeric?', milk_hours: 'numeric?', egg_days: 'numeric?',
    honey: { supers: 'scalar', days: 'numeric?', max_days: 'numeric?', wait_after: 'numeric?' }, not_lactating: 'scalar',
    extraLabel: 'scalar', notMilk: 'scalar', notLay: 'scalar',
  },
  'treat.dryok': { tid: 'scalar' },
  'med.ack': { ids: 'list' },
  // Production
  eggs: { ...DATED, count: 'numeric?', broken: 'numeric?', slot: 'scalar', by: 'text?', cid: 'text?' },
  milk: {
    ...DATED, lb: 'numeric?', amount: 'numeric?', unit: 'scalar', slot: 'scalar', by: 'text?', cid: 'text?',
  },
  inspect: { ...DATED, d: INSPECTION },
  mite: { ...DATED, method: 'scalar', sampled: 'numeric?', mites: 'numeric?' },
  dated: { ...DATED, type: 'scalar', d: DETAILS },
  hatch: {
    ...DATED, species: 'scalar', hatched: 'number?', assisted: 'number?', dis: 'number?', unhatched: 'number?',
    clear: 'number?', group: NEW_UNIT,
  },
  // The month's figures are read back field by field by the snapshot's own reader.
  snapshot: { month: 'scalar', data: 'record' },
  // Meat batches, processing and money
  'batch.start': { ...ON_UNIT, ...BATCH },
  'batch.set': { ...ON_UNIT, ...BATCH },
  'batch.proc': {
    ...DATED, id: 'scalar', where: 'scalar', who: 'scalar', birds: 'numeric?', liveKg: 'numeric?',
    dressedKg: 'numeric?', hours: 'numeric?', note: 'scalar',
  },
  'money.set': {
    mid: 'scalar', removed: 'scalar', date: 'scalar', note: 'scalar', species: 'scalar', per: 'scalar',
    src: 'scalar', item: 'scalar', prj: 'scalar', pid: 'text?', uid: 'text?', kind: 'scalar',
    category: 'scalar', amount: 'numeric?', photo: 'text?', qty: 'numeric?', paidBy: 'scalar', split: 'scalar',
    equip: 'scalar',
  },
  'mitem.set': {
    id: 'scalar', removed: 'scalar', kind: 'scalar', group: 'scalar', title: 'text', unit: 'text', cat: 'text',
    price: 'numeric?', on: 'scalar', own: 'scalar',
  },
  'procday.set': {
    id: 'scalar', uid: 'scalar', removed: 'scalar', date: 'text?', list: 'scalar', ticks: 'list', start: 'text?',
    end: 'text?', adults: 'numeric?', youth: 'numeric?', note: 'scalar', done: 'scalar',
  },
  'processor.set': {
    id: 'scalar', removed: 'scalar', name: 'scalar', phone: 'scalar', where: 'scalar', note: 'scalar',
    instr: 'plain',
    quotes: { each: { id: 'scalar', date: 'scalar', text: 'scalar', amount: 'numeric?' } },
    ratings: { each: { id: 'scalar', date: 'scalar', what: 'scalar', score: 'numeric?', note: 'scalar' } },
  },
  'unit.toproc': { ...ON_UNIT, pid: 'text?', dropoff: 'text?' },
  // Pastures
  'grass.check': {
    id: 'scalar', removed: 'scalar', loc: 'scalar', date: 'scalar', cm: 'numeric?', cond: 'scalar',
    photo: 'text?', note: 'scalar', by: 'text?',
  },
  'graze.set': {
    gid: 'scalar', removed: 'scalar', loc: 'scalar', uids: 'list', label: 'scalar', date: 'scalar',
    days: 'numeric?', out: 'text?', heads: 'plain', next: 'scalar', note: 'scalar', cid: 'text?', by: 'text?',
  },
  'graze.split': {
    gid: 'scalar', nid: 'scalar', uids: 'list', keep: 'list', heads: 'plain', out: 'scalar', label: 'scalar',
    note: 'scalar', by: 'text?',
  },
  'paddock.set': {
    loc: 'scalar', on: 'scalar', m2: 'numeric?', unit: 'scalar', rest: 'numeric?', notes: 'scalar',
  },
  'paddock.rename': { from: 'scalar', to: 'scalar' },
  // Feed
  'feed.buy': {
    fid: 'scalar', date: 'scalar', bags: 'numeric?', size: 'numeric?', amount: 'numeric?', price: 'numeric?',
  },
  'feed.log': {
    fid: 'scalar', date: 'scalar', amount: 'numeric?', note: 'scalar', uid: 'scalar', cid: 'scalar',
    by: 'text?', photo: 'scalar', qty: 'scalar', n: 'numeric?',
  },
  'feed.bag': { fid: 'scalar', date: 'scalar', by: 'text?', cid: 'scalar' },
  'feed.count': { fid: 'scalar', date: 'scalar', amount: 'numeric?' },
  'feed.set': {
    fid: 'scalar', name: 'scalar', unit: 'scalar', bagSize: 'numeric?', lowDays: 'numeric?', active: 'scalar',
    per: { name: 'scalar', size: 'numeric?' }, perNo: 'numeric?',
  },
  'ration.set': {
    rid: 'scalar', active: 'scalar', offDate: 'scalar', fid: 'scalar', uids: 'list', perHead: 'numeric?',
    from: 'scalar',
  },
  // Equipment
  'equip.meter': { eid: 'scalar', value: 'numeric?', date: 'scalar', by: 'text?' },
  'equip.repair': {
    eid: 'scalar', rid: 'scalar', removed: 'scalar', date: 'scalar', what: 'scalar', shop: 'scalar',
    meter: 'numeric?', cost: 'numeric?', photo: 'text?', pr: 'text?', mid: 'text?', by: 'text?',
  },
  'equip.fuel': {
    eid: 'scalar', fid: 'scalar', removed: 'scalar', amount: 'numeric?', date: 'scalar', cost: 'numeric?',
    meter: 'numeric?', by: 'text?', mid: 'text?',
  },
  'equip.set': {
    eid: 'scalar', name: 'scalar', kind: 'scalar', make: 'scalar', model: 'scalar', serial: 'scalar',
    photo: 'text?', location: 'scalar', meter: 'scalar', bought: 'text?', price: 'numeric?', notes: 'scalar',
    date: 'scalar', retired: 'text?',
  },
  'equip.job': { eid: 'scalar', jid: 'scalar', title: 'scalar', days: 'numeric?', every: 'numeric?', gone: 'scalar' },
  'equip.done': {
    eid: 'scalar', jid: 'scalar', date: 'scalar', meter: 'numeric?', by: 'text?', note: 'scalar',
    uses: { each: { pid: 'scalar', n: 'numeric?' } },
  },
  'equip.part': {
    eid: 'scalar', pid: 'scalar', name: 'scalar', partNo: 'scalar', qty: 'numeric?', min: 'numeric?',
    jid: 'text?', gone: 'scalar',
  },
  'equip.stock': { eid: 'scalar', pid: 'scalar', delta: 'numeric?' },
  // Problems and calls
  'problem.report': {
    id: 'scalar', photo: 'scalar', date: 'scalar', by: 'text?', kind: 'scalar', urgency: 'scalar',
    uid: 'text?', eid: 'text?', where: 'scalar', note: 'scalar',
  },
  'problem.ack': { id: 'scalar', by: 'text?' },
  'problem.fix': { id: 'scalar', by: 'text?', note: 'scalar', photo: 'text?' },
  'problem.note': { id: 'scalar', ...NOTE_THREAD },
  'problem.reopen': { id: 'scalar' },
  'call.out': { id: 'scalar', uid: 'text?', role: 'scalar', name: 'scalar', number: 'scalar' },
  'call.note': {
    id: 'scalar', made: 'scalar', why: 'scalar', text: 'scalar', appt: 'text?', apptTime: 'scalar',
    discarded: 'scalar',
  },
  // Chores
  'chore.set': {
    cid: 'scalar', title: 'text', note: 'text', every: 'any', n: 'any', wk: 'any', weekdays: 'numerics',
    monthDay: 'any', time: 'text?', slot: 'any', assign: 'any', photo: 'text', count: 'text', uid: 'text?',
    start: 'text', active: 'flag', seasons: 'any', range: 'any', cat: 'text', lib: 'text',
    gone: 'flag', loc: 'text', cheer: 'flag', fid: 'text?', steps: 'any', timerOff: 'flag',
    feedPhoto: 'any',
  },
  'chore.done': { ...CHORE_DAY, at: 'scalar', by: 'text?', photo: 'text?', note: 'scalar' },
  'chore.note': { ...CHORE_DAY, ...NOTE_THREAD },
  'chore.undo': { ...CHORE_DAY, back: 'scalar', by: 'text?', to: 'text?', reason: 'scalar' },
  'chore.skip': { ...CHORE_DAY, by: 'text?', undo: 'scalar' },
  'chore.doneby': {
    date: 'scalar', undo: 'scalar', time: 'scalar', pids: 'list', by: 'text?', note: 'scalar', label: 'scalar',
    slots: { am: 'scalar', mid: 'scalar', pm: 'scalar', any: 'scalar' },
  },
  'chore.cheer': { ...CHORE_DAY, undo: 'scalar', to: 'text?', by: 'text?', msg: 'scalar' },
  'chorelib.add': { id: 'scalar', cat: 'scalar', freq: 'scalar', title: 'scalar' },
  'chorelib.remove': { id: 'scalar' },
  'chore.step': { ...CHORE_DAY, sid: 'scalar', done: 'scalar', by: 'text?', at: 'scalar', photo: 'text?' },
  'chore.timer': {
    ...CHORE_DAY, sid: 'scalar', stop: 'scalar', end: 'numeric?', msg: 'scalar', by: 'text?', next: 'text?',
  },
  // People, youth projects, care tasks and alerts
  'person.set': {
    pid: 'scalar', name: 'scalar', role: 'scalar', color: 'scalar', active: 'scalar', program: 'scalar',
    club: 'scalar', birth: 'text?', grade: 'numeric?', county: 'scalar', state: 'scalar', startYear: 'numeric?',
    yqca: 'text?',
  },
  'task.done': { key: 'scalar', date: 'scalar', due: 'text?', note: 'scalar' },
  'task.undo': { key: 'scalar' },
  'task.snooze': { key: 'scalar', until: 'scalar' },
  'alert.set': { key: 'scalar', offsets: 'list' },
  'project.set': {
    prj: 'scalar', pid: 'scalar', name: 'scalar', program: 'scalar', species: 'scalar', uids: 'list',
    start: 'text?', end: 'text?', active: 'scalar',
  },
  'activity.set': {
    aid: 'scalar', removed: 'scalar', pid: 'scalar', date: 'scalar', hours: 'numeric?', category: 'scalar',
    text: 'scalar', uid: 'text?', level: 'scalar', code: 'scalar', group: 'scalar',
  },
  'notes.set': {
    pid: 'scalar', year: 'numeric', goals: 'list', story: 'scalar', learned: 'scalar', qa: 'scalar',
    extra: 'record',
  },
  // Devices, farm settings, sitter links and change requests
  'device.set': {
    dev: 'text', ver: 'scalar', name: 'scalar', pid: 'text?', kind: 'scalar', treat: 'scalar', retired: 'scalar',
    parent: 'scalar',
  },
  'farm.set': FARM_SETTINGS,
  'terms.ok': { v: 'number', by: 'scalar' },
  'sitter.link': {
    sid: 'text', secret: 'text', name: 'text', from: 'text', to: 'text', pin: 'text', note: 'text', phone: 'text',
    vet: 'text', vetPhone: 'text', pids: 'list', stopped: 'scalar',
    perms: {
      animals: 'scalar', map: 'scalar', eggs: 'scalar', feed: 'scalar', milk: 'scalar', treat: 'scalar', emergency: 'scalar',
      notes: 'scalar',
    },
  },
  'change.req': {
    rid: 'text', target: 'scalar', what: 'scalar', kind: 'scalar', data: 'record', label: 'scalar', by: 'text?',
  },
  'change.decide': { rid: 'text', ok: 'scalar', reason: 'scalar' },
  // Pictures
  'pic.add': {
    id: 'scalar', photo: 'scalar', date: 'scalar', by: 'text?', uids: 'list', pids: 'list', tags: 'list',
    note: 'scalar',
  },
  'pic.remove': { id: 'scalar' },
  'photo.submit': {
    id: 'scalar', photo: 'scalar', by: 'text?', uid: 'text?', kind: 'scalar', tag: 'scalar', note: 'scalar',
    ear: 'scalar',
  },
  'photo.review': {
    id: 'scalar', ok: 'scalar', by: 'text?', as: 'scalar', reason: 'scalar', uid: 'text?',
  },
  'photo.delete': { photo: 'scalar', by: 'text?' },
  'photo.keep': { photo: 'scalar', keep: 'scalar' },
  'photo.cleanup': { remove: { each: { uid: 'scalar', id: 'scalar' } }, thin: 'list' },
};
