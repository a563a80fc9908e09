// The processing-day checklist page (#/procday/<uid>): every change saves the whole record; Finish
// hands the hours, helpers and processor over to the processing dialog.
import { COUNT, typedOrNull } from '../../shared/typed-number';
import { clockIso, clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { $, $$, ask, toast, settle } from '../../core/kit';
import { isParentMode } from '../../core/authority/parent-mode';
import { procDaySet, unitToProc } from '../../core/records/money/processing';
import type { PageShell, UnitFormCallback } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import type { ProcessingDay } from '../../core/state/types/money';
import type { Unit } from '../../core/state/unit-types';
import { appendEvents, appState, newId } from '../../core/store/records';
import type { ChecklistKey } from './checklist-data';
import { checklistFor, checklistOf, handOverOf, openProcessingDay } from './processing-model';
import {
  clockText, itemCount, missingUnitMarkup, PROCDAY_ID, procDayMarkup, tickedCount, type ProcDayDraft,
} from './procday-markup';
import { processorForm } from './processor-form';

export const CLOCK_REDRAW_MS = 15_000;

/** A new record not saved yet, by unit, so that its id holds across redraws. */
const unsaved = new Map<string, ProcessingDay>();
/** Typed helpers and note not saved yet, by record id; a redraw keeps them. */
const drafts = new Map<string, ProcDayDraft>();
let clockTimer: ReturnType<typeof setInterval> | null = null;

function recordOf(unit: Unit): ProcessingDay {
  const open = openProcessingDay(appState, unit.uid);
  if (open) return open;
  let day = unsaved.get(unit.uid);
  if (!day) {
    day = {
      id: newId(), uid: unit.uid, date: localToday(), list: checklistFor(unit.species, Boolean(unit.toProc)), ticks: [],
      start: null, end: null, adults: null, youth: null, note: '', done: false,
    };
    unsaved.set(unit.uid, day);
  }
  return day;
}

/** The record as stored now (or still unsaved). */
function stored(day: ProcessingDay): ProcessingDay {
  return appState.procDays.get(day.id) ?? unsaved.get(day.uid) ?? day;
}

async function save(day: ProcessingDay, change: Partial<ProcessingDay>): Promise<void> {
  const record = { ...stored(day), ...change };
  await appendEvents(procDaySet(record));
  unsaved.delete(day.uid);
}

const helperValue = (text: string): number | null => typedOrNull(text, COUNT);

export function processingDayPage(shell: PageShell, uid: string, onFinish: UnitFormCallback): void {
  if (clockTimer) clearInterval(clockTimer);
  clockTimer = null;
  const unit = appState.units.get(uid);
  if (!unit) {
    shell(missingUnitMarkup(), 'animals');
    return;
  }
  const day = recordOf(unit);
  const sections = checklistOf(appState.farm, day.list);
  const draft = drafts.get(day.id) ?? {};
  shell(procDayMarkup(appState, { unit, day, sections, parent: isParentMode(appState), now: clockNow(), today: localToday(), draft }), 'animals');
  const root = $(`#${PROCDAY_ID}`, appRoot());
  if (!root) return;
  const redraw = (): void => processingDayPage(shell, uid, onFinish);
  wireProcDay(root, unit, day, draft, redraw, onFinish);
  if (day.start && !day.end) {
    clockTimer = setInterval(() => {
      const clock = $('#pdClock', root);
      if (!root.isConnected || !clock) {
        if (clockTimer) clearInterval(clockTimer);
        clockTimer = null;
        return;
      }
      clock.textContent = clockText(stored(day), clockNow());
    }, CLOCK_REDRAW_MS);
  }
}

function wireProcDay(root: HTMLElement, unit: Unit, day: ProcessingDay, draft: ProcDayDraft, redraw: () => void, onFinish: UnitFormCallback): void {
  const keepDraft = (): void => {
    drafts.set(day.id, draft);
  };
  for (const chip of $$<HTMLButtonElement>('[data-list]', root)) {
    chip.addEventListener('click', async () => {
      if (chip.dataset.list === stored(day).list) return;
      await save(day, { list: chip.dataset.list as ChecklistKey });
      redraw();
    });
  }
  for (const box of $$<HTMLInputElement>('[data-tick]', root)) {
    box.addEventListener('change', async () => {
      const key = box.dataset.tick ?? '';
      const ticks = new Set(stored(day).ticks);
      if (box.checked) ticks.add(key);
      else ticks.delete(key);
      await save(day, { ticks: [...ticks] });
      const count = $('#pdTicked', root);
      const sections = checklistOf(appState.farm, stored(day).list);
      if (count) count.textContent = `${tickedCount(stored(day), sections)} / ${itemCount(sections)}`;
    });
  }
  for (const [id, field] of [['#pdAdults', 'adults'], ['#pdYouth', 'youth']] as const) {
    const input = $<HTMLInputElement>(id, root);
    input?.addEventListener('input', () => {
      draft[field] = input.value;
      keepDraft();
    });
    input?.addEventListener('change', async () => {
      await save(day, { [field]: helperValue(input.value) });
      delete draft[field];
    });
  }
  const note = $<HTMLTextAreaElement>('#pdNote', root);
  note?.addEventListener('input', () => {
    draft.note = note.value;
    keepDraft();
  });
  note?.addEventListener('change', async () => {
    await save(day, { note: note.value });
    delete draft.note;
  });
  $('[data-pd="timer"]', root)?.addEventListener('click', async () => {
    const now = stored(day);
    if (!now.start) await save(day, { start: clockIso(), end: null });
    else if (!now.end) await save(day, { end: clockIso() });
    else if (await ask('Start again?', 'The timer starts over from now.', 'Start again')) await save(day, { start: clockIso(), end: null });
    redraw();
  });
  wireProcessor(root, unit, redraw);
  $('[data-pd="finish"]', root)?.addEventListener('click', () => settle(finish(root, unit, day, onFinish)));
}

function wireProcessor(root: HTMLElement, unit: Unit, redraw: () => void): void {
  const pick = $<HTMLSelectElement>('#pdPid', root);
  const drop = $<HTMLInputElement>('#pdDrop', root);
  /** Choosing no processor takes the animal off (its drop-off with it); a drop-off needs a processor. */
  const book = async (dropChanged: boolean): Promise<void> => {
    const pid = pick?.value || null;
    const dropoff = drop?.value || null;
    if (!pid && dropoff && dropChanged) {
      toast('Pick the processor first');
      return;
    }
    await appendEvents(unitToProc({ uid: unit.uid, pid, dropoff: pid ? dropoff : null }));
    toast(pid ? 'Saved - Barnlow reminds you the day before and an hour before' : 'Taken off');
    redraw();
  };
  pick?.addEventListener('change', () => settle(book(false)));
  drop?.addEventListener('change', () => settle(book(true)));
  $('[data-pd="addproc"]', root)?.addEventListener('click', () => processorForm(null, redraw));
  $('[data-pd="openproc"]', root)?.addEventListener('click', () => {
    const p = appState.processors.get(appState.units.get(unit.uid)?.toProc?.pid ?? '');
    if (p) processorForm(p, redraw);
  });
}

async function finish(root: HTMLElement, unit: Unit, day: ProcessingDay, onFinish: UnitFormCallback): Promise<void> {
  // Typed helpers and note count even when the field was not left yet.
  const typed: Partial<ProcessingDay> = {};
  const adults = $<HTMLInputElement>('#pdAdults', root);
  const youth = $<HTMLInputElement>('#pdYouth', root);
  const note = $<HTMLTextAreaElement>('#pdNote', root);
  if (adults) typed.adults = helperValue(adults.value);
  if (youth) typed.youth = helperValue(youth.value);
  if (note) typed.note = note.value;
  const current = { ...stored(day), ...typed };
  const sections = checklistOf(appState.farm, current.list);
  const left = itemCount(sections) - tickedCount(current, sections);
  if (left > 0 && !(await ask('Finish?', `${left} item${left === 1 ? ' is' : 's are'} not ticked. Finish anyway?`, 'Finish'))) return;
  const end = current.start && !current.end ? clockIso() : current.end;
  await save(day, { ...typed, end, done: true });
  drafts.delete(day.id);
  const processor = appState.processors.get(appState.units.get(unit.uid)?.toProc?.pid ?? '');
  const handOver = handOverOf({ ...current, end }, end ?? clockIso(), processor?.name ?? null);
  onFinish(appState.units.get(unit.uid) ?? unit, handOver);
}

