// The Production page and the monthly snapshot on farms with years of records: 6 flocks counted
// morning and evening and 8 goats milked every day. Each size doubles the years, so the growth
// shows whether the cost stays near linear. A draw after a change builds the kept indexes again;
// a draw without one reads them.
import { best as bestOf, steps as stepsOf } from './timing';
import { addDays } from '../web/core/dates';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { productionMarkup } from '../web/business/production/production-markup';
import { settlePageState, type ProductionPageState } from '../web/business/production/production-state';
import { snapshotData } from '../web/business/production/snapshot-data';
import { monthOf, prevMonth } from '../web/shared/calendar/months';

const START = Date.parse('1980-01-01T08:00:00.000Z');
const FLOCKS = 6;
const GOATS = 8;

let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `b-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

function farm(years: number): { state: AppState; today: string } {
  const first = '1980-01-01';
  const days = years * 365;
  const today = addDays(first, days - 1);
  const events: LogEvent[] = [event('farm.set', { name: 'Bench farm' })];
  for (let f = 0; f < FLOCKS; f++) events.push(event('unit.add', { uid: `f${f}`, kind: 'group', species: 'poultry', name: `Flock ${f}`, count: 12 }));
  for (let g = 0; g < GOATS; g++) events.push(event('unit.add', { uid: `g${g}`, species: 'goat', sex: 'F', name: `Goat ${g}` }));
  for (let d = 0; d < days; d++) {
    const date = addDays(first, d);
    for (let f = 0; f < FLOCKS; f++) {
      events.push(event('eggs', { uid: `f${f}`, date, count: 5 + (d % 4), broken: d % 9 === 0 ? 1 : 0, slot: 'am' }));
      events.push(event('eggs', { uid: `f${f}`, date, count: 3 + (d % 3), broken: 0, slot: 'pm' }));
    }
    for (let g = 0; g < GOATS; g++) events.push(event('milk', { uid: `g${g}`, date, lb: 6.5, amount: 6.5, unit: 'lb', slot: '' }));
  }
  return { state: rebuildState(events), today };
}

/** Makes the state grow by one event, as every change does, so the kept indexes are built again. */
function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const ROUNDS = 9;
const steps = (label: string, times: readonly number[]): string => stepsOf(label, times, 'ms', 2);
const view = (today: string, over: Partial<ProductionPageState>): ProductionPageState =>
  settlePageState({ view: 'week', week: '', month: '', flock: '', doe: '-', ...over }, today);

const YEARS = [10, 20, 40];
const rows = YEARS.map((years) => {
  const { state, today } = farm(years);
  const week = view(today, {});
  const month = view(today, { view: 'month' });
  const lastMonth = prevMonth(monthOf(today));
  const changedWeek = bestOf(() => {
    touch(state);
    productionMarkup(state, week, today, true);
  }, ROUNDS);
  const weekView = bestOf(() => productionMarkup(state, week, today, true), ROUNDS, 5);
  const monthView = bestOf(() => productionMarkup(state, month, today, true), ROUNDS, 5);
  const changedSnap = bestOf(() => {
    touch(state);
    snapshotData(state, lastMonth, today);
  }, ROUNDS);
  const snap = bestOf(() => snapshotData(state, lastMonth, today), ROUNDS, 5);
  const tick = bestOf(() => touch(state), ROUNDS);
  return { years, records: state.eggs.length + state.milk.length, changedWeek, weekView, monthView, changedSnap, snap, tick };
});

const lines = [`production (node ${process.version}); ${FLOCKS} flocks counted twice a day, ${GOATS} goats milked daily`];
lines.push(`years: ${YEARS.join(' -> ')}; egg and milk records: ${rows.map((r) => r.records).join(' -> ')}`);
lines.push(steps('week view after a change (indexes built)', rows.map((r) => r.changedWeek)));
lines.push(steps('week view', rows.map((r) => r.weekView)));
lines.push(steps('month view', rows.map((r) => r.monthView)));
lines.push(steps('snapshotData after a change (indexes built)', rows.map((r) => r.changedSnap)));
lines.push(steps('snapshotData', rows.map((r) => r.snap)));
lines.push(steps('the change alone (one event applied)', rows.map((r) => r.tick)));
console.log(lines.join('\n'));
