// The treatment log: every treatment of the printed animals between two dates, newest first.
import { addDays, isDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Treatment } from '../../core/state/types/health';
import type { Unit } from '../../core/state/unit-types';
import { lazyTable, type PrintDoc } from './print-doc';
import { joinFilled, printDate, withdrawalText } from './shown-values';
import { unitName } from '../../core/queries';

const COLS = ['Date', 'Animal(s)', 'Product', 'Dose · route', 'Reason', 'Withdrawal', 'Clear on', 'Vet'];
const WIDTHS = [9, 15, 17, 11, 15, 12, 10, 11];

/** "meat <date>": the day after the meat withdrawal ends; "" without meat days. */
function clearOn(t: Treatment): string {
  const days = typeof t.meat_days === 'number' ? t.meat_days : typeof t.meat_days === 'string' && t.meat_days.trim() !== '' ? Number(t.meat_days) : NaN;
  if (!Number.isFinite(days) || !isDate(t.date)) return '';
  return `meat ${printDate(addDays(t.date, Math.round(days) + 1))}`;
}

export function treatmentLog(state: AppState, units: readonly Unit[], from: string, to: string, title: string): PrintDoc {
  const chosen = new Map(units.map((u) => [u.uid, u]));
  const rows: Array<{ date: string; t: Treatment; named: Unit[] }> = [];
  for (const t of state.treatments) {
    const date = asText(t.date);
    if (date < from || date > to) continue;
    const ids = [...new Set(Array.isArray(t.uids) ? t.uids.map(asText) : [])];
    const named = ids.map((id) => chosen.get(id)).filter((u): u is Unit => u !== undefined);
    if (named.length === 0) continue;
    rows.push({ date, t, named });
  }
  rows.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
  const n = rows.length;
  // The cells of a row are made as it is shown or printed.
  const cells = ({ date, t, named }: (typeof rows)[number]): string[] => [
    printDate(date), named.map((u) => unitName(u)).join(', '), asText(t.product),
    joinFilled([asText(t.dose), asText(t.route)], ' · '), joinFilled([asText(t.reason), asText(t.note)], ' - '),
    withdrawalText(t), clearOn(t), asText(t.vet),
  ];
  return {
    title,
    sub: [`${printDate(from)} to ${printDate(to)} · ${n} ${n === 1 ? 'treatment' : 'treatments'}`],
    sections: [{ id: 'log', title: 'Treatments', table: lazyTable(COLS, WIDTHS, n, (i) => cells(rows[i]!)), empty: 'No treatments in these dates.' }],
  };
}
