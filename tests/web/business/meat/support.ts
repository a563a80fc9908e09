import type { LogEvent } from '../../../../web/core/log/event';
import { pc } from '../money/support';

export { buy, feed, money, pc, ration, stateOf } from '../money/support';

/** A poultry batch of `count` birds arrived on `arrived`. */
export const batchOf = (uid: string, count: number, arrived: string, batch: Record<string, unknown> = {}, more: Record<string, unknown> = {}): LogEvent =>
  pc('unit.add', { uid, kind: 'group', species: 'poultry', name: uid, count, batch: { arrived, feedMode: 'own', feeds: [], ...batch }, ...more });
export const lost = (uid: string, n: number, date: string, reason: string): LogEvent => pc('group.count', { uid, delta: -n, date, reason });
export const proc = (uid: string, id: string, date: string, birds: number, more: Record<string, unknown> = {}): LogEvent =>
  pc('batch.proc', { uid, id, date, birds, where: 'farm', ...more });
export const weigh = (uid: string, date: string, kg: number): LogEvent => pc('weight', { uid, date, kg, note: '' });
export const sale = (mid: string, uid: string, per: string, qty: number, amount: number): LogEvent =>
  pc('money.set', { mid, uid, date: '2026-06-01', kind: 'income', category: 'meat', amount, qty, per, pid: null, src: 'batch' });
