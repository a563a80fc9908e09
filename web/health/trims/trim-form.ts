// The trim dialog: one animal's trim, the others of its kind done at the same time, and its interval.
import { refuse } from '../../core/kit/refusal';
import { localToday, shortDate } from '../../core/dates';
import { $, $$, dIn, esc, modal, toast, val } from '../../core/kit';
import { unitName } from '../../core/queries';
import { unitEdit } from '../../core/records/animals/unit-records';
import { dated } from '../../core/records/production/dated-entries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { appendEvents, appState } from '../../core/store/records';
import { typedTrimDays } from './trim-days';
import {
  getsTrims, lastTrim, ownTrimDays, trimDaysFor, trimMilestone, trimWord, TRIM_DAYS_MAX, TRIM_DAYS_MIN,
} from './trim-rules';

export interface TrimPrefill {
  date?: string;
  note?: string;
}

/** Every other animal of the species that gets trims, by location (none last), then name. */
export function trimOthers(state: AppState, unit: Unit): Unit[] {
  const others = [...state.units.values()].filter((u) =>
    u.uid !== unit.uid && u.species === unit.species && u.kind !== 'group' && getsTrims(u));
  const loc = (u: Unit): string => String(u.location ?? '').trim();
  return others.sort((a, b) =>
    (loc(a) === '' ? 1 : 0) - (loc(b) === '' ? 1 : 0)
    || loc(a).localeCompare(loc(b))
    || unitName(a).localeCompare(unitName(b), undefined, { numeric: true }));
}

/** The interval a blank box stands for: the farm's for the species, else the pack's usual. */
function farmOrUsual(state: AppState, unit: Unit): number | null {
  const farm = trimDaysFor(state, { ...unit, trimDays: null });
  return farm ?? trimMilestone(unit.species)?.offset ?? null;
}

export function trimFormBody(state: AppState, unit: Unit, prefill: TrimPrefill, today: string): string {
  const others = trimOthers(state, unit);
  const fallback = farmOrUsual(state, unit);
  let html = `<label for="trDate">Date</label>${dIn('trDate', prefill.date ?? today)}` +
    '<label for="trNote">Note</label>' +
    `<input type="text" id="trNote" placeholder="Optional (E.g. back left overgrown, cut short)" value="${esc(prefill.note ?? '')}">`;
  if (others.length) {
    const places = [...new Set(others.map((u) => String(u.location ?? '').trim()).filter(Boolean))];
    html += '<h3>Also done at the same time</h3><div class="bar">' +
      places.map((p) => `<button type="button" class="mini" data-tick-at="${esc(p)}">Tick all at ${esc(p)}</button>`).join('') +
      '<button type="button" class="mini" data-tick-all="1">Tick all</button></div>' +
      others.map((u) => {
        const at = String(u.location ?? '').trim();
        const last = lastTrim(state, u.uid);
        return `<label class="chk"><input type="checkbox" data-uid="${esc(u.uid)}" data-at="${esc(at)}"> ${esc(unitName(u))}` +
          (at ? `<span class="muted"> · ${esc(at)}</span>` : '') +
          (last ? `<span class="muted"> (last ${esc(shortDate(last, today))})</span>` : '') + '</label>';
      }).join('');
  }
  const own = ownTrimDays(unit);
  html += `<p>${esc(unitName(unit))} gets trimmed every ` +
    `<input type="number" id="trDays" min="${TRIM_DAYS_MIN}" max="${TRIM_DAYS_MAX}" step="1" inputmode="numeric" style="width:6em"` +
    ` value="${own ?? ''}" placeholder="${fallback ?? ''}"> days ` +
    `<span class="muted">(blank = the farm's ${fallback ?? ''})</span></p>`;
  return html;
}

/** Wires the tick-all buttons of the dialog. */
export function wireTrimTicks(box: ParentNode): void {
  const boxes = $$<HTMLInputElement>('input[data-uid]', box);
  for (const button of $$<HTMLButtonElement>('[data-tick-at]', box)) {
    button.addEventListener('click', () => {
      for (const b of boxes) if (b.dataset.at === button.dataset.tickAt) b.checked = true;
    });
  }
  $('[data-tick-all]', box)?.addEventListener('click', () => {
    for (const b of boxes) b.checked = true;
  });
}

/** What the dialog holds, or a reason to keep it open. */
export function readTrimForm(box: ParentNode): { date: string; note: string; uids: string[]; days: number | null } | string {
  const date = val(box, '#trDate');
  if (!date) return 'Type the date like 11/07/2026.';
  const daysBox = $<HTMLInputElement>('#trDays', box);
  if (daysBox?.validity.badInput) return 'Type the days as a number from 7 to 730, or leave it blank.';
  const uids = $$<HTMLInputElement>('input[data-uid]', box).filter((b) => b.checked).map((b) => b.dataset.uid ?? '');
  return { date, note: val(box, '#trNote'), uids, days: typedTrimDays(daysBox?.value ?? '') };
}

/** The trim dialog for the unit, optionally filled from a note. */
export function trimForm(unit: Unit, prefill: TrimPrefill = {}): HTMLElement {
  const today = localToday();
  const box = modal(`✂ ${trimWord(unit.species)} - ${unitName(unit)}`, trimFormBody(appState, unit, prefill, today), async (root) => {
    const read = readTrimForm(root);
    if (typeof read === 'string') {
      return refuse(root, read);
    }
    const d = read.note ? { note: read.note } : {};
    const records = [unit.uid, ...read.uids].map((uid) => dated({ uid, date: read.date, type: 'trim', d }));
    if (read.days !== ownTrimDays(unit)) records.push(unitEdit({ uid: unit.uid, fields: { trimDays: read.days } }));
    await appendEvents(...records);
    const next = trimDaysFor(appState, { ...unit, trimDays: read.days }) ?? trimMilestone(unit.species)?.offset ?? 0;
    toast(read.uids.length > 0
      ? `${read.uids.length + 1} trimmed - their reminders restart from ${shortDate(read.date, today)}`
      : `Trimmed - next one ${shortDate(read.date, today)} + ${next} days`);
    return true;
  });
  wireTrimTicks(box);
  return box;
}
