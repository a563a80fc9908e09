// The two move dialogs: chosen units to a place, and ticked animals into one place.
import { localToday, parseDate } from '../core/dates';
import { dIn, modal, tell, toast, settle } from '../core/kit';
import { isRefusal, refusal, type Refusal } from '../core/kit/refusal';
import { $, $$ } from '../core/kit/dom';
import { esc } from '../core/kit/escape';
import { isActive, unitName } from '../core/queries/units';
import type { AppState } from '../core/state/app-state';
import type { Unit } from '../core/state/unit-types';
import { appendEvents } from '../core/store/records';
import { speciesLabel } from '../animals';
import { isKnownPlace, moveEvents } from './move-edits';
import { normPath, samePlace } from '../core/queries/place-list';
import { PLACE_LIST_ID, refreshPlaceList } from './place-suggestions';

const byName = new Intl.Collator(undefined, { numeric: true });

/** The typed date, today when blank, or null after telling that it is no date. */
function readDate(box: HTMLElement, selector: string): string | Refusal {
  const typed = $<HTMLInputElement>(selector, box)?.value.trim() ?? '';
  if (typed === '') return localToday();
  const date = parseDate(typed);
  if (!date) return refusal('Type a date like 10/25/2026 (Or tap 📅).', selector);
  if (date > localToday()) return refusal('That date is in the future - record the move on the day they go.', selector);
  return date;
}

export interface MoveContext {
  state: () => AppState;
  mayEdit: () => boolean;
}

export function moveForm(ctx: MoveContext, uids: readonly string[], place = '', after?: () => void): void {
  const state = ctx.state();
  const units = uids.map((uid) => state.units.get(uid)).filter((u): u is Unit => u !== undefined);
  if (units.length === 0) return;
  refreshPlaceList(state);
  const one = units.length === 1 ? units[0]! : null;
  const below = one ? (one.location ? `Now at ${one.location}` : '') : units.map(unitName).join(', ');
  modal(
    one ? `Move ${unitName(one)}` : `Move ${units.length} animals`,
    `<label>To <input id="mvTo" type="text" list="${PLACE_LIST_ID}" value="${esc(place)}" placeholder="Pick or type a location"></label>` +
      `<label>On ${dIn('mvOn', localToday())}</label>` +
      (below ? `<p class="muted">${esc(below)}</p>` : ''),
    async (box) => {
      const target = normPath($<HTMLInputElement>('#mvTo', box)?.value ?? '');
      if (target === '') {
        return refusal('Pick or type the location.', '#mvTo');
      }
      const now = ctx.state();
      if (!ctx.mayEdit() && !isKnownPlace(now, target)) {
        return refusal(`"${target}" isn't one of the farm's places. New places are added on the PC or a parent phone.`, '#mvTo');
      }
      const date = readDate(box, '#mvOn');
      if (isRefusal(date)) return date;
      const evs = moveEvents(now, units, target, date);
      if (evs.length > 0) await appendEvents(...evs);
      toast(units.length === 1 ? `Moved to ${target}` : `${units.length} moved to ${target}`);
      after?.();
      return true;
    },
    'Move',
  );
}

export function moveHereForm(ctx: MoveContext, place: string, after?: () => void): void {
  const state = ctx.state();
  const candidates = [...state.units.values()]
    .filter((u) => isActive(u) && !samePlace(u.location, place))
    .sort((a, b) => (a.species < b.species ? -1 : a.species > b.species ? 1 : byName.compare(unitName(a), unitName(b))));
  if (candidates.length === 0) {
    settle(tell('Nobody to move', 'Every animal is already here.'));
    return;
  }
  const groups = new Map<string, Unit[]>();
  for (const u of candidates) {
    const list = groups.get(u.species);
    if (list) list.push(u);
    else groups.set(u.species, [u]);
  }
  const lists = [...groups]
    .map(
      ([species, units]) =>
        `<div class="mvSp" data-sp="${esc(species)}"><div class="bar"><b>${esc(speciesLabel(species))}</b>` +
        `<button class="mini" type="button" data-all="${esc(species)}">Tick all</button></div>` +
        units
          .map((u) => `<label class="mvTick"><input type="checkbox" value="${esc(u.uid)}"> ${esc(unitName(u))}${u.location ? ` <span class="muted">(${esc(u.location)})</span>` : ''}</label>`)
          .join('') +
        `</div>`,
    )
    .join('');
  const box = modal(
    `Move animals to ${place}`,
    `<label>On ${dIn('mvOn', localToday())}</label>${lists}`,
    async (b) => {
      const ticked = $$<HTMLInputElement>('.mvTick input:checked', b).map((i) => i.value);
      if (ticked.length === 0) {
        return refusal('Tick the animals to move here.', '.mvTick input');
      }
      const date = readDate(b, '#mvOn');
      if (isRefusal(date)) return date;
      const now = ctx.state();
      const units = ticked.map((uid) => now.units.get(uid)).filter((u): u is Unit => u !== undefined);
      const evs = moveEvents(now, units, normPath(place), date);
      if (evs.length > 0) await appendEvents(...evs);
      toast(`${units.length} moved to ${place}`);
      after?.();
      return true;
    },
    'Move here',
  );
  for (const button of $$<HTMLButtonElement>('[data-all]', box)) {
    button.addEventListener('click', () => {
      const boxes = $$<HTMLInputElement>('input[type="checkbox"]', button.closest('.mvSp') ?? box);
      const all = boxes.every((i) => i.checked);
      for (const i of boxes) i.checked = !all;
    });
  }
}
