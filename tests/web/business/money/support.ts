import type { LogEvent } from '../../../../web/core/log/event';
import { atMin, ev, stateOf } from '../../core/support/events';

export { stateOf };

const BASE = '2026-01-01T00:00:00.000Z';
let minute = 0;

/** An event of the parent PC, each one minute after the one before. */
export const pc = (kind: string, data: Record<string, unknown>): LogEvent => ev(kind, data, 'pc', atMin(BASE, ++minute));

export const money = (mid: string, data: Record<string, unknown>): LogEvent =>
  pc('money.set', { mid, date: '2026-03-01', kind: 'expense', category: 'feed', amount: 0, ...data });
export const unit = (uid: string, data: Record<string, unknown> = {}): LogEvent =>
  pc('unit.add', { uid, kind: 'animal', species: 'goat', name: uid, ...data });
export const feed = (fid: string, data: Record<string, unknown> = {}): LogEvent =>
  pc('feed.set', { fid, name: `Feed ${fid}`, unit: 'lb', bagSize: 50, ...data });
export const buy = (fid: string, date: string, bags: number, size: number, price: number): LogEvent =>
  pc('feed.buy', { fid, date, bags, size, price });
export const ration = (rid: string, fid: string, uids: string[], perHead: number, from: string, more: Record<string, unknown> = {}): LogEvent =>
  pc('ration.set', { rid, fid, uids, perHead, from, active: true, ...more });
