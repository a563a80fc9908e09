// The chores subsystem's pages, cards and services. The schedule and the counts are pure reads
// of the farm state, imported where they are used.
import { registerAnimalCard } from '../animals';
import { localToday } from '../core/dates';
import { registerCard } from '../core/shell/card-registry';
import { registerPage } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { animalReminders } from '../health';
import { boardPage } from './board/board-page';
import { choresPage } from './pages/chores-page';
import { registerChorePiece } from './pieces';
import { reportCardLine } from './report/report-card-line';
import { reportCardPage } from './report/report-card-page';
import { alertsDialog } from './setup/alerts-fieldset';
import { choreForm } from './setup/chore-form';
import { drawToday, taskRowContext } from './today/draw-today';
import { taskRow } from './today/task-row';
import { isWide } from './home/prefs';
import { kidsHome } from './kids/kids-home';
import { activityForm } from './kids/activity-form';
import { wireTaskRows } from './today/wire-task-rows';
import { resumeCheckOff } from './checkoff/done-form';
import { tickStepFromPhoto } from './steps/steps-dialog';
import { startChoreTimers } from './timers/start-service';
import { cardContext, todayChoreList, wireChoreList } from './checkoff/chore-list';
import { sentBackLog } from './sendback/sent-back-log';
import { readSteps, readTimerOff, stepsFieldset, wireStepsEditor } from './steps/steps-editor';
import { dayPlanTop, occasionalChoreCards, wireDayPlanTop } from './done-by/day-plan-top';
import { currentPerson } from '../core/kit/notes';
import { syncButton, wireSyncButton } from './done-by/sync-button';
import { startChoreCheers } from './cheers/react';
import { cheerToast } from './cheers/cheer-toast';
import { setAlarmPermissionAsk } from './phone-alarms/alarm-bridge';
import { alertsAllowed, setAlertSink, startAlerts } from './alerts';

registerPage('todayPage', drawToday);
// A device in kids mode shows its child's own home.
registerPage('kidsHome', kidsHome);
// The router draws Today again when the window crosses the width of the wide layouts.
registerService('isWide', isWide);
registerService('cheerToast', (text, big) => cheerToast(text, big));

// The animal page's Reminders card: the animal's open reminders, each as the Today page's row.
registerAnimalCard('reminders', {
  html: (unit) => {
    const today = localToday();
    return animalReminders(appState, unit, today).map((task) => taskRow(appState, [task], today, { alerts: true })).join('');
  },
  wire: (root) => wireTaskRows(root, taskRowContext),
});

// The Chores page, the board and the weekly report card with its announcement on the home screen.
registerPage('choresPage', choresPage);
registerPage('boardPage', boardPage);
registerPage('reportCardPage', reportCardPage);
registerCard('home', { key: 'reportcard', order: 5, html: (state) => reportCardLine(state) });

// A chore's card opens its form (✏️) and its alerts (🔔: the farm's defaults for timed chores, else none).
registerChorePiece('editChore', (cid) => choreForm(cid));
registerChorePiece('choreAlerts', (cid) => {
  const chore = appState.chores.get(cid);
  if (!chore) return;
  const timed = !!chore.slot || (typeof chore.time === 'string' && chore.time !== '');
  alertsDialog(cid, chore.title, timed ? appState.farm.alertDefaults.timed : []);
});

// Check-off and step ticks coming back from the phone's camera; the timers' bar and tick.
registerService('resumeCheckOff', resumeCheckOff);
registerService('tickStepFromPhoto', tickStepFromPhoto);
registerService('startChoreTimers', () => startChoreTimers(() => appState));

// The check-off's pieces the set-up pages draw: today's list, the steps section and the send-back log.
registerChorePiece('todayChoreList', (person) => ({
  html: todayChoreList(appState, person, cardContext(appState, false)),
  wire: (root) => wireChoreList(root, person),
}));
registerChorePiece('stepsSection', (steps, timerOff) => ({
  html: stepsFieldset(appState, steps, timerOff),
  wire: (root) => wireStepsEditor(root, () => appState),
  read: (root) => ({ steps: readSteps(root), timerOff: readTimerOff(root) }),
}));
registerChorePiece('sentBackLog', sentBackLog);
registerChorePiece('sentBackCount', () => appState.choreBacks.filter((b) => !b.redoneAt).length);

// The sync button (only where sync is set up) and the occasional chores under a day's list.
registerChorePiece('syncButton', () => ({ html: syncButton(), wire: (root) => wireSyncButton(root) }));
registerChorePiece('occasionalCard', (person) => occasionalChoreCards(appState, person, localToday()));

// The rewards around a check-off made on this device.
registerService('startChoreCheers', startChoreCheers);
registerService('activityForm', (person, entry) => activityForm(person, entry ?? null));
registerService('setAlarmPermissionAsk', setAlarmPermissionAsk);

// The home screen's top: the leaving-early button and today's done-by banner (the occasional chores it draws
// with its own card through occasionalCard). A narrow window has the button in its compact top line.
registerCard('home', {
  key: 'doneBy', order: 1,
  html: (state) => {
    const top = dayPlanTop(state, currentPerson(), localToday(), false);
    const button = isWide() ? top.button : '';
    return button || top.bar ? `<div class="dbytop">${button}${top.bar}</div>` : '';
  },
  wire: (root, redraw) => wireDayPlanTop(root, () => redraw()),
});

// The phone's alarm problem and the alarm check, for the kids' home's "Fix it".

// Alert delivery: planning as the records change, the PC's showing of due alerts, arrivals from other devices.
registerService('startAlerts', startAlerts);
registerService('setAlertSink', setAlertSink);
registerService('alertsAllowed', (ask) => alertsAllowed(ask));
