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

/** A board's count over its first page of rows; "" without rows. */
function pagedBoard(title: string, list: string, rows: readonly string[]): string {
  if (rows.length === 0) return '';
  const page = firstRowsPage(list, rows.length, (i) => rows[i]!);
  return `<div class="tsec board"><h3>${esc(title)} <small>${rows.length}</small></h3>${page}</div>`;
}

/** The boards' paged lists. */
const DUE_DATES_LIST = 'due-dates';
const INCUBATING_LIST = 'incubating';

/** The due-date rows' markup, kept per state and date, as only animals and their breedings change them. */
const dueDateRows: (state: AppState, today: string) => readonly string[] = perStateByKey((state, today) =>
  dueDates(state, today).map((r) => {
    const left = r.days < 0 ? `${-r.days} days over` : r.days === 0 ? 'TODAY' : `${r.days} days`;
    const mark = r.days < 0 ? ' over' : r.days <= NEAR_DUE_DAYS ? ' near' : '';
    return `<a class="brow${mark}" href="${esc(routeHref('animal', r.uid))}"><b>${esc(r.name)}</b> ` +
      `<span class="muted">${esc(r.species)}</span> <span>Bred ${esc(shortDate(r.bred, today))}</span> ` +
      `<span class="bdue">Due ${esc(shortDate(r.due, today))} · ${esc(left)}</span></a>`;
  }), { unchangedBy: NOT_BOARD_KINDS });

/** The incubating rows' markup, kept per state and date, as only the egg sets change them. */
const incubatingRows: (state: AppState, today: string) => readonly string[] = perStateByKey((state, today) =>
  incubating(state, today).map((r) =>
    `<a class="brow${r.day >= r.days ? ' near' : ''}" href="${esc(routeHref('animal', r.uid))}"><b>${esc(r.name)}</b> ` +
    `<span class="muted">${esc(`${r.count} ${r.kind} eggs`)}</span> <span>Day ${r.day} of ${r.days}</span> ` +
    `<span class="bdue">${r.lockdown ? esc(`lockdown ${shortDate(r.lockdown, today)} · `) : ''}hatch ${esc(shortDate(r.hatch, today))}</span></a>`),
  { unchangedBy: NOT_BOARD_KINDS });

/**
 * The "Bred - Due dates" board: its count over its first page of rows, since years of breedings
 * never closed by a birth or a miss can leave hundreds of them open.
 */
export function dueDatesBoard(state: AppState, today: string): string {
  return pagedBoard('Bred - Due dates', DUE_DATES_LIST, dueDateRows(state, today));
}

/** The "Incubating" board, paged the same way: egg sets never marked hatched stay active. */
export function incubatingBoard(state: AppState, today: string): string {
  return pagedBoard('Incubating', INCUBATING_LIST, incubatingRows(state, today));
}

/** Wires both boards' buttons; their rows are links and need nothing more. */
export function wireBoardPages(root: ParentNode, state: AppState, today: string): void {
  for (const [list, rowsOf] of [[DUE_DATES_LIST, dueDateRows], [INCUBATING_LIST, incubatingRows]] as const) {
    wireRowPages(root, {
      list,
      rows: () => {
        const rows = rowsOf(state, today);
        return { total: rows.length, row: (i) => rows[i]! };
      },
      wire: () => {},
    });
  }
}
