// The Today page's boards of due dates and eggs in the incubator.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { routeHref } from '../../core/shell/location';
import { NOT_UNIT_KINDS } from '../../core/queries/unit-kinds';
import type { AppState } from '../../core/state/app-state';
import { perStateByKey } from '../../core/state/per-state';
import { dueDates, incubating } from './due-dates';

/** Kinds that change neither board: a candling (a dated entry) takes eggs out of a set's count. */
const NOT_BOARD_KINDS = NOT_UNIT_KINDS.filter((kind) => kind !== 'dated');

/** Days ahead within which a due date is marked near. */
export const NEAR_DUE_DAYS = 10;

function board(title: string, rows: readonly string[]): string {
  if (rows.length === 0) return '';
  return `<div class="tsec board"><h3>${esc(title)} <small>${rows.length}</small></h3>${rows.join('')}</div>`;
}

/** The "Bred - Due dates" board: kept per state and date, as only animals and their breedings change it. */
export const dueDatesBoard: (state: AppState, today: string) => string = perStateByKey((state, today) => {
  const rows = dueDates(state, today).map((r) => {
    const left = r.days < 0 ? `${-r.days} days over` : r.days === 0 ? 'TODAY' : `${r.days} days`;
    const mark = r.days < 0 ? ' over' : r.days <= NEAR_DUE_DAYS ? ' near' : '';
    return `<a class="brow${mark}" href="${esc(routeHref('animal', r.uid))}"><b>${esc(r.name)}</b> ` +
      `<span class="muted">${esc(r.species)}</span> <span>Bred ${esc(shortDate(r.bred, today))}</span> ` +
      `<span class="bdue">Due ${esc(shortDate(r.due, today))} · ${esc(left)}</span></a>`;
  });
  return board('Bred - Due dates', rows);
}, { unchangedBy: NOT_BOARD_KINDS });

/** The "Incubating" board: kept per state and date, as only the egg sets change it. */
export const incubatingBoard: (state: AppState, today: string) => string = perStateByKey((state, today) => {
  const rows = incubating(state, today).map((r) =>
    `<a class="brow${r.day >= r.days ? ' near' : ''}" href="${esc(routeHref('animal', r.uid))}"><b>${esc(r.name)}</b> ` +
    `<span class="muted">${esc(`${r.count} ${r.kind} eggs`)}</span> <span>Day ${r.day} of ${r.days}</span> ` +
    `<span class="bdue">${r.lockdown ? esc(`lockdown ${shortDate(r.lockdown, today)} · `) : ''}hatch ${esc(shortDate(r.hatch, today))}</span></a>`);
  return board('Incubating', rows);
}, { unchangedBy: NOT_BOARD_KINDS });
