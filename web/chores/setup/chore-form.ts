// The chore form: make or change a chore, with its steps and phone alerts; remove it with UNDO.
import { isParentMode } from '../../core/authority/parent-mode';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { closeModalRender, modal } from '../../core/kit/modal';
import { refusal } from '../../core/kit/refusal';
import { toast } from '../../core/kit/toast';
import { localToday } from '../../core/dates';
import { choreSet } from '../../core/records/chores/chore-set';
import type { ChoreEvery, ChoreStep, PhotoAsk } from '../../core/state/types/chores';
import { service } from '../../core/shell/service-registry';
import { appendEvents, appState, newId } from '../../core/store/records';
import { chorePiece } from '../pieces';
import { alertEvent, alertsFieldset, wireAlertsFieldset } from './alerts-fieldset';
import { choreFormMarkup, newChoreValues } from './chore-form-markup';
import { choreFromDraft, type ChoreDraft, type TimeChoice } from './chore-save';
import { parentOnlyNotice } from './parent-only';
import { settle } from '../../core/kit/save';

const ALL_DAYS = 7;

function ticked(box: HTMLElement, name: string): string[] {
  return $$<HTMLInputElement>(`input[name="${name}"]`, box).filter((i) => i.checked).map((i) => i.value);
}

function value(box: HTMLElement, selector: string): string {
  return $<HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement>(selector, box)?.value ?? '';
}

function kindOf(box: HTMLElement): ChoreEvery {
  return (ticked(box, 'fEvery')[0] ?? 'daily') as ChoreEvery;
}

function setKind(box: HTMLElement, every: ChoreEvery): void {
  for (const input of $$<HTMLInputElement>('input[name="fEvery"]', box)) input.checked = input.value === every;
}

/** Shows the parts of the form that belong to the kind of schedule. */
function showParts(box: HTMLElement): void {
  const every = kindOf(box);
  for (const el of $$<HTMLElement>('[data-show]', box)) el.classList.toggle('hidden', !(el.dataset.show ?? '').split(' ').includes(every));
  const word = $('.fstartword', box);
  if (word) word.textContent = every === 'one' ? 'Date' : 'Starts';
}

function wireSchedule(box: HTMLElement): void {
  const days = $$<HTMLInputElement>('input[name="fDay"]', box);
  const weeks = $<HTMLSelectElement>('#fWk', box);
  for (const input of $$<HTMLInputElement>('input[name="fEvery"]', box)) {
    input.addEventListener('change', () => {
      // The kinds behave as one choice: unticking the ticked one ticks it again.
      if (!input.checked) {
        input.checked = true;
        return;
      }
      setKind(box, input.value as ChoreEvery);
      if (input.value === 'daily') for (const d of days) d.checked = true;
      if (input.value === 'weekly' && days.every((d) => d.checked)) for (const d of days) d.checked = false;
      showParts(box);
    });
  }
  const dayChanged = (day: HTMLInputElement) => {
    const every = kindOf(box);
    if (every === 'daily' && !day.checked) setKind(box, 'weekly');
    else if (every === 'weekly' && (weeks?.value ?? '1') === '1' && days.filter((d) => d.checked).length === ALL_DAYS) setKind(box, 'daily');
    showParts(box);
  };
  for (const day of days) day.addEventListener('change', () => dayChanged(day));
  const useRange = $<HTMLInputElement>('input[name="fUseRange"]', box);
  useRange?.addEventListener('change', () => {
    for (const s of $$<HTMLInputElement>('input[name="fSeason"]', box)) s.disabled = useRange.checked;
    $('.frange', box)?.classList.toggle('hidden', !useRange.checked);
  });
  for (const input of $$<HTMLInputElement>('input[name="fTime"]', box)) {
    input.addEventListener('change', () => {
      const chosen = ticked(box, 'fTime')[0] ?? 'any';
      $('.fown', box)?.classList.toggle('hidden', chosen !== 'own');
      $('.fslothelp', box)?.classList.toggle('hidden', chosen === 'any' || chosen === 'own');
    });
  }
  showParts(box);
}

function readDraft(box: HTMLElement, steps: { steps: ChoreStep[]; timerOff: boolean }, editing: boolean): ChoreDraft {
  const fid = $('#fFid', box) ? value(box, '#fFid') : undefined;
  const feedPhoto = $('#fFeedPhoto', box) ? (value(box, '#fFeedPhoto') as PhotoAsk) : undefined;
  return {
    title: value(box, '#fTitle'),
    every: kindOf(box),
    n: value(box, '#fN'),
    weekdays: ticked(box, 'fDay').map(Number),
    wk: Number(value(box, '#fWk')) || 1,
    monthDay: value(box, '#fMonthDay'),
    time: (ticked(box, 'fTime')[0] ?? 'any') as TimeChoice,
    ownTime: value(box, '#fOwnTime'),
    assign: ticked(box, 'fWho'),
    photo: value(box, '#fPhoto') as PhotoAsk,
    count: value(box, '#fCount') as ChoreDraft['count'],
    uid: value(box, '#fUid') || null,
    start: value(box, '#fStart'),
    cat: value(box, '#fCat'),
    seasons: ticked(box, 'fSeason'),
    useRange: ticked(box, 'fUseRange').length > 0,
    rangeFrom: value(box, '#fFrom'),
    rangeTo: value(box, '#fTo'),
    loc: value(box, '#fLoc'),
    note: value(box, '#fNote'),
    cheer: ticked(box, 'fCheer').length > 0,
    ...(fid === undefined ? {} : { fid: fid === '-' ? null : fid }),
    ...(feedPhoto === undefined ? {} : { feedPhoto }),
    active: editing ? ticked(box, 'fActive').length > 0 : true,
    steps: steps.steps,
    timerOff: steps.timerOff,
  };
}

async function removeChore(cid: string): Promise<void> {
  const chore = appState.chores.get(cid);
  if (!chore) return;
  const wasActive = chore.active !== false;
  await appendEvents(choreSet({ cid, gone: true, active: false }));
  closeModalRender();
  toast(`Removed "${chore.title}"`, () => appendEvents(choreSet({ cid, gone: false, active: wasActive })));
}

/** "New chore", or "Edit chore - <title>" for a chore of the farm. */
export function choreForm(cid: string | null): void {
  if (!isParentMode()) {
    settle(parentOnlyNotice());
    return;
  }
  const stored = cid ? appState.chores.get(cid) : undefined;
  const editing = !!stored;
  const id = stored?.cid ?? newId();
  const chore = stored ? { ...stored } : newChoreValues(localToday());
  const steps = chorePiece('stepsSection')?.(chore.steps ?? [], !!chore.timerOff);
  const extra = (steps?.html ?? '') + alertsFieldset(id, appState.farm.alertDefaults.timed);
  service('refreshPlaceList')?.();
  const box = modal(editing ? `Edit chore - ${chore.title}` : 'New chore', choreFormMarkup(appState, chore, editing, extra), async (dialog) => {
    const draft = readDraft(dialog, steps?.read(dialog) ?? { steps: chore.steps ?? [], timerOff: !!chore.timerOff }, editing);
    const result = choreFromDraft(draft, localToday());
    if (!result.ok) return refusal(result.text, result.field);
    const alert = alertEvent(dialog, id);
    await appendEvents(choreSet({ cid: id, ...result.chore }), ...(alert ? [alert] : []));
    toast(editing ? 'Chore saved' : 'Chore added');
    return true;
  });
  wireSchedule(box);
  steps?.wire?.(box);
  wireAlertsFieldset(box);
  if (editing) {
    const foot = $('.mfoot', box);
    foot?.insertAdjacentHTML('afterbegin', `<button type="button" class="btn ghost danger" id="fRemove">${esc('🗑 Remove chore')}</button>`);
    $('#fRemove', box)?.addEventListener('click', () => settle(removeChore(id)));
  }
}
