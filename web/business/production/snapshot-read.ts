// A stored snapshot read back for showing: whatever another device wrote, every figure is a
// number, every text a text and every list a list.
import { isRecord } from '../../core/state/event-data';
import type { MilkSourceRow } from './by-day';
import type { SnapshotData, SnapshotFeed, SnapshotFlock } from './snapshot-data';

const num = (v: unknown): number => (typeof v === 'number' && Number.isFinite(v) ? v : 0);
const numOrNull = (v: unknown): number | null => (typeof v === 'number' && Number.isFinite(v) ? v : null);
const str = (v: unknown): string => (typeof v === 'string' ? v : '');
const rec = (v: unknown): Record<string, unknown> => (isRecord(v) ? v : {});
const list = (v: unknown): Record<string, unknown>[] => (Array.isArray(v) ? v.filter(isRecord) : []);

export function readSnapshot(month: string, stored: unknown): SnapshotData {
  const s = rec(stored);
  const e = rec(s.eggs);
  const m = isRecord(s.milk) ? s.milk : null;
  const a = rec(s.animals);
  const money = rec(s.money);
  const flocks: SnapshotFlock[] = list(e.flocks).map((f) => ({
    uid: str(f.uid), name: str(f.name), eggs: num(f.eggs), birds: num(f.birds), layRate: numOrNull(f.layRate),
  }));
  const feeds: SnapshotFeed[] = list(s.feeds).map((f) => ({
    name: str(f.name), unit: str(f.unit), onHand: num(f.onHand), perDay: num(f.perDay), daysLeft: numOrNull(f.daysLeft),
    runOut: str(f.runOut) || null, low: f.low === true, bought: num(f.bought),
  }));
  const animals: MilkSourceRow[] = m ? list(m.animals).map((r) => ({ uid: str(r.uid), name: str(r.name), lb: num(r.lb), days: num(r.days) })) : [];
  return {
    month, from: str(s.from), to: str(s.to), made: str(s.made),
    eggs: {
      total: num(e.total), am: num(e.am), pm: num(e.pm), other: num(e.other), broken: num(e.broken), days: num(e.days),
      perDay: num(e.perDay), dozens: num(e.dozens), prevTotal: num(e.prevTotal), flocks,
    },
    ...(m ? {
      milk: {
        lb: num(m.lb), am: num(m.am), pm: num(m.pm), other: num(m.other), days: num(m.days), perDay: num(m.perDay),
        prevLb: num(m.prevLb), unit: str(m.unit) || 'lb', animals,
      },
    } : {}),
    feeds,
    money: { income: num(money.income), expense: num(money.expense), net: num(money.net) },
    animals: { born: num(a.born), sold: num(a.sold), died: num(a.died), butchered: num(a.butchered), active: num(a.active) },
    chores: { done: num(rec(s.chores).done) },
  };
}
