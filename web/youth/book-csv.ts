// The three tables of a saved record book: the journal, the money and the animals.
import { weightSummary } from '../animals';
import { centsOf, centsText } from '../shared/money/cents';
import { unitName } from '../core/queries/units';
import type { AppState } from '../core/state/app-state';
import { activeWithdrawals } from '../health';
import { activityLabel } from './activity-categories';
import type { RecordBookData } from './book-data';

export interface BookTables {
  journal: string[][];
  money: string[][];
  animals: string[][];
}

const nameOf = (state: AppState, uid: string | null): string => {
  const unit = uid ? state.units.get(uid) : undefined;
  return unit ? unitName(unit) : '';
};

const weightText = (point: { date: string; kg: number } | undefined): string => (point ? `${point.date} ${point.kg.toFixed(2)} kg` : '');

function animalRow(state: AppState, data: RecordBookData, uid: string): string[] {
  const unit = state.units.get(uid)!;
  const growth = weightSummary(state, uid);
  const adg = growth.project?.adg ?? growth.overall;
  const holds = activeWithdrawals(state, uid, data.to).map((h) => `${h.kind} until ${h.until}`).join('; ');
  return [
    unitName(unit), unit.tag, unit.species, unit.breed, unit.sex, unit.birth ?? '', weightText(growth.points[0]),
    weightText(growth.points[growth.points.length - 1]), adg === null ? '' : adg.toFixed(3), unit.status, holds,
  ];
}

export function bookCsv(state: AppState, data: RecordBookData): BookTables {
  const journal = [['date', 'hours', 'category', 'description', 'animal', 'leadership_level', 'service_code', 'group_served']];
  for (const a of data.acts) {
    journal.push([a.date, String(a.hours), activityLabel(a.category), a.text, nameOf(state, a.uid), a.level, a.code, a.group]);
  }
  const money = [['date', 'type', 'category', 'amount', 'project', 'paid_by', 'animal', 'quantity', 'unit', 'note']];
  for (const r of data.money) {
    const paidBy = r.paidBy === 'member' || r.paidBy === 'family' ? r.paidBy : '';
    money.push([
      r.date, r.kind, r.category, centsText(centsOf(r.amount) ?? 0), (r.prj && state.projects.get(r.prj)?.name) || '', paidBy,
      nameOf(state, r.uid), r.qty === null ? '' : String(r.qty), r.per, r.note,
    ]);
  }
  const animals = [['name', 'tag', 'species', 'breed', 'sex', 'born', 'first_weight', 'last_weight', 'adg_per_day', 'status', 'holds']];
  for (const unit of data.units) animals.push(animalRow(state, data, unit.uid));
  return { journal, money, animals };
}
