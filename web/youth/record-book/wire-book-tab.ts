// The controls of the Record book tab.
import { $, $$ } from '../../core/kit/dom';
import { badDate, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { ask, modal, tell } from '../../core/kit/modal';
import { saveRecords } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { farmSet } from '../../core/records/farm-settings';
import { navigate } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import { openWebLink } from '../../core/store/files';
import { recordsState, worksheetState } from '../records-state';
import { isWebAddress, layoutInUse } from './book-choice';

export const LINK_NOTE =
  'The Extension office\'s page where this year\'s record book (or its forms) can be downloaded. Everyone on the farm gets an "Open our county\'s page" button here. Leave it empty to take it off.';
export const DATES_MESSAGE = 'Type the dates like 09/01/2026.';

function linkDialog(state: AppState): void {
  const body = `<label>Web address <input type="text" id="rlUrl" placeholder="https://..." value="${esc(state.farm.recordLink ?? '')}"></label>` +
    `<p class="muted">${esc(LINK_NOTE)}</p>`;
  modal("Our county's record book page", body, async (b) => {
    const url = val(b, '#rlUrl');
    if (url && !isWebAddress(url)) {
      toast('Type the whole address, starting with https://');
      return false;
    }
    await saveRecords([farmSet({ recordLink: url })], { toast: url ? 'Saved' : 'Link taken off' });
    return true;
  });
}

/** The typed period, or null after saying how to type it; a field left empty keeps the remembered date. */
async function typedPeriod(root: HTMLElement): Promise<{ from: string; to: string } | null> {
  if (badDate(root, '#ybFrom') || badDate(root, '#ybTo')) {
    await tell('Dates', DATES_MESSAGE);
    return null;
  }
  return { from: val(root, '#ybFrom') || recordsState.from, to: val(root, '#ybTo') || recordsState.to };
}

const tickedAnimals = (root: HTMLElement): string[] => $$<HTMLInputElement>('#ybAnimals input:checked', root).map((i) => i.value);

export function wireRecordBookTab(root: HTMLElement, state: AppState, member: Person, redraw: () => void): void {
  $<HTMLSelectElement>('#ybLayout', root)?.addEventListener('change', (e) => {
    recordsState.tpl = (e.target as HTMLSelectElement).value;
    recordsState.from = '';
    recordsState.to = '';
    redraw();
  });
  $<HTMLSelectElement>('#ybProject', root)?.addEventListener('change', (e) => {
    const prj = (e.target as HTMLSelectElement).value;
    const project = state.projects.get(prj);
    recordsState.prj = project ? prj : '';
    recordsState.uids = project ? [...project.uids] : [];
    if (project?.start) recordsState.from = project.start;
    if (project?.end) recordsState.to = project.end;
    redraw();
  });
  $('#ybOpenLink', root)?.addEventListener('click', () => {
    openWebLink(state.farm.recordLink ?? '').catch(() => undefined);
  });
  $('#ybSetLink', root)?.addEventListener('click', () => linkDialog(state));
  $('#ybMake', root)?.addEventListener('click', async () => {
    const period = await typedPeriod(root);
    if (!period) return;
    Object.assign(recordsState, period, { uids: tickedAnimals(root) });
    const layout = layoutInUse(recordsState, member);
    if (layout.maxAnimals && recordsState.uids.length > layout.maxAnimals &&
      !(await ask('Record book', `${layout.name} allows up to ${layout.maxAnimals} animals. Make it anyway?`, 'Make it'))) return;
    navigate('report');
  });
  $('#ybSheet', root)?.addEventListener('click', async () => {
    const period = await typedPeriod(root);
    if (!period) return;
    Object.assign(worksheetState, {
      pid: member.pid, from: period.from, to: period.to, uids: tickedAnimals(root),
      h4: member.program !== 'FFA', ffa: member.program === 'FFA' || member.program === 'both',
    });
    navigate('worksheet');
  });
}
