// Moving a stay's animals off its paddock: the date out, where they go, and the question asked
// when the stay's move-out chore or task is ticked off.
import { parseDate, shortDate } from '../../core/dates';
import { ask, dIn, modal, tell, toast, settle } from '../../core/kit';
import { refusal } from '../../core/kit/refusal';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { isActive } from '../../core/queries/units';
import { appendEvents } from '../../core/store/records';
import { PLACE_LIST_ID, refreshPlaceList } from '../place-suggestions';
import { leafName, normPath, samePlace } from '../../core/queries/place-list';
import { isKnownPlace } from '../move-edits';
import { grazeLabel, paddockList } from '../pastures/queries';
import type { GrazingContext } from './grazing-context';
import { moveOutRecord } from './grazing-records';
import { moveInForm } from './move-in-form';

export interface MoveOutPreset {
  date?: string;
}

export function moveOutForm(ctx: GrazingContext, gid: string, preset: MoveOutPreset = {}, after?: () => void): void {
  const state = ctx.state();
  const g = state.grazes.get(gid);
  if (!g) return;
  const label = grazeLabel(state, g);
  const leaf = leafName(g.loc);
  if (g.out !== null) {
    settle(tell('Already out', `${label} moved out of ${leaf} on ${shortDate(g.out, ctx.today())}.`));
    return;
  }
  refreshPlaceList(state);
  const others = paddockList(state).filter((p) => !samePlace(p.loc, g.loc));
  const onNext = others.some((p) => g.next && samePlace(p.loc, g.next));
  const choices =
    `<label><input type="radio" name="moWhere" value=""${onNext ? '' : ' checked'}> Just record the date out</label>` +
    others
      .map((p) => `<label><input type="radio" name="moWhere" value="pad" data-loc="${esc(p.loc)}"${onNext && samePlace(p.loc, g.next) ? ' checked' : ''}> ➡ Move on to ${esc(p.loc)}</label>`)
      .join('') +
    `<label><input type="radio" name="moWhere" value="other"> Another place…</label>` +
    `<label id="moPlaceRow" class="hidden">Place <input id="moPlace" type="text" list="${PLACE_LIST_ID}" placeholder="Barn, pen…"></label>`;
  const box = modal(
    `⬅ Move out of ${leaf}`,
    `<p><b>${esc(label)}</b> · in on ${esc(shortDate(g.date, ctx.today()))}${g.days ? ` · planned ${g.days} days` : ''}</p>` +
      `<label>Date out ${dIn('moDate', preset.date ?? ctx.today())}</label><fieldset class="moWhere"><legend>Where to</legend>${choices}</fieldset>`,
    async (b) => {
      const out = parseDate($<HTMLInputElement>('#moDate', b)?.value ?? '');
      if (!out) {
        return refusal('Type a date like 10/25/2026 (Or tap 📅).', '#moDate');
      }
      if (out < g.date) {
        return refusal(`They went in on ${shortDate(g.date, ctx.today())} - the date out can't be before that.`, '#moDate');
      }
      if (out > ctx.today()) {
        return refusal('That date is in the future - record it on the day they move.', '#moDate');
      }
      const choice = $<HTMLInputElement>('input[name="moWhere"]:checked', b);
      const now = ctx.state();
      const place = choice?.value === 'other' ? normPath($<HTMLInputElement>('#moPlace', b)?.value ?? '') : '';
      if (place && !ctx.parent() && !isKnownPlace(now, place)) {
        return refusal(`"${place}" isn't one of the farm's places. New places are added on the PC or a parent phone.`, '#moPlace');
      }
      await appendEvents(...moveOutRecord(now, g, out, place, ctx.person()));
      toast(`⬅ ${label} out of ${leaf}`);
      if (choice?.value === 'pad') {
        const loc = choice.dataset.loc ?? '';
        const uids = g.uids.filter((uid) => {
          const u = ctx.state().units.get(uid);
          return u !== undefined && isActive(u) && (u.kind === 'animal' || u.kind === 'group');
        });
        setTimeout(() => moveInForm(ctx, { loc, uids, date: out }, after), 50);
      } else after?.();
      return true;
    },
    'Move out',
  );
  box.addEventListener('change', () => {
    const row = $('#moPlaceRow', box);
    row?.classList.toggle('hidden', $<HTMLInputElement>('input[name="moWhere"][value="other"]', box)?.checked !== true);
  });
}

function askFor(ctx: GrazingContext, gid: string): void {
  const state = ctx.state();
  const g = state.grazes.get(gid);
  if (!g || g.out !== null) return;
  const next = g.next ? `\n(Then into ${leafName(g.next)}.)` : '';
  setTimeout(async () => {
    const yes = await ask('Record the move?', `${grazeLabel(state, g)} - record them moving out of ${leafName(g.loc)} today?${next}`, '⬅ Record the move out');
    if (yes) setTimeout(() => moveOutForm(ctx, gid, { date: ctx.today() }), 0);
  }, 400);
}

/** After a chore was ticked off: when an open stay has that chore, ask to record the move out. */
export function askMoveOut(ctx: GrazingContext, cid: string): void {
  const g = [...ctx.state().grazes.values()].find((x) => x.out === null && x.cid === cid);
  if (g) askFor(ctx, g.gid);
}

/** After task keys were marked done: the first pasture key names the stay to ask about. */
export function askMoveOutForTasks(ctx: GrazingContext, keys: readonly string[]): void {
  const key = keys.find((k) => k.startsWith('pasture|'));
  if (key) askFor(ctx, key.split('|')[1] ?? '');
}
