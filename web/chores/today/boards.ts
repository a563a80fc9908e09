// The Today page's boards of due dates and eggs in the incubator.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { firstRowsPage, wireRowPages } from '../../core/kit/paged-rows';
import { routeHref } from '../../core/shell/location';
import { NOT_UNIT_KINDS } from '../../core/queries/unit-kinds';
import type { AppState } from '../../core/state/app-state';
import { perStateByKey } from '../../core/state/per-state';
import { dueDates, incubating } from './due-dates';

/** Kinds that change neither board: a candling (a dated entry) takes eggs out of a set's count. */
const NOT_BOARD_KINDS = NOT_UNIT_KINDS.filter((kind) => kind !== 'dated');

/** Days ahead within which a due date is marked near. */
export const NEAR_DUE_DAYS = 10;

/** A board of `total` rows under its title and count; "" without rows. */
function board(title: string, total: number, rows: string): string {
  if (total === 0) return '';
  return `<div class="tsec board"><h3>${esc(title)} <small>${total}</small></h3>${rows}</div>`;
}

/** The due-dates board's paged list. */
const DUE_DATES_LIST = 'due-dates';

/** The due-date rows' markup, kept per state and date, as only animals and their breedings change them. */
const dueDateRows: (state: AppState, today: string) => readonly string[] = perStateByKey((state, today) =>
  dueDates(state, today).map((r) => {
    const left = r.days < 0 ? `${-r.days} days over` : r.days === 0 ? 'TODAY' : `${r.days} days`;
    const mark = r.days < 0 ? ' over' : r.days <= NEAR_DUE_DAYS ? ' near' : '';
    return `<a class="brow${mark}" href="${esc(routeHref('animal', r.uid))}"><b>${esc(r.name)}</b> ` +
      `<span class="muted">${esc(r.species)}</span> <span>Bred ${esc(shortDate(r.bred, today))}</span> ` +
      `<span class="bdue">Due ${esc(shortDate(r.due, today))} · ${esc(left)}</span></a>`;
  }), { unchangedBy: NOT_BOARD_KINDS });

/**
 * The "Bred - Due dates" board: its count over its first page of rows, since years of breedings
 * never closed by a birth or a miss can leave hundreds of them open.
 */
export function dueDatesBoard(state: AppState, today: string): string {
  const rows = dueDateRows(state, today);
  return board('Bred - Due dates', rows.length, firstRowsPage(DUE_DATES_LIST, rows.length, (i) => rows[i]!));
}

/** Wires the due-dates board's button; its rows are links and need nothing more. */
export function wireDueDatePages(root: ParentNode, state: AppState, today: string): void {
  wireRowPages(root, {
    list: DUE_DATES_LIST,
    rows: () => {
      const rows = dueDateRows(state, today);
      return { total: rows.length, row: (i) => rows[i]! };
    },
    wire: () => {},
  });
}

/** The "Incubating" board: kept per state and date, as only the egg sets change it. */
export const incubatingBoard: (state: AppState, today: string) => string = perStateByKey((state, today) => {
  const rows = incubating(state, today).map((r) =>
    `<a class="brow${r.day >= r.days ? ' near' : ''}" href="${esc(routeHref('animal', r.uid))}"><b>${esc(r.name)}</b> ` +
    `<span class="muted">${esc(`${r.count} ${r.kind} eggs`)}</span> <span>Day ${r.day} of ${r.days}</span> ` +
    `<span class="bdue">${r.lockdown ? esc(`lockdown ${shortDate(r.lockdown, today)} · `) : ''}hatch ${esc(shortDate(r.hatch, today))}</span></a>`);
  return board('Incubating', rows.length, rows.join(''));
}, { unchangedBy: NOT_BOARD_KINDS });
