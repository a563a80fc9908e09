// What the Record book tab works with: the layouts a member is offered, the period and the animals.
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import { bookYear } from '../book-year';
import { RECORD_BOOKS, type RecordBookTemplate } from '../record-books';
import type { RecordsPageState } from '../records-state';

/** Every layout for a member of no programme or "both", else those of "both" or the member's programme. */
export function offeredLayouts(member: Person): RecordBookTemplate[] {
  const program = member.program;
  if (!program || program === 'both') return [...RECORD_BOOKS];
  return RECORD_BOOKS.filter((t) => t.program === 'both' || t.program === program);
}

/** The layout in use: the remembered one when offered, else the first offered (then remembered). */
export function layoutInUse(page: RecordsPageState, member: Person): RecordBookTemplate {
  const offered = offeredLayouts(member);
  const layout = offered.find((t) => t.id === page.tpl) ?? offered[0] ?? RECORD_BOOKS[0]!;
  page.tpl = layout.id;
  return layout;
}

/** An empty period becomes the layout's record year holding today. */
export function fillPeriod(page: RecordsPageState, layout: RecordBookTemplate, today: string): void {
  if (page.from && page.to) return;
  const year = bookYear(layout, today);
  page.from ||= year.from;
  page.to ||= year.to;
}

/** With no animal chosen: the animals named by the member's activity entries, then by the member's money rows. */
export function fillAnimals(state: AppState, page: RecordsPageState): void {
  if (page.uids.length > 0) return;
  const seen = new Set<string>();
  for (const a of state.activities.values()) if (a.pid === page.pid && a.uid && state.units.has(a.uid)) seen.add(a.uid);
  for (const r of state.money.values()) if (r.pid === page.pid && r.uid && state.units.has(r.uid)) seen.add(r.uid);
  page.uids = [...seen];
}

/** A typed address that is http(s):// and something with a dot in it. */
export function isWebAddress(text: string): boolean {
  return /^https?:\/\/\S+\.\S+/i.test(text);
}
