// Replay of a log where every treatment is sent twice (recorded, then
// edited): the edit replaces the treatment found by its id, so the time
// should grow with the number of events and no faster.
import { eventLine, parseLogText, type LogEvent } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';

const START = Date.parse('2024-01-01T08:00:00.000Z');
const MINUTE_MS = 60_000;
const ROUNDS = 5;

/** `count` treatments, each re-sent a day after it was first recorded; events in time order. */
export function resentTreatmentsLog(count: number): string {
  const events: LogEvent[] = [];
  const at = (minutes: number): string => new Date(START + minutes * MINUTE_MS).toISOString();
  for (let i = 0; i < count; i++) {
    const tid = `t${i.toString(36)}`;
    const data = { tid, uids: [`u${i % 300}`], date: at(i * 5).slice(0, 10), product: 'Penicillin', dose: '2 mL', meat_days: 10, milk_hours: 96 };
    events.push({ id: `a${i.toString(36).padStart(5, '0')}`, at: at(i * 5), dev: 'pc', kind: 'treat', data });
    events.push({ id: `b${i.toString(36).padStart(5, '0')}`, at: at(i * 5 + 1440), dev: 'pc', kind: 'treat', data: { ...data, dose: '3 mL', note: 'dose corrected' } });
  }
  events.sort((a, b) => (a.at < b.at ? -1 : a.at > b.at ? 1 : 0));
  return events.map(eventLine).join('\n');
}

export interface ResentFigure {
  treatments: number;
  events: number;
  rebuildMs: number;
  usPerEvent: number;
}

export function measureResentTreatments(counts: readonly number[] = [5_000, 10_000, 20_000, 40_000]): ResentFigure[] {
  return counts.map((count) => {
    const events = parseLogText(resentTreatmentsLog(count)).events;
    let least = Number.POSITIVE_INFINITY;
    for (let r = 0; r < ROUNDS; r++) {
      const t = performance.now();
      const state = rebuildState(events);
      least = Math.min(least, performance.now() - t);
      if (state.treatments.length !== count || state.treatments[0]?.alt?.length !== 1) throw new Error('replay went wrong');
    }
    return { treatments: count, events: events.length, rebuildMs: least, usPerEvent: (least * 1000) / events.length };
  });
}

export function formatResentFigures(where: string, figures: readonly ResentFigure[]): string {
  const rows = figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev ? `  x${(f.rebuildMs / prev.rebuildMs).toFixed(2)} time for x${(f.events / prev.events).toFixed(0)} events` : '';
    return `${String(f.treatments).padStart(6)} treatments re-sent (${f.events} events): rebuild ${f.rebuildMs.toFixed(1)} ms, ${f.usPerEvent.toFixed(2)} µs/event${growth}`;
  });
  return [`re-sent treatments benchmark (${where})`, ...rows].join('\n');
}
