// A generated farm for the care reminders: animals of many kinds with five years of weights,
// trims, done marks, treatments, breedings and horse papers, rebuilt by the real replay.
import { eventLine, parseLogText, type LogEvent } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { addDays } from '../web/core/dates';
import { seeded } from './replay-workload';

export const TODAY = '2026-06-01';
const START = '2021-06-01';
const KINDS: ReadonlyArray<readonly [string, string]> = [
  ['goat', 'animal'], ['goat', 'animal'], ['sheep', 'animal'], ['rabbit', 'animal'], ['cattle', 'animal'],
  ['equine', 'animal'], ['swine', 'animal'], ['dog', 'animal'], ['poultry', 'group'], ['camelid', 'animal'],
];

export function careFarm(animals: number, seed = 11): AppState {
  const random = seeded(seed);
  const events: LogEvent[] = [];
  let n = 0;
  const push = (kind: string, data: Record<string, unknown>, date: string): void => {
    n += 1;
    events.push({ id: `e${String(n).padStart(8, '0')}`, at: `${date}T12:00:00.000Z`, dev: 'pc1', kind, data });
  };
  push('farm.set', { regions: ['us', 'selenium_deficient'], trimDays: { sheep: 75 } }, START);
  for (let i = 0; i < animals; i++) {
    const [species, kind] = KINDS[i % KINDS.length]!;
    const uid = `u${i}`;
    const born = addDays(START, -Math.floor(random() * 1500));
    const sex = random() < 0.6 ? 'F' : 'M';
    push('unit.add', { uid, kind, species, sex, status: 'active', birth: born, name: `A${i}`, location: `Pen ${i % 40}`, count: kind === 'group' ? 20 : 1 }, START);
    for (let day = 0; day < 1826; day += 60 + Math.floor(random() * 10)) {
      push('weight', { uid, date: addDays(START, day), kg: 20 + random() * 30 }, addDays(START, day));
    }
    for (let day = 20; day < 1826; day += 56 + Math.floor(random() * 30)) {
      const date = addDays(START, day);
      if (random() < 0.5) push('dated', { uid, date, type: 'trim', d: {} }, date);
      else push('task.done', { key: `x_hoof|${uid}|${date}`, date }, date);
    }
    for (let k = 0; k < 5; k++) {
      const date = addDays(START, Math.floor(random() * 1826));
      push('treat', { tid: `t${i}-${k}`, uids: [uid], date, product: k % 2 ? 'Ivomec' : 'LA-200', active: '', reason: 'herd' }, date);
    }
    if (sex === 'F' && kind === 'animal') {
      const date = addDays(TODAY, -Math.floor(random() * 200));
      push('breed', { bid: `b${i}`, dam: uid, date }, date);
    }
    if (species === 'equine') {
      for (let k = 0; k < 3; k++) push('horse.paper', { uid, id: `p${i}-${k}`, kind: 'coggins', issued: addDays(START, 365 * k), expires: addDays(START, 365 * (k + 1)) }, START);
    }
  }
  // Through the record file's text, so the records' strings are the ones a loaded farm has.
  return rebuildState(parseLogText(events.map(eventLine).join('\n')).events);
}
