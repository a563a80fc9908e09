// Small horse farms for the tests, written as the pages write them and rebuilt by the replay.
import type { LogEvent } from '../../../../web/core/log/event';
import type { AppState } from '../../../../web/core/state/app-state';
import { ev, stateOf } from '../../core/support/events';

let minute = 0;
/** Each record a minute after the last, from a noon in June 2026 (its date is the same in every zone tested). */
const at = (): string => new Date(Date.parse('2026-06-01T12:00:00.000Z') + ++minute * 60_000).toISOString();

export const horse = (uid: string, fields: Record<string, unknown> = {}): LogEvent =>
  ev('unit.add', { uid, kind: 'animal', species: 'equine', status: 'active', name: uid, ...fields }, 'pc', at());

export const rec = (kind: string, data: Record<string, unknown>): LogEvent => ev(kind, data, 'pc', at());

export const boarding = (uid: string, board: Record<string, unknown>): LogEvent => rec('horse.set', { uid, board: { on: true, ...board } });
export const charge = (uid: string, id: string, date: string, amount: number): LogEvent =>
  rec('board.charge', { uid, id, date, what: `charge ${id}`, amount });
export const payment = (uid: string, mid: string, date: string, amount: number, note = 'Boarding'): LogEvent =>
  rec('money.set', { mid, pid: null, date, kind: 'income', category: 'boarding', amount, uid, note, src: 'board' });

export const farm = (...events: LogEvent[]): AppState => stateOf(...events);
