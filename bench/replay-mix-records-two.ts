// The pasture, feed, equipment, problem, chore, people and picture kinds of
// the generated record log: their share of a day's events and their data.

/** Relative weights, on the scale of the core mix (100 events a day). */
export const RECORDS_TWO_MIX: readonly (readonly [string, number])[] = [
  ['chore.step', 6], ['chore.timer', 2], ['chore.cheer', 0.5], ['chore.undo', 1], ['chore.note', 1], ['chore.skip', 0.2],
  ['chore.doneby', 0.1], ['chore.set', 0.1], ['chorelib.add', 0.02], ['chorelib.remove', 0.01],
  ['feed.bag', 1], ['feed.count', 0.3], ['feed.set', 0.02], ['ration.set', 0.05],
  ['equip.meter', 1], ['equip.fuel', 0.5], ['equip.repair', 0.2], ['equip.done', 0.3], ['equip.stock', 0.2],
  ['equip.set', 0.05], ['equip.job', 0.05], ['equip.part', 0.05],
  ['graze.set', 0.5], ['graze.split', 0.1], ['grass.check', 0.5], ['paddock.set', 0.05], ['paddock.rename', 0.01],
  ['problem.report', 0.3], ['problem.ack', 0.2], ['problem.fix', 0.2], ['problem.note', 0.2], ['problem.reopen', 0.02],
  ['call.out', 0.3], ['call.note', 0.3],
  ['person.set', 0.02], ['project.set', 0.05], ['activity.set', 0.3], ['notes.set', 0.1], ['task.undo', 0.2],
  ['task.snooze', 0.3], ['alert.set', 0.05],
  ['photo.submit', 0.2], ['photo.review', 0.2], ['photo.delete', 0.1], ['photo.keep', 0.1], ['photo.cleanup', 0.02],
  ['pic.remove', 0.1],
];

export type DataMaker = (kind: string, date: string, n: number, uid: string) => Record<string, unknown> | null;

/** Makes the data of these kinds, aimed at records made earlier in the same log; null for other kinds. */
export function recordsTwoData(random: () => number): DataMaker {
  const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)]!;
  const recent: string[] = [];
  const photo = (n: number): string => {
    const id = `p${n.toString(36)}`;
    recent.push(id);
    if (recent.length > 200) recent.shift();
    return id;
  };
  const oldPhoto = (): string => (recent.length > 0 ? pick(recent) : 'p0');
  const cid = (): string => `c${Math.floor(random() * 20)}`;
  const eid = (): string => `e${Math.floor(random() * 8)}`;
  const places = ['North', 'North › Upper', 'South', 'Creek', 'Barn › Lot'];
  let problems = 0;
  let grazes = 0;

  return (kind, date, n, uid) => {
    switch (kind) {
      case 'chore.step': return { cid: cid(), date, sid: `s${Math.floor(random() * 4)}`, by: 'p2', photo: random() < 0.1 ? photo(n) : undefined };
      case 'chore.timer': return { cid: cid(), date, sid: 's1', end: Date.parse(`${date}T12:00:00.000Z`) + 600_000, msg: 'Check water', by: 'p2' };
      case 'chore.cheer': return { cid: cid(), date, to: 'p2', by: 'p1', msg: 'Great job' };
      case 'chore.undo': return { cid: 'c1', date, back: random() < 0.3, by: 'p1', reason: 'Missed the back pen' };
      case 'chore.note': return { cid: cid(), date, note: 'Water was low', by: 'p2' };
      case 'chore.skip': return { cid: cid(), date, by: 'p1' };
      case 'chore.doneby': return { date, time: '08:00', slots: { am: '07:30', pm: '19:00' }, pids: ['p2'] };
      case 'chore.set': return { cid: cid(), title: 'Feed the goats', every: 'daily', slot: pick(['am', 'pm']), assign: ['p2'], steps: [{ id: 's1', text: 'Hay', timer: { mins: 10 } }, { id: 's2', text: 'Water' }] };
      case 'chorelib.add': return { id: `l${n.toString(36)}`, cat: 'animals', freq: 'daily', title: 'Check fences' };
      case 'chorelib.remove': return { id: 'l0' };
      case 'feed.log': return { fid: `f${Math.floor(random() * 3)}`, date, amount: 4, cid: 'c1', by: 'p2' };
      case 'feed.bag': return { fid: `f${Math.floor(random() * 3)}`, date, cid: 'c1', by: 'p2' };
      case 'feed.count': return { fid: 'f0', date, amount: 120 };
      case 'feed.buy': return { fid: 'f0', date, bags: 4, size: 50, price: 72 };
      case 'feed.set': return { fid: `f${Math.floor(random() * 3)}`, name: 'Goat ration', unit: 'lb', bagSize: 50, per: { name: 'Scoop', size: 3 } };
      case 'ration.set': return { rid: `r${Math.floor(random() * 4)}`, fid: 'f0', uids: [uid], perHead: 2, active: random() < 0.8 };
      case 'equip.meter': return { eid: eid(), value: n / 10, date, by: 'p1' };
      case 'equip.fuel': return { eid: eid(), fid: `fu${n.toString(36)}`, amount: 12, date, cost: 40, meter: n / 10 };
      case 'equip.repair': return { eid: eid(), rid: `rp${Math.floor(random() * 50)}`, date, what: 'New belt', cost: 35, photo: photo(n) };
      case 'equip.done': return { eid: eid(), jid: 'j1', date, meter: n / 10, uses: [{ pid: 'pt1', n: 1 }] };
      case 'equip.stock': return { eid: eid(), pid: 'pt1', delta: 4 };
      case 'equip.set': return { eid: eid(), name: 'Tractor', kind: 'tractor', meter: 'hours', date };
      case 'equip.job': return { eid: eid(), jid: 'j1', title: 'Oil change', days: 180, every: 100 };
      case 'equip.part': return { eid: eid(), pid: 'pt1', name: 'Oil filter', qty: 3, min: 1, jid: 'j1' };
      case 'graze.set': return { gid: `g${(grazes++).toString(36)}`, loc: pick(places), date, heads: { goat: 12, sheep: 4 }, uids: [uid], days: 7 };
      case 'graze.split': return { gid: `g${Math.max(0, grazes - 1).toString(36)}`, nid: `gs${n.toString(36)}`, out: date, heads: { goat: 4 } };
      case 'grass.check': return { id: `gc${n.toString(36)}`, loc: pick(places), date, cm: 12, cond: 'good', photo: photo(n) };
      case 'paddock.set': return { loc: pick(places), m2: 20_000, rest: 30 };
      case 'paddock.rename': return { from: 'Barn', to: 'Old barn' };
      case 'problem.report': return { id: `pr${(problems++).toString(36)}`, photo: photo(n), date, kind: pick(['hurt', 'fence', 'water']), urgency: 'today', uid, note: 'Limping' };
      case 'problem.ack': return { id: `pr${Math.floor(random() * Math.max(1, problems)).toString(36)}`, by: 'p1' };
      case 'problem.fix': return { id: `pr${Math.floor(random() * Math.max(1, problems)).toString(36)}`, by: 'p1', note: 'Fixed', photo: photo(n) };
      case 'problem.note': return { id: `pr${Math.floor(random() * Math.max(1, problems)).toString(36)}`, note: `Update ${n}`, by: 'p2' };
      case 'problem.reopen': return { id: `pr${Math.floor(random() * Math.max(1, problems)).toString(36)}` };
      case 'call.out': return { id: `call${n.toString(36)}`, uid, role: 'vet', name: 'Dr. Hale', number: '555-0100' };
      case 'call.note': return { id: `call${(n - 1).toString(36)}`, made: true, text: 'Coming Tuesday', appt: date };
      case 'person.set': return { pid: pick(['p1', 'p2', 'p3']), name: 'Sam', role: pick(['youth', 'parent']) };
      case 'project.set': return { prj: `prj${Math.floor(random() * 5)}`, pid: 'p2', name: 'Market goats', program: '4-H', uids: [uid] };
      case 'activity.set': return { aid: `a${n.toString(36)}`, pid: 'p2', date, hours: 1.5, text: 'Fair practice' };
      case 'notes.set': return { pid: 'p2', year: Number(date.slice(0, 4)), story: 'A good year', extra: { s1: 'text' } };
      case 'task.done': return { key: `care-${uid}-${Math.floor(random() * 4)}`, date, due: date };
      case 'task.undo': return { key: `care-${uid}-0` };
      case 'task.snooze': return { key: `care-${uid}-1`, until: date };
      case 'alert.set': return { key: cid(), offsets: ['1d', '1h'] };
      case 'pic.add': return { id: `pic${n.toString(36)}`, photo: photo(n), date, uids: [uid], tags: ['#Spring'] };
      case 'pic.remove': return { id: `pic${(n - 50).toString(36)}` };
      case 'photo.submit': return { id: `sub${n.toString(36)}`, photo: photo(n), uid, kind: 'tag', tag: '42' };
      case 'photo.review': return { id: `sub${(n - 5).toString(36)}`, ok: true, as: 'tag' };
      case 'photo.delete': return { photo: oldPhoto() };
      case 'photo.keep': return { photo: oldPhoto() };
      case 'photo.cleanup': return { remove: [{ uid, id: oldPhoto() }], thin: [oldPhoto()] };
      default: return null;
    }
  };
}
