// A made-up family farm for the manual's pictures: two parents, two kids, goats, rabbits, a laying
// flock, broilers and a horse, a few weeks of chores, eggs, feed and money up to today.

type Data = Record<string, unknown>;

/** The device id of the PC that shows the demo farm. */
export const DEMO_DEVICE = 'pc-demo-farm';
/** A kid's phone of the farm, whose reports and pictures the PC receives. */
export const DEMO_KID_PHONE = 'ph-maya-0001';
export const DEMO_KID = 'p-maya';
/** The other kid, who collects the eggs. */
export const DEMO_KID_TWO = 'p-eli';

/** "YYYY-MM-DD" of `date` shifted by `days`. */
function dayOf(today: string, days: number): string {
  const d = new Date(`${today}T12:00:00Z`);
  d.setUTCDate(d.getUTCDate() + days);
  return d.toISOString().slice(0, 10);
}

/** The demo farm's record lines up to `now`, with `today` its local calendar day. */
export function demoFarmLines(today: string, now: Date, version: string): string[] {
  const lines: string[] = [];
  let n = 0;
  const add = (kind: string, data: Data, at: Date, dev = DEMO_DEVICE): void => {
    n += 1;
    lines.push(JSON.stringify({ id: `demo-${String(n).padStart(5, '0')}`, at: at.toISOString(), dev, kind, data }));
  };
  const start = new Date(now.getTime() - 40 * 86_400_000);
  const onDay = (date: string, hour: number): Date => {
    const at = new Date(`${date}T${String(hour).padStart(2, '0')}:15:00Z`);
    return at > now ? new Date(now.getTime() - 60_000) : at;
  };

  add('device.set', { dev: DEMO_DEVICE, kind: 'pc', name: 'Kitchen PC', pid: null, parent: true, ver: version }, start);
  add('device.set', { dev: DEMO_KID_PHONE, kind: 'phone', name: "Maya's phone", pid: DEMO_KID }, start);
  add('terms.ok', { v: 1, by: 'Dana' }, start);
  add('farm.set', { name: 'Willow Creek Farm', units: 'imperial' }, start);
  for (const [pid, name, role, color] of [
    ['p-dana', 'Dana', 'parent', '#B5522F'], ['p-chris', 'Chris', 'parent', '#4F7A3A'],
    [DEMO_KID, 'Maya', 'youth', '#3F6FB5'], ['p-eli', 'Eli', 'youth', '#C08A1E'],
  ] as const) {
    add('person.set', { pid, name, role, color, active: true, ...(role === 'youth' ? { grade: pid === DEMO_KID ? 7 : 4 } : {}) }, start);
  }
  const animals: Data[] = [
    { uid: 'u-daisy', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', tag: 'WC1', breed: 'Nubian', birth: '2023-03-14', purpose: 'dairy', location: 'Goat barn', owner: DEMO_KID },
    { uid: 'u-clover', kind: 'animal', species: 'goat', sex: 'F', name: 'Clover', tag: 'WC2', breed: 'Nigerian Dwarf', birth: '2024-02-20', purpose: 'dairy', location: 'Goat barn' },
    { uid: 'u-jasper', kind: 'animal', species: 'goat', sex: 'M', name: 'Jasper', tag: 'WC3', breed: 'Nubian', birth: '2022-04-02', purpose: 'breeding', location: 'Buck pen' },
    { uid: 'u-pepper', kind: 'animal', species: 'rabbit', sex: 'F', name: 'Pepper', tag: 'R12', breed: 'New Zealand', birth: '2025-01-10', purpose: 'breeding', location: 'Rabbitry', owner: 'p-eli' },
    { uid: 'u-oscar', kind: 'animal', species: 'rabbit', sex: 'M', name: 'Oscar', tag: 'R7', breed: 'Californian', birth: '2024-09-05', purpose: 'breeding', location: 'Rabbitry' },
    { uid: 'u-star', kind: 'animal', species: 'equine', sex: 'F', name: 'Star', breed: 'Quarter Horse', birth: '2014-05-01', purpose: 'riding', location: 'Stable' },
    { uid: 'u-layers', kind: 'group', species: 'poultry', name: 'Layer flock', count: 14, subtype: 'layer', purpose: 'eggs', birth: '2025-04-01', location: 'Coop', batch: { started: 14, arrived: '2025-04-01' } },
    { uid: 'u-broilers', kind: 'group', species: 'poultry', name: 'Fall broilers', count: 24, subtype: 'broiler', purpose: 'meat', birth: dayOf(today, -30), location: 'Brooder', batch: { started: 25, arrived: dayOf(today, -28), procDue: dayOf(today, 26) } },
  ];
  for (const a of animals) add('unit.add', a, start);
  add('breed', { bid: 'b-daisy', dam: 'u-daisy', sire: 'u-jasper', date: dayOf(today, -60), method: 'natural', note: 'Pen breeding' }, start);
  add('breed', { bid: 'b-pepper', dam: 'u-pepper', sire: 'u-oscar', date: dayOf(today, -12), method: 'natural', note: '' }, start);
  for (const [uid, kg] of [['u-daisy', 58.2], ['u-clover', 31.5], ['u-jasper', 77.1], ['u-pepper', 4.6]] as const) {
    add('weight', { uid, date: dayOf(today, -20), kg: kg - 1.2, note: '' }, start);
    add('weight', { uid, date: dayOf(today, -3), kg, note: '' }, onDay(dayOf(today, -3), 17));
  }
  add('feed.set', { fid: 'f-layer', name: 'Layer pellets', unit: 'lb', bagSize: 50, lowDays: 7, active: true, per: { name: 'scoop', size: 2 } }, start);
  add('feed.set', { fid: 'f-goat', name: 'Goat grain', unit: 'lb', bagSize: 50, lowDays: 10, active: true }, start);
  add('feed.set', { fid: 'f-hay', name: 'Grass hay', unit: 'bale', bagSize: 1, lowDays: 14, active: true }, start);
  add('feed.buy', { fid: 'f-layer', date: dayOf(today, -35), bags: 4, size: 50, price: 18.5, amount: 200 }, start);
  add('feed.buy', { fid: 'f-goat', date: dayOf(today, -35), bags: 3, size: 50, price: 21, amount: 150 }, start);
  add('feed.buy', { fid: 'f-hay', date: dayOf(today, -35), bags: 40, size: 1, price: 9, amount: 40 }, start);
  add('ration.set', { rid: 'ra-layer', active: true, fid: 'f-layer', uids: ['u-layers'], perHead: 0.25, from: dayOf(today, -35) }, start);
  add('ration.set', { rid: 'ra-goat', active: true, fid: 'f-goat', uids: ['u-daisy', 'u-clover', 'u-jasper'], perHead: 1, from: dayOf(today, -35) }, start);
  add('mitem.set', { id: 'mi-eggs', kind: 'income', group: 'farm', title: 'Eggs', unit: 'dozen', cat: 'eggs', price: 5, on: true, own: true }, start);
  add('mitem.set', { id: 'mi-layer', kind: 'expense', group: 'farm', title: 'Layer pellets', unit: 'bag', cat: 'feed', price: 18.5, on: true, own: true }, start);

  const chores: Data[] = [
    { cid: 'c-eggs', title: 'Collect eggs', every: 'daily', assign: ['p-eli'], slot: 'am', count: 'eggs', uid: 'u-layers', start: dayOf(today, -40) },
    { cid: 'c-goats', title: 'Feed and water the goats', every: 'daily', assign: [DEMO_KID], slot: 'am', start: dayOf(today, -40) },
    { cid: 'c-milk', title: 'Milk Daisy', every: 'daily', assign: [DEMO_KID], slot: 'pm', count: 'milk', uid: 'u-daisy', start: dayOf(today, -40) },
    { cid: 'c-rabbits', title: 'Check rabbit water bottles', every: 'daily', assign: ['p-eli'], slot: 'pm', start: dayOf(today, -40) },
    { cid: 'c-coop', title: 'Clean the coop', every: 'weekly', assign: [DEMO_KID, 'p-eli'], slot: 'mid', start: dayOf(today, -40) },
    { cid: 'c-horse', title: 'Hay for Star', every: 'daily', assign: ['p-chris'], slot: 'am', start: dayOf(today, -40) },
    { cid: 'c-fence', title: 'Walk the fence line', every: 'weekly', assign: ['p-dana'], slot: 'mid', start: dayOf(today, -40) },
  ];
  for (const c of chores) add('chore.set', c, start);

  // Five weeks of daily chores, so last month has a full snapshot.
  for (let back = 38; back >= 0; back--) {
    const date = dayOf(today, -back);
    const morning = onDay(date, 8);
    // Today the horse has its hay and the goats are fed; the eggs are still to collect.
    add('chore.done', { cid: 'c-horse', date, by: 'p-chris' }, morning);
    if (back % 5 !== 2) add('chore.done', { cid: 'c-goats', date, by: DEMO_KID }, morning, DEMO_KID_PHONE);
    if (back > 0) {
      add('chore.done', { cid: 'c-eggs', date, by: 'p-eli' }, morning, DEMO_KID_PHONE);
      add('eggs', { uid: 'u-layers', date, count: 9 + ((back * 7) % 5), broken: back % 6 === 0 ? 1 : 0, slot: 'am', by: 'p-eli', cid: 'c-eggs' }, morning, DEMO_KID_PHONE);
    }
    if (back > 0) {
      const evening = onDay(date, 18);
      add('chore.done', { cid: 'c-milk', date, by: DEMO_KID }, evening, DEMO_KID_PHONE);
      add('milk', { uid: 'u-daisy', date, lb: 5.5, amount: 5.5, unit: 'lb', slot: 'pm', by: DEMO_KID, cid: 'c-milk' }, evening, DEMO_KID_PHONE);
      if (back % 4 !== 1) add('chore.done', { cid: 'c-rabbits', date, by: 'p-eli' }, evening, DEMO_KID_PHONE);
    }
  }

  const money: Data[] = [
    { mid: 'mo-1', date: dayOf(today, -30), kind: 'income', category: 'eggs', amount: 30, qty: 6, per: 'dozen', item: 'mi-eggs', note: 'Eggs to the neighbours' },
    { mid: 'mo-2', date: dayOf(today, -21), kind: 'expense', category: 'feed', amount: 74, qty: 4, per: 'bag', item: 'mi-layer', note: 'Feed store' },
    { mid: 'mo-3', date: dayOf(today, -14), kind: 'expense', category: 'vet', amount: 65, note: 'Farm call for Star' },
    { mid: 'mo-4', date: dayOf(today, -9), kind: 'income', category: 'eggs', amount: 45, qty: 9, per: 'dozen', item: 'mi-eggs', note: 'Farmers market' },
    { mid: 'mo-5', date: dayOf(today, -6), kind: 'expense', category: 'feed', amount: 42, uid: 'u-daisy', pid: DEMO_KID, prj: 'prj-maya', note: 'Goat grain for the project', photo: 'ph-demo-receipt' },
    { mid: 'mo-7', date: dayOf(today, -11), kind: 'expense', category: 'supplies', amount: 24.99, uid: 'u-daisy', pid: DEMO_KID, prj: 'prj-maya', note: 'Hoof trimmers' },
    { mid: 'mo-8', date: dayOf(today, -4), kind: 'income', category: 'milk / dairy', amount: 12, uid: 'u-daisy', pid: DEMO_KID, prj: 'prj-maya', note: 'Goat milk to Grandma' },
    { mid: 'mo-6', date: dayOf(today, -2), kind: 'expense', category: 'supplies', amount: 18.75, note: 'Waterer parts' },
  ];
  for (const m of money) add('money.set', m, start);
  add('project.set', { prj: 'prj-maya', pid: DEMO_KID, name: 'Dairy goat', program: '4-H', species: 'goat', uids: ['u-daisy'], start: dayOf(today, -200), end: dayOf(today, 160), active: true }, start);
  add('project.set', { prj: 'prj-eli', pid: 'p-eli', name: 'Rabbits', program: '4-H', species: 'rabbit', uids: ['u-pepper'], start: dayOf(today, -120), end: dayOf(today, 200), active: true }, start);
  add('activity.set', { aid: 'ac-1', pid: DEMO_KID, date: dayOf(today, -5), hours: 2, category: 'project', text: 'Trimmed Daisy\'s hooves with Mom', uid: 'u-daisy' }, start);
  // Pictures Maya sent in for a parent's OK: one OK'd, one sent back, one still waiting.
  add('photo.submit', { id: 'ps-daisy', uid: 'u-daisy', kind: 'official', photo: 'ph-demo-daisy', tag: '', note: 'Daisy in the sun', by: DEMO_KID }, onDay(dayOf(today, -6), 16), DEMO_KID_PHONE);
  add('photo.review', { id: 'ps-daisy', ok: true, by: 'p-dana', as: 'official', reason: '', uid: 'u-daisy' }, onDay(dayOf(today, -6), 19));
  add('photo.submit', { id: 'ps-clover', uid: 'u-clover', kind: 'official', photo: 'ph-demo-clover', tag: '', note: '', by: DEMO_KID }, onDay(dayOf(today, -3), 16), DEMO_KID_PHONE);
  add('photo.review', { id: 'ps-clover', ok: false, by: 'p-dana', as: '', reason: 'Too blurry - try again in daylight', uid: 'u-clover' }, onDay(dayOf(today, -3), 19));
  add('photo.submit', { id: 'ps-clover-tag', uid: 'u-clover', kind: 'tag', photo: 'ph-demo-clover-ear', tag: 'WC2', note: '', by: DEMO_KID }, onDay(dayOf(today, -1), 17), DEMO_KID_PHONE);
  add('problem.report', { id: 'pr-fence', photo: 'ph-demo-fence', date: today, by: 'p-eli', kind: 'fence', urgency: 'today', where: 'North pasture', note: 'Two boards down by the gate' }, onDay(today, 9), DEMO_KID_PHONE);
  return lines;
}
