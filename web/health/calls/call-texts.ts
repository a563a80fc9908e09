// The words of the call log: a call's time, who was called, its summary for the owner, the history lines.
import { localDateOf, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { clock12 } from '../../core/queries/chore-schedule';
import type { AppState } from '../../core/state/app-state';
import type { CallRecord } from '../../core/state/types/problems';
import type { Unit } from '../../core/state/unit-types';
import { CONTACT_ROLES } from '../../animals';
import { horseName } from '../horses/horse-list';

const HISTORY_LINES = 8;

export function localClock(stamp: string): string {
  const d = new Date(stamp);
  if (Number.isNaN(d.getTime())) return '';
  return clock12(`${String(d.getHours()).padStart(2, '0')}:${String(d.getMinutes()).padStart(2, '0')}`);
}

/** The short date and the local time of the call. */
export function callTimeText(call: Pick<CallRecord, 'at'>, today?: string): string {
  return `${shortDate(localDateOf(call.at), today)} ${localClock(call.at)}`.trim();
}

/** The name, else the role's label. */
export function calledName(call: Pick<CallRecord, 'name' | 'role'>): string {
  return call.name || CONTACT_ROLES[call.role] || '';
}

/** The name, else the role's label, else the number. */
export function calledWho(call: Pick<CallRecord, 'name' | 'role' | 'number'>): string {
  return calledName(call) || call.number;
}

export function animalOfCall(state: AppState, call: Pick<CallRecord, 'uid'>): Unit | undefined {
  return call.uid ? state.units.get(call.uid) : undefined;
}

/** "Sat, Nov 2" in the user's words, the date read at noon local time. */
function apptDay(date: string): string {
  const d = new Date(`${date}T12:00:00`);
  return Number.isNaN(d.getTime()) ? date : d.toLocaleDateString(undefined, { weekday: 'short', month: 'short', day: 'numeric' });
}

/** The text passed on to the owner. */
export function callSummary(state: AppState, call: CallRecord, why: string, text: string, appt: string | null, apptTime: string): string {
  const unit = animalOfCall(state, call);
  let s = unit ? `${horseName(unit)} update` : 'Update';
  if (state.farm.name) s += ` (${state.farm.name})`;
  s += `: called ${calledWho(call)} ${callTimeText(call)}`;
  if (why) s += ` - ${why.toLowerCase()}`;
  if (text) s += `: ${text}`;
  s += '.';
  if (appt) s += ` Appointment ${apptDay(appt)}${apptTime ? `, ${apptTime}` : ''}.`;
  return s;
}

/** A tap by mistake, or a call that did not get through. */
export const isTap = (call: CallRecord): boolean => call.note?.made === false;

function historyLine(call: CallRecord, today: string): string {
  let line = `${callTimeText(call, today)} · 📞 ${calledWho(call)}`;
  if (call.role) line += ` (${CONTACT_ROLES[call.role] ?? call.role})`;
  const note = call.note;
  let detail: string;
  if (!note) detail = 'why not logged yet';
  else if (note.made === false) detail = 'tapped, no call';
  else if (note.discarded) detail = 'no reason given';
  else {
    detail = note.why;
    if (note.text) detail += detail ? `: ${note.text}` : note.text;
    if (note.appt) detail += ` · 📅 ${shortDate(note.appt, today)}${note.apptTime ? ` ${note.apptTime}` : ''}`;
  }
  return `${line} - ${detail}`;
}

/** The animal's last calls, newest first; taps that weren't calls only when asked for. */
export function callHistory(state: AppState, unit: Unit, showTaps: boolean, today: string): string {
  const calls = [...state.calls.values()].filter((c) => c.uid === unit.uid).sort((a, b) => (a.at < b.at ? 1 : a.at > b.at ? -1 : 0));
  const taps = calls.filter(isTap).length;
  if (calls.length === 0) return '';
  const shown = calls.filter((c) => showTaps || !isTap(c)).slice(0, HISTORY_LINES);
  return `<div class="callhist">${shown.map((c) => `<div class="small">${esc(historyLine(c, today))}</div>`).join('')}` +
    (taps > 0 ? `<label class="chk small"><input type="checkbox" id="callTaps"${showTaps ? ' checked' : ''}> ${esc(`Show taps that weren't calls (${taps})`)}</label>` : '') +
    '</div>';
}
