// Setting a place up as a paddock: picking the place, then its size, rest target and notes.
import { modal, tell, toast, settle } from '../../core/kit';
import { refusal } from '../../core/kit/refusal';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { paddockSet } from '../../core/records/pastures/paddocks';
import { appendEvents } from '../../core/store/records';
import { leafName, placeList } from '../../core/queries/place-list';
import { fromSquareMetres, toSquareMetres } from '../pastures/measure';
import { roundTo } from '../numbers';
import { paddockAt } from '../pastures/queries';
import type { GrazingContext } from './grazing-context';
import { DAYS_REFUSAL, typedSize, wholeDays } from './grazing-records';

export function pickPaddockPlace(ctx: GrazingContext, after?: () => void): void {
  const state = ctx.state();
  const places = placeList(state).filter((p) => !paddockAt(state, p)?.on);
  if (places.length === 0) {
    settle(tell('No places to set up', 'Add your pastures and paddocks in Settings › Farm & places › 📍 Locations first (Farm › Pasture › Paddock).'));
    return;
  }
  modal(
    'Set up a paddock',
    `<label>Which place <select id="pdPlace">${places.map((p) => `<option value="${esc(p)}">${esc(p)}</option>`).join('')}</select></label>` +
      `<p class="muted">The places come from 📍 Locations. A new paddock is added there first.</p>`,
    (box) => {
      const place = $<HTMLSelectElement>('#pdPlace', box)?.value ?? '';
      setTimeout(() => paddockForm(ctx, place, after), 0);
      return true;
    },
    'Next',
  );
}

export function paddockForm(ctx: GrazingContext, place: string, after?: () => void): void {
  if (!ctx.parent()) {
    settle(tell('A parent sets up paddocks', 'Paddock details are changed on the PC or a parent phone.'));
    return;
  }
  const p = paddockAt(ctx.state(), place);
  const unit = p?.unit ?? 'ac';
  const size = p?.m2 ? (unit === 'sqft' ? String(Math.round(fromSquareMetres(p.m2, 'sqft'))) : String(roundTo(fromSquareMetres(p.m2, 'ac'), 3))) : '';
  modal(
    `🌱 ${leafName(place)}`,
    `<p class="muted">${esc(place)}</p>` +
      `<label><input type="checkbox" id="pdOn"${!p || p.on ? ' checked' : ''}> This is a pasture / paddock (shows on 🌱 Pastures)</label>` +
      `<div class="row2"><label>Size (about) <input id="pdSize" type="text" inputmode="decimal" placeholder="Optional" value="${esc(size)}"></label>` +
      `<label>In <select id="pdUnit"><option value="ac"${unit === 'ac' ? ' selected' : ''}>Acres</option><option value="sqft"${unit === 'sqft' ? ' selected' : ''}>Square feet</option></select></label></div>` +
      `<label>Your rest target (days) <input id="pdRest" type="text" inputmode="numeric" placeholder="Optional - your own number" value="${p?.rest ?? ''}"></label>` +
      `<p class="muted">Barnlow only counts the days rested and shows when your own target is reached. It doesn't suggest a number.</p>` +
      `<label>Notes (water source, fence, gate…) <textarea id="pdNotes">${esc(p?.notes ?? '')}</textarea></label>`,
    async (box) => {
      const value = typedSize($<HTMLInputElement>('#pdSize', box)?.value ?? '');
      if (value === undefined) {
        return refusal('Type the size as a number, or leave it blank.', '#pdSize');
      }
      const rest = wholeDays($<HTMLInputElement>('#pdRest', box)?.value ?? '');
      if (rest === undefined) {
        return refusal(DAYS_REFUSAL, '#pdRest');
      }
      const chosen = $<HTMLSelectElement>('#pdUnit', box)?.value === 'sqft' ? 'sqft' : 'ac';
      await appendEvents(
        paddockSet({
          loc: place,
          on: $<HTMLInputElement>('#pdOn', box)?.checked ?? true,
          m2: value === null ? null : roundTo(toSquareMetres(value, chosen), 2),
          unit: chosen,
          rest,
          notes: $<HTMLTextAreaElement>('#pdNotes', box)?.value ?? '',
        }),
      );
      toast(`🌱 ${leafName(place)} saved`);
      after?.();
      return true;
    },
  );
}
