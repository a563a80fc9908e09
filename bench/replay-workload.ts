// A generated multi-year farm record log, made day by day: devices, settings,
// animals, daily chores and counts, health, money and the odd correction.
// The mix is an independent farm's: milk 28%, chore check-offs 21%, chore
// steps 14%, feed 13%, eggs 10%, every other kind sharing the rest; phones
// that were out of reach send a day's events a day or more late, so about
// one line in nine stands out of time order.
import { eventLine, type LogEvent } from '../web/core/log/event';
import { createRecordsOneMix } from './replay-mix-records-one';
import { RECORDS_TWO_MIX, recordsTwoData } from './replay-mix-records-two';

const DAY_MS = 86_400_000;
const START = Date.parse('2022-03-01T11:00:00.000Z');
/** The generated farm has at least this many records a day. */
const RECORDS_PER_DAY = 100;
const DEVICES = ['pc7a1b2c', 'mom9f3e1', 'kid1a2b3', 'kid2c3d4', 'kid3e5f6'];

/** Shares (per cent) of the kinds that make most of a farm's log. */
const MAIN_SHARES: readonly (readonly [string, number])[] = [
  ['milk', 28], ['chore.done', 21], ['chore.step', 14], ['feed.log', 8], ['feed.bag', 3], ['feed.count', 1], ['feed.buy', 1],
  ['eggs', 10],
];

/** Relative weights of the other kinds, which share the rest. */
const OTHER_WEIGHTS: readonly (readonly [string, number])[] = [
  ['money.set', 5], ['weight', 5], ['task.done', 3], ['note', 2], ['health', 2], ['pic.add', 2], ['unit.edit', 2],
  ['unit.add', 1.5], ['treat', 1], ['dated', 1], ['breed', 1], ['unit.status', 0.7], ['birth', 0.5], ['change.req', 0.3],
  ['rec.void', 0.3], ['change.decide', 0.2], ['farm.set', 0.1], ['sitter.link', 0.05], ['terms.ok', 0.02],
  ...RECORDS_TWO_MIX,
];

/** A phone's day of events is sent late with this chance: about 11% of lines end up out of order. */
const LATE_DAY = 0.14;

/** The kinds and their weights: the main shares as given, the others scaled to the rest of 100. */
function kindMix(extra: readonly (readonly [string, number])[]): Array<readonly [string, number]> {
  const main = new Set(MAIN_SHARES.map(([kind]) => kind));
  const others = [...OTHER_WEIGHTS, ...extra].filter(([kind]) => !main.has(kind));
  const rest = 100 - MAIN_SHARES.reduce((sum, [, w]) => sum + w, 0);
  const total = others.reduce((sum, [, w]) => sum + w, 0);
  return [...MAIN_SHARES, ...others.map(([kind, w]) => [kind, (w * rest) / total] as const)];
}

export function seeded(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4_294_967_296;
  };
}

/** The generated farm's lines; its first day is `start`'s (the records of each day from 11:00 UTC on). */
export function generateLog(count: number, seed = 7, start = START): string {
  const random = seeded(seed);
  const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)]!;
  const recordsOne = createRecordsOneMix(pick);
  const mix = kindMix(recordsOne.weights);
  const total = mix.reduce((sum, [, w]) => sum + w, 0);
  const pickKind = (): string => {
    let r = random() * total;
    for (const [kind, w] of mix) if ((r -= w) < 0) return kind;
    return 'chore.done';
  };
  const moreData = recordsTwoData(random);
  const uids: string[] = [];
  const made: LogEvent[] = [];
  const lines: string[] = [];
  /** Lines of phones that were out of reach, by the day they are sent. */
  const held = new Map<number, string[]>();
  let lateDevs = new Set<string>();
  let today = 0;
  let n = 0;
  const push = (kind: string, data: Record<string, unknown>, dev: string, at: string): LogEvent => {
    n += 1;
    const ev: LogEvent = { id: `${Date.parse(at).toString(36)}-${dev.slice(0, 6)}-${n.toString(36).padStart(4, '0')}-${Math.floor(random() * 1e6).toString(36)}`, at, dev, kind, data };
    made.push(ev);
    if (lateDevs.has(dev)) {
      const sent = today + 1 + Math.floor(random() * 3);
      const late = held.get(sent);
      if (late) late.push(eventLine(ev));
      else held.set(sent, [eventLine(ev)]);
    } else {
      lines.push(eventLine(ev));
    }
    return ev;
  };
  const t0 = new Date(start).toISOString();
  push('device.set', { dev: DEVICES[0], name: 'Farm PC', kind: 'pc', ver: '0.6.50' }, DEVICES[0]!, t0);
  for (const dev of DEVICES.slice(1)) push('device.set', { dev, name: `Phone ${dev.slice(0, 4)}`, kind: 'phone' }, dev, t0);
  push('device.set', { dev: DEVICES[1], parent: true, treat: true }, DEVICES[0]!, t0);
  push('farm.set', { name: 'Willow Creek Farm', units: 'imperial', regions: ['us-mw'], species: ['goat', 'chicken', 'rabbit'] }, DEVICES[0]!, t0);

  for (let day = 0; n < count; day++) {
    const date = new Date(start + day * DAY_MS).toISOString().slice(0, 10);
    today = day;
    lines.push(...(held.get(day) ?? []));
    held.delete(day);
    lateDevs = new Set(DEVICES.slice(1).filter(() => random() < LATE_DAY));
    for (let k = 0; k < RECORDS_PER_DAY && n < count; ) {
      const dev = pick(DEVICES);
      const at = new Date(start + day * DAY_MS + k * 300_000).toISOString();
      const batch = 1 + Math.floor(random() * 3);
      for (let b = 0; b < batch && n < count; b++, k++) {
        const kind = pickKind();
        const uid = uids.length > 0 && kind !== 'unit.add' ? pick(uids) : `u${n.toString(36)}`;
        switch (kind) {
          case 'unit.add':
            uids.push(uid);
            push(kind, { uid, kind: random() < 0.8 ? 'animal' : 'group', species: pick(['goat', 'chicken', 'rabbit']), sex: pick(['F', 'M']), name: `Animal ${uid}`, birth: date, tag: `T-${n}`, count: 12 }, dev, at);
            break;
          case 'chore.done':
            push(kind, { cid: `c${Math.floor(random() * 20)}`, date, by: pick(['p1', 'p2', 'p3']), slot: pick(['am', 'pm']), note: '' }, dev, at);
            break;
          case 'eggs':
            push(kind, { uid, date, count: Math.floor(random() * 30), broken: 0, slot: 'am', by: 'p2', cid: 'c1' }, dev, at);
            break;
          case 'milk':
            push(kind, { uid, date, lb: Math.round(random() * 100) / 10, unit: 'lb', slot: pick(['am', 'pm']), by: 'p2', cid: `c${Math.floor(random() * 20)}` }, dev, at);
            break;
          case 'money.set':
            push(kind, { mid: `m${n.toString(36)}`, date, kind: 'expense', category: 'feed', amount: Math.round(random() * 9000) / 100, note: 'feed store' }, dev, at);
            break;
          case 'treat': {
            const tid = `t${n.toString(36)}`;
            push(kind, { tid, uids: [uid], date, drug: 'Penicillin', dose: '2 ml', meat_days: 10, milk_hours: 96 }, dev, at);
            push('money.set', { mid: `treat-${tid}`, date, kind: 'expense', category: 'vet', amount: 12.5, src: 'treat' }, dev, at);
            break;
          }
          case 'rec.void': {
            const target = made[made.length - 1 - Math.floor(random() * Math.min(made.length, 50))]!;
            push(kind, { id: target.id }, target.dev, at);
            break;
          }
          case 'unit.edit':
            push(kind, { uid, fields: { location: pick(['Barn', 'Barn › Pen 2', 'Pasture North']) }, moveDate: date }, dev, at);
            break;
          case 'farm.set':
            push(kind, { alertTime: '06:30', feedModes: { log: true } }, DEVICES[0]!, at);
            break;
          case 'sitter.link':
            push(kind, { sid: `sit${n.toString(36).padStart(14, '0')}`, secret: 'c2VjcmV0', name: 'Neighbor', perms: { eggs: true } }, DEVICES[0]!, at);
            break;
          case 'change.req':
            push(kind, { rid: `r${n.toString(36)}`, target: made[made.length - 1]!.id, what: 'remove', kind: 'eggs', label: 'Eggs on a wrong day', by: 'p2' }, dev, at);
            break;
          case 'change.decide':
            push(kind, { rid: `r${(n - 3).toString(36)}`, ok: true }, DEVICES[0]!, at);
            break;
          case 'terms.ok':
            push(kind, { v: 3, by: 'Pat' }, DEVICES[1]!, at);
            break;
          default:
            push(kind, recordsOne.dataFor(kind, { uid, date, n }) ?? moreData(kind, date, n, uid) ?? { uid, date, kg: Math.round(random() * 500) / 10, text: 'Looks healthy and active', note: '' }, dev, at);
        }
      }
    }
  }
  for (const day of [...held.keys()].sort((a, b) => a - b)) lines.push(...held.get(day)!);
  return lines.slice(0, count).join('\n') + '\n';
}

/** The generated farm of `count` records ending a few days before today, as a family's records do. */
export function farmEndingBeforeToday(count: number): string {
  const days = Math.ceil(count / RECORDS_PER_DAY) + 3;
  return generateLog(count, 7, Date.parse(`${new Date().toISOString().slice(0, 10)}T11:00:00.000Z`) - days * DAY_MS);
}
