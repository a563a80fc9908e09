// Moving animals into a paddock: who goes in, the heads by species, the planned days and the
// move-out chore. Their stays elsewhere are closed or split in the same batch.
import { addDays, parseDate, shortDate } from '../../core/dates';
import { dIn, modal, tell, toast, settle } from '../../core/kit';
import { refusal, type Refusal } from '../../core/kit/refusal';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { isActive, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { appendEvents } from '../../core/store/records';
import { speciesIcon } from '../../shared/icons';
import { speciesLabel } from '../../animals';
import { comparePlaces, leafName } from '../../core/queries/place-list';
import { grazeLabel, headCountsBySpecies, paddockList } from '../pastures/queries';
import type { GrazingContext } from './grazing-context';
import { DAYS_REFUSAL, moveInChoreTitle, moveInEvents, wholeDays } from './grazing-records';

export interface MoveInPreset {
  loc?: string;
  uids?: readonly string[];
  date?: string;
}

/** Species -> max(0, round(typed)) of every head-count field of the dialog; 0 for a blank one. */
export function headsFromInputs(box: ParentNode): Record<string, number> {
  const heads: Record<string, number> = {};
  for (const input of $$<HTMLInputElement>('input[data-head]', box)) {
    const n = Math.round(Number(input.value));
    heads[input.dataset.head ?? ''] = Number.isFinite(n) ? Math.max(0, n) : 0;
  }
  return heads;
}

/** Active animals and groups by species, groups first, then by name. */
export function moveInCandidates(state: AppState): Unit[] {
  const rank = (u: Unit): number => (u.kind === 'group' ? 0 : 1);
  return [...state.units.values()]
    .filter((u) => isActive(u) && (u.kind === 'animal' || u.kind === 'group'))
    .sort((a, b) => (a.species < b.species ? -1 : a.species > b.species ? 1 : rank(a) - rank(b) || comparePlaces(unitName(a), unitName(b))));
}

function tickRow(u: Unit, ticked: boolean): string {
  const find = [unitName(u), u.species, u.tag, u.location].join(' ').toLowerCase();
  const small = (u.kind === 'group' ? `${u.count} head` : speciesLabel(u.species)) + (u.location ? ` · 📍 ${u.location}` : '');
  return (
    `<label class="miTick" data-find="${esc(find)}"><input type="checkbox" value="${esc(u.uid)}"${ticked ? ' checked' : ''}> ` +
    `${speciesIcon(u.species)} ${esc(unitName(u))} <small class="muted">${esc(small)}</small></label>`
  );
}

export function moveInForm(ctx: GrazingContext, preset: MoveInPreset = {}, after?: () => void): void {
  const state = ctx.state();
  const paddocks = paddockList(state);
  if (paddocks.length === 0) {
    settle(tell('No paddocks yet', ctx.parent() ? 'Set one up first: 🌱 Pastures › + Set up a paddock.' : 'A parent sets up paddocks on the PC or a parent phone.'));
    return;
  }
  const units = moveInCandidates(state);
  if (units.length === 0) {
    settle(tell('No animals', 'Add your animals or groups first.'));
    return;
  }
  const preTicked = new Set(preset.uids ?? []);
  const options = (chosen: string, blank: boolean): string =>
    (blank ? '<option value="">-</option>' : '') +
    paddocks.map((p) => `<option value="${esc(p.loc)}"${p.loc.toLowerCase() === chosen.toLowerCase() ? ' selected' : ''}>${esc(p.loc)}</option>`).join('');
  const parent = ctx.parent();
  const box = modal(
    '➡ Move in',
    `<label>Paddock <select id="miLoc">${options(preset.loc ?? '', false)}</select></label>` +
      `<div class="miWho"><b>Which animals / groups</b><input id="miFind" type="text" placeholder="🔎 Find (name, tag, kind…)">` +
      `<div class="miList">${units.map((u) => tickRow(u, preTicked.has(u.uid))).join('')}</div></div>` +
      `<label>Date in ${dIn('miDate', preset.date ?? ctx.today())}</label>` +
      `<label>Planned days <input id="miDays" type="text" inputmode="numeric" placeholder="Optional - your own number"></label>` +
      `<label>Then to (optional) <select id="miNext">${options('', true)}</select></label>` +
      `<div id="miHeads"></div>` +
      `<label>Name on the card (optional) <input id="miLabel" type="text" maxlength="120"></label>` +
      `<label>Note <textarea id="miNote" maxlength="1000"></textarea></label>` +
      (parent
        ? `<label><input type="checkbox" id="miChore" checked> Add a chore for the planned move-out day</label><p class="muted" id="miChoreLine"></p>`
        : `<p class="muted">The planned day shows on 🌱 Pastures › Move-out days. (Chores are made on the PC or a parent phone.)</p>`),
    async (b) => save(ctx, b, after),
    'Move in',
  );
  const typed = new Map<string, string>();
  const ticked = (): string[] => $$<HTMLInputElement>('.miTick input:checked', box).map((i) => i.value);
  const drawHeads = (): void => {
    const from = headCountsBySpecies(ctx.state(), ticked());
    for (const species of typed.keys()) if (!Object.hasOwn(from, species)) from[species] = 0;
    const fields = Object.keys(from)
      .sort()
      .map((s) => {
        const value = typed.has(s) ? typed.get(s)! : String(from[s]);
        return `<label>${speciesIcon(s)} ${esc(speciesLabel(s))} <input type="number" min="0" step="1" data-head="${esc(s)}" value="${esc(value)}"></label>`;
      })
      .join('');
    const place = $('#miHeads', box);
    if (!place) return;
    place.innerHTML = fields ? `<p class="muted">Head count (from the animals - change it if it's different)</p><div class="row3">${fields}</div>` : '';
    for (const input of $$<HTMLInputElement>('input[data-head]', place)) {
      input.addEventListener('input', () => typed.set(input.dataset.head ?? '', input.value));
    }
  };
  const drawChoreLine = (): void => {
    const line = $('#miChoreLine', box);
    if (!line) return;
    const days = wholeDays($<HTMLInputElement>('#miDays', box)?.value ?? '');
    const date = parseDate($<HTMLInputElement>('#miDate', box)?.value ?? '');
    if (!days || !date) {
      line.textContent = 'Type planned days to add the chore.';
      return;
    }
    const label = $<HTMLInputElement>('#miLabel', box)?.value.trim() || autoLabel() || '…';
    const loc = $<HTMLSelectElement>('#miLoc', box)?.value ?? '';
    const next = $<HTMLSelectElement>('#miNext', box)?.value ?? '';
    line.textContent = `"${moveInChoreTitle(label, loc, next)}" on ${shortDate(addDays(date, days), ctx.today())}`;
  };
  const autoLabel = (): string => {
    const uids = ticked();
    return uids.length === 0 ? '' : grazeLabel(ctx.state(), { label: '', uids });
  };
  const onTicks = (): void => {
    const label = $<HTMLInputElement>('#miLabel', box);
    if (label) label.placeholder = autoLabel() || 'Filled in from the animals';
    drawHeads();
    drawChoreLine();
  };
  for (const input of $$<HTMLInputElement>('.miTick input', box)) input.addEventListener('change', onTicks);
  $('#miFind', box)?.addEventListener('input', (e) => {
    const q = (e.currentTarget as HTMLInputElement).value.trim().toLowerCase();
    for (const row of $$<HTMLElement>('.miTick', box)) {
      const checked = $<HTMLInputElement>('input', row)?.checked ?? false;
      row.classList.toggle('hidden', !checked && q !== '' && !(row.dataset.find ?? '').includes(q));
    }
  });
  for (const id of ['#miDays', '#miDate', '#miLabel', '#miLoc', '#miNext']) {
    $(id, box)?.addEventListener('input', drawChoreLine);
    $(id, box)?.addEventListener('change', drawChoreLine);
  }
  onTicks();
}

async function save(ctx: GrazingContext, box: HTMLElement, after?: () => void): Promise<boolean | Refusal> {
  const uids = $$<HTMLInputElement>('.miTick input:checked', box).map((i) => i.value);
  if (uids.length === 0) {
    return refusal('Tick the animals or groups that are going in.', '.miTick input');
  }
  const date = parseDate($<HTMLInputElement>('#miDate', box)?.value ?? '');
  if (!date) {
    return refusal('Type a date like 10/25/2026 (Or tap 📅).', '#miDate');
  }
  if (date > ctx.today()) {
    return refusal('That date is in the future - record the move on the day they go in.', '#miDate');
  }
  for (const input of $$<HTMLInputElement>('input[data-head]', box)) {
    const typed = input.value.trim();
    if (typed !== '' && !/^\d+$/.test(typed)) {
      return refusal('Type how many head go in: a whole number, 0 or more.', `input[data-head="${CSS.escape(input.dataset.head ?? '')}"]`);
    }
  }
  const days = wholeDays($<HTMLInputElement>('#miDays', box)?.value ?? '');
  if (days === undefined) {
    return refusal(DAYS_REFUSAL, '#miDays');
  }
  const state = ctx.state();
  const loc = $<HTMLSelectElement>('#miLoc', box)?.value ?? '';
  const label = $<HTMLInputElement>('#miLabel', box)?.value.trim() ?? '';
  const textLabel = label || grazeLabel(state, { label: '', uids });
  const chore = ctx.parent() && days !== null && ($<HTMLInputElement>('#miChore', box)?.checked ?? false);
  const { evs, notes } = moveInEvents(
    state,
    {
      loc, uids, date, days, chore, label,
      next: $<HTMLSelectElement>('#miNext', box)?.value ?? '',
      heads: headsFromInputs(box),
      note: $<HTMLTextAreaElement>('#miNote', box)?.value ?? '',
      by: ctx.person(),
    },
    textLabel,
    ctx.newId,
  );
  await appendEvents(...evs);
  toast([`➡ ${textLabel} into ${leafName(loc)}`, ...notes].join('\n'));
  after?.();
  return true;
}
