// Setting, changing or removing a ration: an amount a head a day for some animals and groups.
import { refuse } from '../../core/kit/refusal';
import { localToday } from '../../core/dates';
import { isParentMode } from '../../core/authority/parent-mode';
import { $$ } from '../../core/kit/dom';
import { badDate, dIn, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { ask, closeModalRender, modal, tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { isActive, unitName } from '../../core/queries/units';
import { rationSet } from '../../core/records/feed/rations';
import type { AppState } from '../../core/state/app-state';
import { appendEvents, newId } from '../../core/store/records';
import { speciesLabel } from '../../animals';
import { numText, roundTo } from '../numbers';
import { feedAmount } from './feed-amount';
import { settle } from '../../core/kit/save';

export function rationForm(state: AppState, fid: string, rid?: string): void {
  if (!isParentMode(state)) {
    settle(tell('Parent devices only', 'Rations are set on the PC or a parent phone.'));
    return;
  }
  const feed = state.feeds.get(fid);
  if (!feed) return;
  const ration = rid ? state.rations.get(rid) : undefined;
  const own = feed.per && feed.per.size > 0 ? feed.per : null;
  const candidates = [...state.units.values()].filter(
    (u) => u.kind !== 'eggs' && (isActive(u) || ration?.uids.includes(u.uid)),
  );
  const ticks = candidates
    .map((u) => {
      const head = u.kind === 'group' ? ` · ${u.count} head` : '';
      const on = ration?.uids.includes(u.uid) ? ' checked' : '';
      return `<label class="tick"><input type="checkbox" data-ruid="${esc(u.uid)}"${on}> ${esc(unitName(u))} ` +
        `<span class="muted">${esc(`· ${speciesLabel(u.species)}${head}`)}</span></label>`;
    })
    .join('');
  const inWhat = own ? `${own.name}s (${numText(own.size)} ${feed.unit})` : feed.unit;
  const shown = ration ? (own ? numText(ration.perHead / own.size, 3) : numText(ration.perHead, 3)) : '';
  const body =
    `<label>A head a day<input id="rPer" type="text" inputmode="decimal" placeholder="E.g. 0.25" value="${esc(shown)}"> in ${esc(inWhat)}</label>` +
    `<p>Which animals / Groups eat it (a group counts every head):</p><div class="fticks">${ticks}</div>` +
    `<label>From${dIn('rFrom', ration?.from ?? localToday())}</label>` +
    (ration
      ? `<p class="muted">Changing the amount fixes the estimate back to the From date.</p>` +
        `<button type="button" class="btn ghost danger" id="rRemove">Remove this ration</button>`
      : '');
  const box = modal(ration ? `Edit ration - ${feed.name}` : `Ration - ${feed.name}`, body, async (b) => {
    const typed = feedAmount(val(b, '#rPer'));
    if (!(typed > 0)) {
      return refuse(b, 'How much a head a day?', '#rPer');
    }
    const uids = $$<HTMLInputElement>('[data-ruid]', b).filter((t) => t.checked).map((t) => t.dataset.ruid ?? '');
    if (uids.length === 0) {
      return refuse(b, 'Pick who eats it');
    }
    if (badDate(b, '#rFrom')) {
      return refuse(b, 'Type the date', '#rFrom');
    }
    const perHead = own ? roundTo(typed * own.size, 3) : typed;
    await appendEvents(rationSet({
      rid: ration?.rid ?? newId(), fid, uids, perHead, from: val(b, '#rFrom') || localToday(), active: true,
    }));
    toast(ration ? 'Ration saved' : 'Ration added');
    return true;
  });
  box.querySelector('#rRemove')?.addEventListener('click', async () => {
    if (!ration) return;
    const sure = await ask('Remove ration?', `Remove ${numText(ration.perHead)} ${feed.unit} a head a day? The estimate stops counting it.`, 'Remove');
    if (!sure) return;
    await appendEvents(rationSet({ rid: ration.rid, active: false }));
    closeModalRender();
    toast('Ration removed');
  });
}
