// The animal, breeding, health, production and money kinds of the generated
// replay log: their weights in a day's mix and the data of each event.

export type Pick = <T>(items: readonly T[]) => T;

export interface MixContext {
  /** A unit of the log (or the one being added). */
  uid: string;
  date: string;
  /** The event's number in the log. */
  n: number;
}

export interface RecordsOneMix {
  weights: readonly (readonly [string, number])[];
  /** The data of an event of one of these kinds, or null for another kind. */
  dataFor(kind: string, ctx: MixContext): Record<string, unknown> | null;
}

const WEIGHTS: readonly (readonly [string, number])[] = [
  ['group.count', 0.5], ['health.note', 0.5], ['unit.photo', 0.3], ['inspect', 0.3], ['breed.miss', 0.2], ['mite', 0.2],
  ['med.ack', 0.2], ['board.charge', 0.2], ['breed.edit', 0.1], ['horse.set', 0.1], ['hatch', 0.1], ['batch.start', 0.1],
  ['batch.set', 0.1], ['batch.proc', 0.1], ['procday.set', 0.1], ['unit.remove', 0.05], ['breed.check', 0.05],
  ['birth.edit', 0.05], ['treat.dryok', 0.05], ['myprod.set', 0.05], ['horse.paper', 0.05], ['unit.toproc', 0.05],
  ['mitem.set', 0.05], ['snapshot', 0.03], ['breed.custom', 0.02], ['processor.set', 0.02],
];

export function createRecordsOneMix(pick: Pick): RecordsOneMix {
  const bids: string[] = [];
  const births: { birthId: string; date: string }[] = [];
  const health: { uid: string; hid: string }[] = [];
  const id = (prefix: string, n: number): string => `${prefix}${n.toString(36)}`;
  const recent = <T>(list: readonly T[], fallback: T): T => (list.length > 0 ? pick(list.slice(-50)) : fallback);

  const dataFor = (kind: string, { uid, date, n }: MixContext): Record<string, unknown> | null => {
    switch (kind) {
      case 'breed': {
        const bid = id('b', n);
        bids.push(bid);
        return { bid, dam: uid, sire: null, date, method: 'natural', note: '' };
      }
      case 'birth': {
        const birthId = id('bi', n);
        births.push({ birthId, date });
        const kids = [0, 1, 2].map((k) => ({ uid: id(`k${k}-`, n), sex: pick(['F', 'M']), name: '', tag: '' }));
        return { birthId, bid: recent(bids, 'none'), dam: uid, date, alive: 3, dead: 0, kids, species: 'goat', seqKey: 'goat', seqUsed: n % 500 };
      }
      case 'birth.edit': {
        const birth = recent(births, { birthId: 'none', date });
        return { birthId: birth.birthId, date: birth.date, alive: 3, note: 'counted again', extra: { runts: 1 } };
      }
      case 'breed.edit': return { bid: recent(bids, 'none'), note: 'second cover' };
      case 'breed.check': return { bid: recent(bids, 'none'), date, result: 'pregnant' };
      case 'breed.miss': return { bid: recent(bids, 'none'), date };
      case 'health': {
        const hid = id('h', n);
        health.push({ uid, hid });
        return { uid, hid, date, kind: 'check-up', text: 'Bright and eating well', photos: [] };
      }
      case 'health.note': return { ...recent(health, { uid, hid: 'none' }), note: `Checked again ${date}`, by: 'p1' };
      case 'unit.status': return { uid, status: pick(['sold', 'died', 'active', 'culled']), date, reason: 'herd plan', note: '' };
      case 'unit.remove': return { uid, restore: pick([true, false]) };
      case 'group.count': return { uid, delta: -1, date, reason: 'lost one' };
      case 'breed.custom': return { species: 'goat', name: pick(['Kinder', 'Mini Nubian', 'kinder']) };
      case 'unit.photo': return { uid, slot: pick(['head', 'gallery', 'fun', 'id']), photo: id('p', n), keepOld: true, caption: '' };
      case 'treat.dryok': return { tid: id('t', n - 3) };
      case 'myprod.set': return { id: id('mp', n % 40), name: 'Wormer', active: 'fenbendazole', species: ['goat'], rate: { amt: 1, unit: 'mL', per: 10, perUnit: 'kg' }, meat_days: 14 };
      case 'med.ack': return { ids: [id('t', n - 1), id('t', n - 2)] };
      case 'horse.set': return { uid, farrierDays: 42, turnout: 'North paddock', feed: [{ what: 'Hay', am: '2 flakes', pm: '2 flakes' }], card: { vet: 'Dr. Lee' } };
      case 'board.charge': return { uid, id: id('c', n % 200), date, what: 'Board', amount: 450 };
      case 'horse.paper': return { uid, id: id('hp', n % 20), kind: 'coggins', issued: date, expires: null };
      case 'inspect': return { uid, date, d: { queen: true, brood: 4, temper: 2, note: 'calm' } };
      case 'mite': return { uid, date, method: 'alcohol', sampled: pick([300, 0, 250]), mites: pick([3, 9, 0]) };
      case 'hatch': return { uid, date, hatched: pick([0, 9]), unhatched: 3, group: { uid: id('g', n), name: 'Chicks' } };
      case 'snapshot': return { month: date.slice(0, 7), data: { eggs: 400, milk: 120 } };
      case 'batch.start': return { uid, arrived: date, hatchery: 'Valley Hatchery', feedMode: 'own' };
      case 'batch.set': return { uid, tracking: '1Z999', trackUrl: 'https://example.com/t', leftover: 5 };
      case 'batch.proc': return { uid, id: id('bp', n), date, where: 'farm', birds: 4, liveKg: 12, dressedKg: 9 };
      case 'procday.set': return { id: id('pd', n % 30), uid, date, list: 'poultry', ticks: ['knives', 'ice'], adults: 2, youth: 1 };
      case 'processor.set': return { id: id('pr', n % 5), name: 'County Meats', phone: '555-0100', ratings: [{ id: 'r1', score: 8 }] };
      case 'unit.toproc': return { uid, pid: id('pr', n % 5), dropoff: `${date}T07:30` };
      case 'mitem.set': return { id: id('mi', n % 30), kind: 'income', title: 'Eggs (dozen)', unit: 'dozen', price: 5 };
      default: return null;
    }
  };
  return { weights: WEIGHTS, dataFor };
}
