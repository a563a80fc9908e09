// The farm's "Chore times", "Phone alerts" (the planner's settings) and "Feed tracking" cards.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { devicePrefs } from '../../core/store/device-prefs';
import { ALERT_LEADS, ALERT_LEAD_LABELS } from '../../chores';
import { SLOT_NAMES } from '../../core/queries/chore-schedule/constants';
import { slotTimes } from '../../core/queries/chore-schedule/times';
import { backgroundRows, quietFieldValue, testAlertsRow } from './alert-rows';
import { LOCKED_LINE } from './locking';

export const CHECK_EARLY_CHOICES: readonly [number, string][] = [
  [0, 'Any time that day'],
  [30, '30 minutes before its time'],
  [60, '1 hour before'],
  [120, '2 hours before'],
  [180, '3 hours before'],
  [240, '4 hours before'],
];

export const LEAD_ROWS: readonly ['big' | 'timed' | 'other', string][] = [
  ['big', 'Big events (Due dates, nest box, lockdown, hatch, overdue…)'],
  ['timed', 'Chores with a time'],
  ['other', 'Other reminders'],
];

export const FEED_MODE_BOXES: readonly ['ration' | 'log' | 'recount' | 'cost', string][] = [
  ['ration', "Daily ration - Estimate what's used each day"],
  ['log', 'Log each feeding (Days with a feeding logged use that)'],
  ['recount', "Recount what's left now and then (The estimate restarts)"],
  ['cost', 'Cost per day / Per head / Per month'],
];

export function choreTimesCard(state: AppState): string {
  const times = slotTimes(state);
  const early = typeof state.farm.checkEarly === 'number' ? state.farm.checkEarly : 120;
  return (
    `<div class="card" id="choreTimesCard"><h2>Chore times</h2>` +
    (['am', 'mid', 'pm'] as const)
      .map((slot) => `<label>${esc(SLOT_NAMES[slot])}<input type="time" id="sSlot-${slot}" value="${esc(times[slot])}"></label>`)
      .join('') +
    `<p class="muted">A chore set to Morning, Afternoon or Evening follows these times. A chore can still have its own time.</p>` +
    `<label>A chore can be checked off from <select id="sCheckEarly">` +
    CHECK_EARLY_CHOICES.map(([v, label]) => `<option value="${v}"${v === early ? ' selected' : ''}>${esc(label)}</option>`).join('') +
    `</select></label>` +
    `<label class="chk"><input type="checkbox" id="sSurprise"${state.farm.surprise === false ? '' : ' checked'}> 🎁 Surprise chore - each day one of each kid's chores secretly brings confetti when it's checked off. Nobody knows which one until it's done.</label>` +
    `<p class="muted">Kids see "🔒 Opens 4:00 PM" until then. A parent can still check one off early (it asks first). Chores with no time can be checked off any time.</p></div>`
  );
}

export function phoneAlertsCard(state: AppState, parentMode: boolean): string {
  const prefs = devicePrefs();
  const defaults = state.farm.alertDefaults ?? { big: [], timed: [], other: [] };
  const deviceRows = parentMode
    ? `<label>Chore check-off alerts on this device <select id="sDoneAlerts">` +
      `<option value="on"${prefs.doneAlerts !== 'off' ? ' selected' : ''}>On - Tell me when a chore is done</option>` +
      `<option value="off"${prefs.doneAlerts === 'off' ? ' selected' : ''}>Off</option></select></label>` +
      `<label>Quiet hours (Held until morning) <input type="time" id="sQuietFrom" value="${esc(quietFieldValue(prefs.quietFrom, '21:00'))}"> to ` +
      `<input type="time" id="sQuietTo" value="${esc(quietFieldValue(prefs.quietTo, '06:00'))}"></label>` +
      `<p class="muted">Check-offs arrive about every 2 minutes while Barnlow is open; late ones say "Late". Problem reports always pop up. Clear both times for no quiet hours.</p>`
    : '';
  // The alert time and the alerts of each kind belong to the whole farm: only a parent device sets them.
  const farmWide = parentMode ? '' : ' disabled';
  const rows = LEAD_ROWS.map(([kind, label]) => {
    const ticked = new Set(Array.isArray(defaults[kind]) ? defaults[kind] : []);
    return (
      `<div class="leadrow"><span>${esc(label)} - up to 3:</span> ` +
      ALERT_LEADS.map(
        (lead) => `<label class="chk"><input type="checkbox" name="sLead-${kind}" value="${lead}"${ticked.has(lead) ? ' checked' : ''}${farmWide}> ${esc(ALERT_LEAD_LABELS[lead])}</label>`,
      ).join('') +
      `</div>`
    );
  }).join('');
  return (
    `<div class="card" id="alertsCard"><h2>Phone alerts</h2>` +
    (parentMode ? '' : `<p class="lockline muted" id="sAlertsLocked">${esc(LOCKED_LINE)}</p>`) +
    `<label>Morning summary + day-before alerts at <input type="time" id="sAlertTime" value="${esc(state.farm.alertTime || '06:00')}"${farmWide}></label>` +
    testAlertsRow() +
    deviceRows +
    rows +
    backgroundRows() +
    `<p class="muted">Any reminder or chore can have its own alerts (The 🔔 button). The phone rings even when Barnlow is closed; the PC rings while it's open.</p></div>`
  );
}

export function feedTrackingCard(state: AppState): string {
  const modes = state.farm.feedModes;
  return (
    `<div class="card" id="feedModesCard"><h2>Feed tracking</h2><p>Turn on the ways you want to use (Any mix):</p>` +
    FEED_MODE_BOXES.map(
      ([key, label]) => `<label class="chk"><input type="checkbox" name="sFeedMode" value="${key}"${modes?.[key] ? ' checked' : ''}> ${esc(label)}</label>`,
    ).join('') +
    `</div>`
  );
}
