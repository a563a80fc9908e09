// Hot cases of the pasture-to-picture records: many meter readings, fill-ups
// and repairs on one machine, many pictures deleted on a large farm, many chore take-backs
// against many egg, milk and feed entries. Each runs at 1x, 2x and 4x its
// size, so the growth shows whether it stays near linear.
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import { parseLogText } from '../web/core/log/event';
import { best } from './replay-run';
import { generateLog, seeded } from './replay-workload';

const DAY_MS = 86_400_000;
const START = Date.parse('2024-01-01T08:00:00.000Z');

let seq = 0;
function event(kind: string, data: Record<string, unknown>, ms: number, dev = 'pc1234'): LogEvent {
  seq += 1;
  return { id: `${ms.toString(36)}-${dev}-${seq.toString(36)}`, at: new Date(ms).toISOString(), dev, kind, data };
}

const dateOf = (ms: number): string => new Date(ms).toISOString().slice(0, 10);

/** n meter readings on one machine, dates in random order or in order. */
function meterLog(n: number, shuffled: boolean): LogEvent[] {
  const random = seeded(n);
  const events = [event('equip.set', { eid: 'm', name: 'Tractor', meter: 'hours' }, START)];
  for (let i = 0; i < n; i++) {
    const day = shuffled ? Math.floor(random() * 1000) : Math.floor(i / 10);
    events.push(event('equip.meter', { eid: 'm', value: Math.floor(random() * 5000), date: dateOf(START + day * DAY_MS) }, START + 1000 + i * 1000));
  }
  return events;
}

/** n fill-ups and n / 10 repairs (each edited once) on one machine, dates in random order. */
function fuelAndRepairLog(n: number): LogEvent[] {
  const random = seeded(n);
  const events = [event('equip.set', { eid: 'm', name: 'Truck', meter: 'miles' }, START)];
  const day = (): string => dateOf(START + Math.floor(random() * 1000) * DAY_MS);
  for (let i = 0; i < n; i++) {
    events.push(event('equip.fuel', { eid: 'm', fid: `f${i}`, amount: 12, cost: 40, date: day() }, START + 1000 + i * 1000));
    if (i % 10 === 0) events.push(event('equip.repair', { eid: 'm', rid: `r${i}`, what: 'Belt', cost: 35, date: day() }, START + 1500 + i * 1000));
    if (i % 10 === 5) events.push(event('equip.repair', { eid: 'm', rid: `r${i - 5}`, what: 'Belt and pulley', date: day() }, START + 1500 + i * 1000));
  }
  return events;
}

/** The generated farm log with `deletes` deletions of pictures it refers to, at its end. */
function photoDeleteLog(size: number, deletes: number): { base: LogEvent[]; deletions: LogEvent[] } {
  const base = parseLogText(generateLog(size)).events;
  const photos = [...new Set(base.map((e) => e.data.photo).filter((p): p is string => typeof p === 'string'))];
  const last = Date.parse(base[base.length - 1]!.at);
  const deletions = Array.from({ length: deletes }, (_, i) => event('photo.delete', { photo: photos[(i * 7919) % photos.length] }, last + 1000 + i, 'pc7a1b'));
  return { base: [event('device.set', { dev: 'pc7a1b', kind: 'pc' }, Date.parse(base[0]!.at)), ...base], deletions };
}

/**
 * `entries` egg, milk, feeding and bag entries on chore days, and `undos`
 * take-backs: each on its own day after that day's entries, or all at the end.
 */
function choreUndoLog(entries: number, undos: number, late: boolean): { all: LogEvent[]; withoutUndos: LogEvent[] } {
  const perDay = 25;
  const days = Math.ceil(entries / perDay);
  const kinds = ['eggs', 'milk', 'feed.log', 'feed.bag'];
  const withoutUndos: LogEvent[] = [];
  const undoEvents: LogEvent[] = [];
  let made = 0;
  for (let day = 0; day < days; day++) {
    const date = dateOf(START + day * DAY_MS);
    for (let k = 0; k < perDay && made < entries; k++, made++) {
      const cid = `c${k % 5}`;
      const kind = kinds[made % kinds.length]!;
      withoutUndos.push(event(kind, { cid, date, fid: 'f', uid: 'flock', count: 12, lb: 4, amount: 3, by: 'kid' }, START + day * DAY_MS + k * 60_000, 'kid123'));
    }
    const due = Math.floor(undos * (day + 1) / days) - Math.floor(undos * day / days);
    for (let u = 0; u < due; u++) {
      const at = late ? START + days * DAY_MS + undoEvents.length * 1000 : START + day * DAY_MS + 50 * 60_000 + u * 1000;
      undoEvents.push(event('chore.undo', { cid: `c${u % 5}`, date, by: 'mom', back: true }, at));
    }
  }
  return { all: [...withoutUndos, ...undoEvents], withoutUndos };
}

function growth(rows: { label: string; ms: number }[]): string[] {
  return rows.map((r, i) => `  ${r.label}: ${r.ms.toFixed(1)} ms${i > 0 ? `  (x${(r.ms / rows[i - 1]!.ms).toFixed(2)} for x2)` : ''}`);
}

export function measureHotCases(): string {
  const lines: string[] = [];
  rebuildState(parseLogText(generateLog(50_000)).events); // warm-up
  for (const shuffled of [false, true]) {
    lines.push(`meter readings on one machine, rebuild (${shuffled ? 'dates in random order' : 'dates in order'}):`);
    lines.push(...growth([10_000, 20_000, 40_000, 80_000].map((n) => {
      const log = meterLog(n, shuffled);
      return { label: `${n} readings`, ms: best(() => rebuildState(log)) };
    })));
  }

  lines.push('fill-ups and repairs on one machine, dates in random order, rebuild:');
  lines.push(...growth([10_000, 20_000, 40_000, 80_000].map((n) => {
    const log = fuelAndRepairLog(n);
    return { label: `${n} fill-ups`, ms: best(() => rebuildState(log)) };
  })));

  lines.push('photo.delete on a generated farm log (rebuild with the deletions minus rebuild without; then applied one by one to a built state):');
  lines.push(...[[100_000, 1_000], [200_000, 2_000], [400_000, 4_000]].map(([size, n]) => {
    const { base, deletions } = photoDeleteLog(size!, n!);
    const without = best(() => rebuildState(base));
    const withDeletes = best(() => rebuildState([...base, ...deletions]));
    let applyMs = 0;
    const state = rebuildState(base);
    const t = performance.now();
    for (const d of deletions) applyNewEvents(state, [d]);
    applyMs = performance.now() - t;
    return `  ${n} deletions on ${size} events: rebuild ${without.toFixed(0)} ms -> ${withDeletes.toFixed(0)} ms; one by one ${applyMs.toFixed(1)} ms (${((applyMs * 1000) / n!).toFixed(1)} µs each)`;
  }));

  for (const late of [false, true]) {
    lines.push(`chore.undo against egg, milk and feed entries (${late ? 'all take-backs at the end' : 'each on its day'}; rebuild with minus without):`);
    lines.push(...growth([[50_000, 3_000], [100_000, 6_000], [200_000, 12_000]].map(([entries, undos]) => {
      const { all, withoutUndos } = choreUndoLog(entries!, undos!, late);
      const ms = best(() => rebuildState(all)) - best(() => rebuildState(withoutUndos));
      return { label: `${undos} take-backs, ${entries} entries`, ms };
    })));
  }
  return lines.join('\n');
}
