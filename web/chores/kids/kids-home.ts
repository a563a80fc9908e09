// The kids' home: the one page of a device in kids mode, for the device's person.
import { dayPlanTop, wireDayPlanTop } from '../done-by/day-plan-top';
import { kidYqcaLine } from '../../youth';
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { tameManual } from '../../core/kit/manual';
import { isModalOpen, modal } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { rerender } from '../../core/kit/render-hook';
import { cardsAt, drawCard } from '../../core/shell/card-registry';
import type { PageShell } from '../../core/shell/page-registry';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import { devicePrefs, setDevicePrefs } from '../../core/store/device-prefs';
import { pinMatches } from '../../core/store/pin';
import { appState, deviceId } from '../../core/store/records';
import { isFeedingChore } from '../../places';
import { problemButton, wireProblemButton } from '../../places';
import { problemList, wireProblemList } from '../../places';
import { cardContext, listItems, todayChoreList, wireChoreList } from '../checkoff/chore-list';
import { assignedTo, choreStats } from '../../core/queries/chore-schedule';
import { isLive } from '../../core/queries/chore-schedule/fields';
import { activityForm } from './activity-form';
import { choreCard } from '../checkoff/chore-card';
import { occasionalCard } from '../done-by/occasional-card';
import { hoursThisYear, kidEggsCard, kidMilkCard, refreshDelay } from './kid-cards';
import { readAlarmStatus } from '../phone-alarms/alarm-bridge';
import { mountAlarmCheck } from '../phone-alarms/alarm-check-panel';
import { alarmProblem } from '../phone-alarms/alarm-checklist';

const RETRY_MS = 60_000;
let pending: ReturnType<typeof setTimeout> | null = null;

function cancelRefresh(): void {
  if (pending !== null) clearTimeout(pending);
  pending = null;
}

function scheduleRefresh(delay: number): void {
  cancelRefresh();
  pending = setTimeout(function fire() {
    pending = null;
    if (!document.querySelector('.youth')) return;
    if (isModalOpen() || document.querySelector('.camscreen, video')) {
      pending = setTimeout(fire, RETRY_MS);
      return;
    }
    rerender();
  }, delay);
}

/** The other kids this phone also shows: active, and not the device's person. */
export function siblings(state: AppState, person: string | null): string[] {
  const also = devicePrefs().also ?? [];
  return also.filter((pid) => pid !== person && state.people.get(pid)?.active);
}

function buttons(state: AppState, person: string | null): string {
  const feeding = person && state.feeds.size > 0 &&
    [...state.chores.values()].some((c) => isLive(c) && assignedTo(c, person) && isFeedingChore(state, c));
  return '<p class="ybtns">' + problemButton() +
    (service('sendPictureDialog') ? ' <button type="button" class="btn ghost" id="yPicture">📷 Send a picture</button>' : '') +
    (state.pics.size > 0 ? ' <a class="btn ghost" href="#/pictures">🖼 Farm pictures</a>' : '') +
    (feeding ? ' <button type="button" class="btn ghost" id="yFeed">🌾 Log a feeding</button>' : '') + '</p>';
}

function alarmLine(): string {
  const problem = alarmProblem(readAlarmStatus());
  if (!problem) return '';
  return `<p class="warn">${esc(`⏰ This phone can't ring: ${problem}. `)}` +
    '<button type="button" class="mini" id="yFixAlarm">Fix it</button></p>';
}

function weekCards(state: AppState, person: string | null, today: string): string {
  if (!person) return '';
  const s = choreStats(state, person, today, 7);
  return '<div class="ytwo">' +
    `<div class="card"><h3>Last 7 days</h3><p><b>${esc(`✓ ${s.done}`)}</b> ${esc(`on time · ${s.late} late · ${s.missed} missed`)}</p></div>` +
    `<div class="card"><h3>My log</h3><p><b>${esc(`${hoursThisYear(state, person, today)} h`)}</b> <span class="muted">This year</span></p>` +
    '<button type="button" class="btn ghost" id="yLog">+ Log what I did</button></div></div>';
}

export function kidsHomeMarkup(state: AppState, person: string | null, today: string, now: number, onlyOpen: boolean): string {
  const name = person ? state.people.get(person)?.name : '';
  const celebration = service('todaysCelebration') && service('playCelebration') ? service('todaysCelebration')!(person) : null;
  const ctx = { ...cardContext(state, true, today, now), person, parent: false };
  const mine = todayChoreList(state, person, ctx, { onlyOpen }) +
    occasionalCard(state, person, today, (item) => choreCard(state, item, ctx), 'tsec');
  const kids = siblings(state, person).map((pid) => {
    const kid = state.people.get(pid)!;
    return `<div class="card ysib" data-kid="${esc(pid)}" style="border-top:5px solid ${esc(kid.color || '#8A7462')}"><h3>${esc(`🧒 ${kid.name}'s chores`)}</h3>` +
      todayChoreList(state, pid, { ...ctx, person: pid }, { onlyAssigned: true, onlyOpen }) + '</div>';
  }).join('');
  const kidCards = cardsAt('kids').map((c) => drawCard(c, state)).join('');
  return '<div class="youth">' +
    `<h2>${esc(`Hi ${name || 'there'}! 👋`)}` +
    (celebration ? ' <button type="button" class="btn ghost yagain" id="yAgain" title="Show everyone your celebration again">🎉 Show it again</button>' : '') + '</h2>' +
    buttons(state, person) + alarmLine() +
    dayPlanTop(state, person, today, false).bar +
    (person ? problemList(state, person, false, deviceId(), today) : '') + kidYqcaLine(state, person, today) +
    `<div class="card ymine"><h3>My chores today</h3><label class="check"><input type="checkbox" id="yOnlyOpen"${onlyOpen ? ' checked' : ''}> Only show chores I can do now</label>${mine}</div>` +
    kids + kidCards + kidEggsCard(state, today) + kidMilkCard(state, today) + weekCards(state, person, today) +
    '<p class="center"><button type="button" class="btn ghost" id="yHelp">❓ Help</button> <button type="button" class="btn ghost" id="yParent">Parent</button></p></div>';
}

/** The earliest next opening among the lists on the page, "HH:MM", or null. */
function nextOpening(state: AppState, person: string | null, today: string, now: number): string | null {
  const lists = [listItems(state, person, today, now, { onlyOpen: true }),
    ...siblings(state, person).map((pid) => listItems(state, pid, today, now, { onlyAssigned: true, onlyOpen: true }))];
  return lists.map((l) => l.next).filter((t): t is string => t !== null).sort()[0] ?? null;
}

function helpOverlay(): void {
  const box = document.createElement('div');
  box.className = 'modal yhelp';
  box.innerHTML = '<div class="mbox"><iframe class="helpframe" src="manual/kids.html" title="Help"></iframe>' +
    '<p><button type="button" class="btn" id="yHelpClose">✕ Close</button></p></div>';
  document.body.append(box);
  const frame = $<HTMLIFrameElement>('iframe', box);
  if (frame) tameManual(frame);
  $('#yHelpClose', box)?.addEventListener('click', () => box.remove());
}

/** "Parent": without a farm PIN kids mode ends at once; a wrong PIN keeps the dialog. */
export function parentUnlock(state: AppState, leave: () => void): void {
  const stored = state.farm.pinHash;
  if (!stored) {
    leave();
    return;
  }
  const box = modal('Parent', '<label>Parent PIN <input id="yPin" type="password" inputmode="numeric" autocomplete="off"></label><p class="bad" id="yPinBad"></p>', async (root) => {
    const pin = $<HTMLInputElement>('#yPin', root)?.value ?? '';
    if (!(await pinMatches(pin, stored))) {
      const bad = $('#yPinBad', root);
      if (bad) bad.textContent = 'That\'s not the PIN';
      return false;
    }
    leave();
    return true;
  }, 'Unlock');
  $<HTMLInputElement>('#yPin', box)?.focus();
}

export function kidsHome(shell: PageShell, exit: () => void): void {
  cancelRefresh();
  const state = appState;
  const today = localToday();
  const now = clockNow();
  const prefs = devicePrefs();
  const person = currentPerson() && state.people.has(currentPerson()!) ? currentPerson() : null;
  const onlyOpen = prefs.onlyOpen === true;
  shell(kidsHomeMarkup(state, person, today, now, onlyOpen), 'youth');
  const root = $<HTMLElement>('.youth');
  if (!root) return;
  const mine = $<HTMLElement>('.ymine', root);
  if (mine) wireChoreList(mine, person);
  for (const card of root.querySelectorAll<HTMLElement>('.ysib')) {
    const kid = card.dataset.kid ?? '';
    wireChoreList(card, null, person ? [kid, person] : [kid]);
  }
  for (const c of cardsAt('kids')) c.wire?.(root, () => rerender());
  wireProblemButton(root);
  wireDayPlanTop(root, rerender);
  wireProblemList(root);
  $('#yOnlyOpen', root)?.addEventListener('change', (e) => {
    setDevicePrefs({ onlyOpen: (e.target as HTMLInputElement).checked });
    rerender();
  });
  $('#yAgain', root)?.addEventListener('click', () => {
    const key = service('todaysCelebration')?.(person);
    if (key) service('playCelebration')?.(key, false);
  });
  $('#yPicture', root)?.addEventListener('click', () => service('sendPictureDialog')?.({}, rerender));
  $('#yFeed', root)?.addEventListener('click', () => service('logFeedingForm')?.(person ? { pid: person } : {}));
  $('#yFixAlarm', root)?.addEventListener('click', () => {
    const box = modal('⏰ Alarm check', '<div class="yalarm"></div>', () => true, 'Done');
    const cancel = $('#mCancel', box);
    if (cancel) cancel.hidden = true;
    const panel = $<HTMLElement>('.yalarm', box);
    if (panel) mountAlarmCheck(panel);
  });
  $('#yLog', root)?.addEventListener('click', () => activityForm(person));
  $('#yHelp', root)?.addEventListener('click', helpOverlay);
  $('#yParent', root)?.addEventListener('click', () => parentUnlock(state, () => {
    setDevicePrefs({ youth: false });
    exit();
  }));
  if (onlyOpen) {
    const next = nextOpening(state, person, today, now);
    if (next) scheduleRefresh(refreshDelay(today, next, now));
  }
}
