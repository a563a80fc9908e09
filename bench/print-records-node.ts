// The Print page's "Full records" of every animal as a PDF: 500, 1,000 and 2,000 animals, each with
// ten years of history (a weight a quarter, a treatment a year, a health check and a note a year,
// a breeding and a birth a year for the does, milk a week for a tenth of them). Each run starts on a
// state that has just grown by one event, as on every draw, so the per-state indexes are built inside
// the timing. Time and file size should about double with each doubling of the herd.
import { best, steps } from './timing';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { printJob } from '../web/business/print/print-docs';
import { defaultPrintOptions } from '../web/business/print/print-options';
import { recordsPdf } from '../web/business/print/records-pdf';

const START = Date.parse('2016-01-01T08:00:00.000Z');
const FIRST = '2016-01-01';
const TODAY = '2025-12-31';
const YEARS = 10;

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `p-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

function farm(animals: number): AppState {
  const events: LogEvent[] = [event('farm.set', { name: 'Hill & Dale', units: 'imperial' })];
  for (let u = 0; u < animals; u++) {
    const doe = u % 2 === 0;
    events.push(event('unit.add', {
      uid: `a${u}`, kind: 'animal', species: u % 3 ? 'goat' : 'sheep', name: `Zoë ${u} “Belle” & <Co>`, tag: `T${u}`,
      sex: doe ? 'F' : 'M', breed: 'Nubian', birth: FIRST, location: `Barn › Pen ${u % 20}`,
      // Parents: the nearest doe (even number) and buck (odd number) before it.
      ...(u > 2 ? { dam: `a${u % 2 ? u - 3 : u - 2}`, sire: `a${u % 2 ? u - 2 : u - 1}` } : {}),
    }));
    for (let y = 0; y < YEARS; y++) {
      const year = addDays(FIRST, y * 365);
      for (let q = 0; q < 4; q++) events.push(event('weight', { uid: `a${u}`, date: addDays(year, q * 91), kg: 20 + y * 3 + q, note: q === 0 ? 'spring check' : '' }));
      events.push(event('treat', { tid: `t${u}-${y}`, uids: [`a${u}`], date: addDays(year, 100), product: 'Wormer “X”', dose: '5 ml', route: 'oral', reason: 'worms', meat_days: 14, milk_hours: 96, vet: 'Dr. Lee' }));
      events.push(event('health', { uid: `a${u}`, hid: `h${u}-${y}`, date: addDays(year, 120), kind: 'check', text: 'hooves trimmed, "good" coat & eyes', photos: [] }));
      events.push(event('note', { uid: `a${u}`, date: addDays(year, 200), text: `Year ${y}: moved to the <north> pasture & back` }));
      if (doe) {
        events.push(event('breed', { bid: `b${u}-${y}`, dam: `a${u}`, sire: `a${u + 1}`, date: addDays(year, 150), method: 'natural', note: '' }));
        events.push(event('birth', { birthId: `bi${u}-${y}`, bid: `b${u}-${y}`, dam: `a${u}`, sire: `a${u + 1}`, date: addDays(year, 300), alive: 2, dead: 0, kids: [], note: '' }));
      }
      if (u % 10 === 0) for (let w = 0; w < 52; w++) events.push(event('milk', { uid: `a${u}`, date: addDays(year, w * 7), lb: 6, amount: 6, unit: 'lb', slot: 'am', by: null, cid: null }));
    }
  }
  return rebuildState(events);
}

const SIZES = (process.env.PRINT_BENCH_SIZES ?? "500,1000,2000").split(",").map(Number);
const options = { ...defaultPrintOptions(TODAY), layout: 'full' as const };
const farmText = { name: 'Hill & Dale', phone: '555-0100', email: '' };
const times: number[] = [];
const sizes: number[] = [];
const pages: number[] = [];
for (const n of SIZES) {
  const state = farm(n);
  let bytes: Uint8Array = new Uint8Array();
  times.push(best(() => {
    applyNewEvents(state, [event('bench.tick', {})]);
    const job = printJob(state, options, TODAY, null);
    bytes = recordsPdf(job.docs, null, job.landscape, farmText, TODAY);
  }, 3));
  sizes.push(bytes.length / 1_048_576);
  pages.push((new TextDecoder('latin1').decode(bytes).match(/\/Type \/Page /g) ?? []).length);
}

console.log(`print records (node ${process.version}); full records of ${SIZES.join(', ')} animals with ${YEARS} years of history, as one PDF`);
console.log(steps('printJob + recordsPdf', times, 'ms', 0));
console.log(steps('file size', sizes, 'MiB', 2));
console.log(steps('pages', pages, 'pages', 0));
