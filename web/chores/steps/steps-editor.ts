// The steps part of the chore form: rows of steps with a person, a photo box and a timer.
import { AMOUNT, typedNumber, withRange } from '../../shared/typed-number';
import { $, $$, elementFrom } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { askText, tell } from '../../core/kit/modal';
import type { AppState } from '../../core/state/app-state';
import type { ChoreStep } from '../../core/state/types/chores';
import { newId } from '../../core/store/records';
import { activePeople } from '../checkoff/form-sources';
import { MAX_TIMER_MINUTES, MIN_TIMER_MINUTES, minutesText, TIMER_CHOICES } from '../timers/time-texts';
import { pastePlan, stepOfRow } from './paste-lines';
import { MAX_CHORE_STEPS } from './steps';
import { settle } from '../../core/kit/save';

const OTHER = 'other';
const TIMER_MINUTES = withRange(AMOUNT, { min: MIN_TIMER_MINUTES, max: MAX_TIMER_MINUTES });

function timerOptions(mins: number, extra: readonly number[]): string {
  const choices = [...new Set([...TIMER_CHOICES, ...extra, ...(mins > 0 ? [mins] : [])])].sort((a, b) => a - b);
  return choices.map((m) => `<option value="${m}"${m === mins ? ' selected' : ''}>${esc(m === 0 ? '⏱ No timer' : `⏱ ${minutesText(m)}`)}</option>`).join('') +
    `<option value="${OTHER}">⏱ Other…</option>`;
}

function stepRowHtml(state: AppState, step: Partial<ChoreStep> & { id: string }): string {
  const mins = step.timer?.mins ?? 0;
  const people = activePeople(state);
  return `<div class="sterow" data-sid="${esc(step.id)}">` +
    `<input class="sttext" type="text" maxlength="200" placeholder="E.g. Muck out the stalls" value="${esc(step.text ?? '')}">` +
    `<select class="stwho"><option value="">Whoever's on it</option>${people.map((p) =>
      `<option value="${esc(p.pid)}"${p.pid === step.who ? ' selected' : ''}>${esc(p.name)}</option>`).join('')}</select>` +
    `<label class="stphoto" title="A photo is needed to tick this step"><input type="checkbox"${step.photo ? ' checked' : ''}> 📷</label>` +
    `<select class="sttimer" data-was="${mins}">${timerOptions(mins, [])}</select>` +
    `<input class="stmsg${mins > 0 ? '' : ' hidden'}" type="text" maxlength="140" placeholder="Alarm says (Optional) - e.g. Take the milk out of the freezer" value="${esc(step.timer?.msg ?? '')}">` +
    `<button type="button" class="mini" data-st="up" title="Move up">↑</button>` +
    `<button type="button" class="mini" data-st="down" title="Move down">↓</button>` +
    `<button type="button" class="mini" data-st="out" title="Take this step out">✕</button></div>`;
}

export function stepsFieldset(state: AppState, steps: readonly ChoreStep[], timerOff: boolean): string {
  const n = steps.length;
  return `<details class="stepsedit"${n > 0 ? ' open' : ''}><summary>☑ Steps ${esc(n > 0 ? `(${n})` : ' (Optional - for a big job with several parts)')}</summary>` +
    `<div class="sterows">${(n > 0 ? steps : [{ id: newId(), text: '' }]).map((s) => stepRowHtml(state, s)).join('')}</div>` +
    `<button type="button" class="mini" id="stAdd">+ Add a step</button>` +
    `<label><input type="checkbox" id="stAlarm"${timerOff ? '' : ' checked'}> ⏰ Step timers ring an alarm on this chore (Untick: they only count down)</label>` +
    `<p class="muted">Each step gets its own tick, in order. ⏱ A step with a timer starts a countdown when it's ticked; when it ends, the phone that ticked it and the parents' phones ring until the next step is ticked or someone taps Done (Settings › Chore timers). A step can be for one person (they get the chore on their list too) and can need a photo. The chore is done when the last step is ticked. Tip: paste a list (one step per line) into a step box to add them all.</p>` +
    `</details>`;
}

function tooMany(): void {
  settle(tell("That's a lot of steps", `A chore can have up to ${MAX_CHORE_STEPS} steps - split it into two chores.`));
}

/** Wires the step rows of a form; `state` gives the people for new rows. */
export function wireStepsEditor(form: HTMLElement, state: () => AppState): void {
  const rows = $('.sterows', form);
  if (!rows) return;
  const count = () => $$('.sterow', rows).length;
  const addRow = (after: Element | null, text = ''): HTMLElement | null => {
    if (count() >= MAX_CHORE_STEPS) {
      tooMany();
      return null;
    }
    const row = elementFrom(stepRowHtml(state(), { id: newId(), text }));
    if (after) after.after(row);
    else rows.append(row);
    wireRow(row);
    return row;
  };
  const wireRow = (row: HTMLElement): void => {
    const text = $<HTMLInputElement>('.sttext', row)!;
    text.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      $<HTMLInputElement>('.sttext', addRow(row) ?? row)?.focus();
    });
    text.addEventListener('paste', (e) => {
      const plan = pastePlan(text.value, e.clipboardData?.getData('text') ?? '', count());
      if (!plan) return;
      e.preventDefault();
      text.value = plan.box;
      let last: HTMLElement = row;
      for (const line of plan.rows) last = addRow(last, line) ?? last;
      if (plan.dropped > 0) tooMany();
    });
    const timer = $<HTMLSelectElement>('.sttimer', row)!;
    timer.addEventListener('change', async () => {
      if (timer.value === OTHER) {
        const typed = typedNumber(await askText('Timer', `Timer minutes (${MIN_TIMER_MINUTES} - ${MAX_TIMER_MINUTES}):`, '40'), TIMER_MINUTES);
        const mins = typed !== null && !Number.isNaN(typed) ? Math.round(typed) : Number(timer.dataset.was ?? 0);
        timer.innerHTML = timerOptions(mins, []);
      }
      timer.dataset.was = timer.value;
      $('.stmsg', row)?.classList.toggle('hidden', timer.value === '0');
    });
    for (const button of $$<HTMLButtonElement>('[data-st]', row)) {
      button.addEventListener('click', () => {
        if (button.dataset.st === 'up') row.previousElementSibling?.before(row);
        else if (button.dataset.st === 'down') row.nextElementSibling?.after(row);
        else row.remove();
      });
    }
  };
  for (const row of $$('.sterow', rows)) wireRow(row);
  $('#stAdd', form)?.addEventListener('click', () => $<HTMLInputElement>('.sttext', addRow(null) ?? rows)?.focus());
}

/** The rows with text, in screen order. */
export function readSteps(form: ParentNode): ChoreStep[] {
  return $$<HTMLElement>('.sterow', form).flatMap((row) => {
    const step = stepOfRow({
      id: row.dataset.sid ?? '',
      text: $<HTMLInputElement>('.sttext', row)?.value ?? '',
      photo: $<HTMLInputElement>('.stphoto input', row)?.checked === true,
      who: $<HTMLSelectElement>('.stwho', row)?.value ?? '',
      mins: Number($<HTMLSelectElement>('.sttimer', row)?.value),
      msg: $<HTMLInputElement>('.stmsg', row)?.value ?? '',
    });
    return step ? [step] : [];
  });
}

/** Count-down only: the alarm box is there and unticked. */
export function readTimerOff(form: ParentNode): boolean {
  const box = $<HTMLInputElement>('#stAlarm', form);
  return box !== null && !box.checked;
}
