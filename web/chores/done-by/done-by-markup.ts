// The leaving-early button, today's done-by banner and the done-by dialog's fields.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { DoneBy } from '../../core/state/types/chores';
import { clock12, doneByAppliesTo, doneByText, slotTimes } from '../../core/queries/chore-schedule';
import { DONE_BY_PARTS } from './done-by-parts';
import { activeKids, undoneByPart } from './done-by-model';

export const LEAVING_EARLY_TITLE = "Move today's morning, afternoon or evening chores to another time";

/** Parent mode only: "Leaving early" ("Leaving" in a phone's compact line), or what today's record says. */
export function leavingEarlyButton(state: AppState, today: string, parent: boolean, short = false): string {
  if (!parent) return '';
  const rec = state.doneBy.get(today);
  const label = !rec ? (short ? '🚗 Leaving' : '🚗 Leaving early') : rec.slots ? 'Times changed today' : `Done by ${clock12(rec.time)}`;
  return `<button type="button" class="btn small dbyopen" title="${esc(LEAVING_EARLY_TITLE)}">${esc(label)}</button>`;
}

function whoFor(state: AppState, rec: DoneBy): string {
  return rec.pids.length === 0 ? 'Every kid' : rec.pids.map((pid) => state.people.get(pid)?.name ?? '?').join(', ');
}

/** Today's banner for the device's person; a parent sees it always, with who it is for and its buttons. */
export function doneByBar(state: AppState, person: string | null, today: string, parent: boolean): string {
  const rec = state.doneBy.get(today);
  if (!rec) return '';
  const lines = doneByText(rec).split(' · ').map((line) => `<b>${esc(line)}</b>`).join('<br>');
  let html = `<div class="card dbybar"><div>⏰ Today</div><div>${lines}</div>`;
  if (parent) {
    html += `<div class="muted">${esc(whoFor(state, rec) + (rec.note ? ` · ${rec.note}` : ''))}</div>` +
      `<div><button type="button" class="mini dbyopen">Change</button> <button type="button" class="mini dbycancel">Cancel it</button></div>`;
  } else {
    if (!doneByAppliesTo(state, today, person)) return '';
    const by = rec.by ? state.people.get(rec.by)?.name ?? '' : '';
    const under = [rec.note, by].filter(Boolean).join(' · ');
    if (under) html += `<div class="muted">${esc(under)}</div>`;
  }
  return html + '</div>';
}

export const NO_KIDS = ['No kids yet', 'Add your kids in Settings › People first - the new times go to their phones.'] as const;

/** The dialog's fields for today; the record of today fills them in. */
export function doneByDialogBody(state: AppState, today: string): string {
  const rec = state.doneBy.get(today);
  const counts = undoneByPart(state, today);
  const usual = slotTimes(state);
  let html = '<p>Tick the part of the day to change and pick its new time - earlier or later. The rest of today\'s chores keep their times. ' +
    'The kids\' phones are told, and ring 30 minutes before.</p>';
  for (const [part, name] of DONE_BY_PARTS) {
    const n = counts[part];
    const time = rec?.slots?.[part] ?? '';
    const note = n > 0 ? `${n} not done${part === 'any' ? '' : ` · usually ${clock12(usual[part])}`}` : 'none left today';
    // A part already moved today stays ticked with its time once its chores are done, so a change keeps it.
    html += `<div class="dbypart" data-part="${esc(part)}"><label><input type="checkbox" data-dbytick="${esc(part)}"${time ? ' checked' : ''}` +
      `${n > 0 ? '' : ' disabled'}> ${esc(name)} <span class="muted">${esc(note)}</span></label>` +
      `<label>New time <input type="time" data-dbytime="${esc(part)}" value="${esc(time)}"${n > 0 ? '' : ' disabled'}></label></div>`;
  }
  html += '<fieldset><legend>Which kids</legend>';
  for (const kid of activeKids(state)) {
    const ticked = !rec || rec.pids.length === 0 || rec.pids.includes(kid.pid);
    html += `<label><input type="checkbox" data-dbykid="${esc(kid.pid)}"${ticked ? ' checked' : ''}> ${esc(kid.name)}</label> `;
  }
  html += '</fieldset><label>Message (Optional)' +
    `<input id="dbyNote" maxlength="300" placeholder="E.g. We leave for town at 4" value="${esc(rec?.note ?? '')}"></label>` +
    '<p class="muted">Today only - tomorrow goes back to the normal times.</p>';
  return html;
}
