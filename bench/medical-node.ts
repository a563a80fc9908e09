// The parent's medical pop-up check after one change, on farms of 50,000 and 100,000 events of which
// the same few are helpers' medical entries: the check reads an index that the append extends, so
// its cost follows the medical entries, not the size of the record log.
import { best, steps } from './timing';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { helperMedicalEntries } from '../web/health/medical/medical-entries';

const START = Date.parse('2026-10-30T08:00:00.000Z');
const MEDICAL = 40;

let seq = 0;
function event(kind: string, data: Record<string, unknown>, dev = 'pc1'): LogEvent {
  seq += 1;
  return { id: `m-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev, kind, data };
}

function farm(size: number): AppState {
  const events: LogEvent[] = [
    event('device.set', { dev: 'pc1', kind: 'pc', name: 'Office PC' }),
    event('device.set', { dev: 'ph1', name: "Sam's phone", treat: true }),
  ];
  for (let u = 0; u < 50; u++) events.push(event('unit.add', { uid: `u${u}`, kind: 'animal', species: 'goat', sex: 'F', name: `Goat ${u}` }));
  const every = Math.floor(size / MEDICAL);
  for (let i = events.length; i < size; i++) {
    const uid = `u${i % 50}`;
    if (i % every === 0) events.push(event('health', { uid, hid: `h${i}`, date: '2026-11-01', kind: 'concern', text: 'limping' }, 'ph1'));
    else if (i % 3 === 0) events.push(event('weight', { uid, date: '2026-11-01', kg: 40 }));
    else events.push(event('milk', { uid, date: '2026-11-01', lb: 6 }, i % 2 ? 'ph1' : 'pc1'));
  }
  return rebuildState(events);
}

const sizes = [50_000, 100_000];
const checks: number[] = [];
const appends: number[] = [];
for (const size of sizes) {
  const state = farm(size);
  helperMedicalEntries(state);
  let n = 0;
  appends.push(best(() => {
    applyNewEvents(state, [event('weight', { uid: 'u1', date: '2026-11-02', kg: 41 })]);
  }, 15));
  checks.push(best(() => {
    n += 1;
    applyNewEvents(state, [event('health', { uid: 'u1', hid: `new${n}`, date: '2026-11-02', text: 'cut' }, 'ph1')]);
    helperMedicalEntries(state);
  }, 15) - appends[appends.length - 1]!);
  console.log(`  ${size} events: ${helperMedicalEntries(state).length} pending entries`);
}
console.log(`medical pop-up check (node ${process.version})`);
console.log(steps('one append, then the entries to acknowledge (the append itself taken off)', checks, 'ms', 3));
console.log(steps('the append alone', appends, 'ms', 3));
