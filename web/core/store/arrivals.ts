import type { LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import { readKeyQuietly, writeKeyQuietly } from './local-storage';

export const ARRIVALS_KEY = 'wbq-arrivals';
const KEEP = 40;

/** One event that arrived from another device, as the arrivals list keeps it. */
export interface ArrivalNote {
  kind: string;
  dev: string;
  made: string;
  got: string;
  what: string;
}

function describe(state: AppState, ev: LogEvent): string {
  const data = ev.data;
  switch (ev.kind) {
    case 'chore.done': {
      const chore = typeof data.cid === 'string' ? state.chores.get(data.cid) : undefined;
      const title = typeof chore?.title === 'string' && chore.title ? chore.title : 'Chore';
      return data.photo ? `${title} (photo)` : title;
    }
    case 'problem.report':
      return '⚠ Problem';
    case 'eggs':
      return `Eggs ${String(data.count ?? '')}`;
    default:
      return ev.kind;
  }
}

/** The stored arrivals list, newest last; empty when unreadable. */
export function recentArrivals(): ArrivalNote[] {
  try {
    const parsed: unknown = JSON.parse(readKeyQuietly(ARRIVALS_KEY) ?? '[]');
    return Array.isArray(parsed) ? (parsed as ArrivalNote[]) : [];
  } catch {
    return [];
  }
}

/** Adds the events to the arrivals list, keeping the last 40; failures are ignored. */
export function noteArrivals(state: AppState, events: readonly LogEvent[]): void {
  try {
    const got = new Date().toISOString();
    const notes = recentArrivals();
    for (const ev of events) {
      const made = ev.kind === 'chore.done' && typeof ev.data.at === 'string' ? ev.data.at : ev.at;
      notes.push({ kind: ev.kind, dev: ev.dev, made, got, what: describe(state, ev) });
    }
    writeKeyQuietly(ARRIVALS_KEY, JSON.stringify(notes.slice(-KEEP)));
  } catch {
    // the arrivals list is a convenience only
  }
}
