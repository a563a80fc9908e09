// Correcting a move: its dates, planned days, heads, name and note, or removing it.
import { parseDate, shortDate } from '../../core/dates';
import { ask, closeModalRender, dIn, modal, toast } from '../../core/kit';
import { refusal } from '../../core/kit/refusal';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { appendEvents } from '../../core/store/records';
import { speciesIcon } from '../../shared/icons';
import { speciesLabel } from '../../animals';
import { leafName } from '../../core/queries/place-list';
import { grazeLabel, headCountsBySpecies } from '../pastures/queries';
import { mayFix, type GrazingContext } from './grazing-context';
import { DAYS_REFUSAL, editGrazeEvents, removeGrazeEvents, wholeDays } from './grazing-records';
import { headsFromInputs } from './move-in-form';

export function editGrazeForm(ctx: GrazingContext, gid: string, after?: () => void): void {
  const state = ctx.state();
  const g = state.grazes.get(gid);
  if (!g || !mayFix(ctx, g)) return;
  const auto = grazeLabel(state, { label: '', uids: g.uids });
  const species = [...new Set([...Object.keys(headCountsBySpecies(state, g.uids)), ...Object.keys(g.heads)])].sort();
  const heads = species
    .map((s) => `<label>${speciesIcon(s)} ${esc(speciesLabel(s))} <input type="number" min="0" step="1" data-head="${esc(s)}" value="${Object.hasOwn(g.heads, s) ? g.heads[s] : 0}"></label>`)
    .join('');
  const box = modal(
    `✏️ ${grazeLabel(state, g)} · ${leafName(g.loc)}`,
    `<label>Date in ${dIn('egIn', g.date)}</label><label>Date out ${dIn('egOut', g.out)}</label>` +
      `<label>Planned days <input id="egDays" type="text" inputmode="numeric" placeholder="Optional - your own number" value="${g.days ?? ''}"></label>` +
      (heads ? `<div class="row3">${heads}</div>` : '') +
      `<label>Name on the card <input id="egLabel" type="text" maxlength="120" placeholder="${esc(auto)}" value="${esc(g.label)}"></label>` +
      `<label>Note <textarea id="egNote" maxlength="1000">${esc(g.note)}</textarea></label>` +
      `<button class="btn ghost danger" type="button" id="egRemove">🗑 Remove this move (entered by mistake)</button>`,
    async (b) => {
      const inText = $<HTMLInputElement>('#egIn', b)?.value.trim() ?? '';
      const outText = $<HTMLInputElement>('#egOut', b)?.value.trim() ?? '';
      const dateIn = inText === '' ? g.date : parseDate(inText);
      const out = outText === '' ? null : parseDate(outText);
      if (!dateIn || out === '') {
        return refusal('Type a date like 10/25/2026 (Or tap 📅).', !dateIn ? "#egIn" : "#egOut");
      }
      if (out !== null && out < dateIn) {
        return refusal("The date out can't be before the date in.", '#egOut');
      }
      const days = wholeDays($<HTMLInputElement>('#egDays', b)?.value ?? '');
      if (days === undefined) {
        return refusal(DAYS_REFUSAL, '#egDays');
      }
      const now = ctx.state();
      const fix = {
        date: dateIn,
        out,
        days,
        heads: headsFromInputs(b),
        label: $<HTMLInputElement>('#egLabel', b)?.value.trim() ?? '',
        note: $<HTMLTextAreaElement>('#egNote', b)?.value ?? '',
      };
      await appendEvents(...editGrazeEvents(now, now.grazes.get(gid) ?? g, fix, ctx.parent()));
      toast('Move saved');
      after?.();
      return true;
    },
  );
  $('#egRemove', box)?.addEventListener('click', async () => {
    const text = `Remove ${grazeLabel(state, g)} going into ${leafName(g.loc)} on ${shortDate(g.date, ctx.today())}? It comes off the paddock's days and report. (The animals' Location isn't changed.)`;
    if (!(await ask('Remove this move?', text, 'Remove'))) return;
    const now = ctx.state();
    await appendEvents(...removeGrazeEvents(now, now.grazes.get(gid) ?? g, ctx.parent()));
    toast('Move removed');
    closeModalRender();
    after?.();
  });
}
