// The Money page and the year-end records over ten years of entries at 1x, 2x and 4x: the page drawn
// for all years on its Entries and Animals tabs, and one year's summary with its six files, each
// after a change (nothing worked out before is kept).
import { best, steps } from './timing';
import { moneyPageMarkup } from '../web/business/money-page/money-page';
import type { MoneyFilter } from '../web/business/money-page/page-filter';
import { yearEndFiles } from '../web/business/year-end/year-end-files';
import { yearEndSummary } from '../web/business/year-end/year-end-summary';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { seeded } from './replay-workload';

const START = Date.parse('2016-01-01T08:00:00.000Z');
const TODAY = '2026-06-15';
const CATEGORIES = ['feed', 'vet / medicine', 'fuel', 'supplies / equipment', 'animal purchase'];

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `m-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

/** `entries` money entries over 2017 to 2026, with one animal per 25 entries, feeds, rations and purchases. */
function farm(entries: number): AppState {
  const random = seeded(entries);
  const events: LogEvent[] = [event('terms.ok', { v: 1, by: 'Ann' }), event('person.set', { pid: 'kid', name: 'Ann', role: 'youth' })];
  const animals = Math.floor(entries / 25);
  for (let i = 0; i < animals; i++) {
    events.push(event('unit.add', { uid: `a${i}`, kind: i % 10 === 0 ? 'group' : 'animal', count: 12, species: i % 3 ? 'goat' : 'poultry', name: `A${i}`, acquired: '2018-05-01' }));
  }
  for (let f = 0; f < 5; f++) {
    events.push(event('feed.set', { fid: `f${f}`, name: `Feed ${f}`, unit: 'lb', bagSize: 50 }));
    events.push(event('ration.set', { rid: `r${f}`, fid: `f${f}`, uids: Array.from({ length: animals }, (_, i) => `a${i}`).filter((_, i) => i % 5 === f), perHead: 1, from: '2018-01-01', active: true }));
  }
  for (let i = 0; i < entries; i++) {
    const year = 2017 + (i % 10);
    const date = `${year}-${String(1 + Math.floor(random() * 12)).padStart(2, '0')}-${String(1 + Math.floor(random() * 28)).padStart(2, '0')}`;
    if (i % 20 === 0) {
      events.push(event('feed.buy', { fid: `f${i % 5}`, date, bags: 2, size: 50, price: 20 + Math.round(random() * 1000) / 100 }));
      continue;
    }
    const income = i % 4 === 0;
    events.push(event('money.set', {
      mid: `e${i}`, date, kind: income ? 'income' : 'expense', category: income ? 'eggs' : CATEGORIES[i % CATEGORIES.length], amount: Math.round(random() * 50000) / 100,
      uid: i % 3 === 0 ? `a${i % animals}` : null, note: `Entry ${i}`, ...(income ? { qty: 2, per: 'dozen' } : {}), ...(i % 7 === 0 ? { pid: 'kid' } : {}),
    }));
  }
  return rebuildState(events);
}

const touch = (state: AppState): void => {
  applyNewEvents(state, [event('bench.tick', {})]);
};
const filter = (tab: MoneyFilter['tab']): MoneyFilter => ({ year: 'all', who: 'all', sp: '', tab, cat: '' });

const runs = [10_000, 20_000, 40_000].map((n) => {
  const s = farm(n);
  const draw = (tab: MoneyFilter['tab']) => best(() => {
    touch(s);
    moneyPageMarkup(s, filter(tab), TODAY);
  }, 5);
  return {
    entries: draw('entries'),
    animals: draw('animals'),
    yearEnd: best(() => {
      touch(s);
      yearEndFiles(s, yearEndSummary(s, 2025));
    }, 5),
  };
});
console.log([
  `money (node ${process.version})`,
  'ten years of entries (10,000 -> 20,000 -> 40,000):',
  steps('money page, all years, Entries tab', runs.map((r) => r.entries)),
  steps('money page, all years, Animals tab', runs.map((r) => r.animals)),
  steps('year-end summary and its six files', runs.map((r) => r.yearEnd)),
].join('\n'));
