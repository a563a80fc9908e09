// Entry of the pages. Each subsystem's registration module is imported here, before the start,
// so that its pages, cards and services are in place when the first page is drawn.
import './core/register';
import './animals/register';
import './health/register';
import './places/register';
import './youth/register';
import './chores/register';
import './documents/register';
import './business/register';
import './sync/register';
import './celebrations/register';
import { startPages } from './core/shell/startup';

// Only as the window's own page: inside a frame (a page address that isn't there, a link
// opened in the help frame) the program never starts a second copy of itself; it shows nothing.
if (window.top === window) startPages();

// The pages' record road, for automation of the running program (same-origin modules only).
export { appendEvents, appState } from './core/store/records';
export { APP_VERSION } from './core/version';
export { exportEverything } from './core/shell/export-everything';
// The camera, the picture store and voice fields, for automation of the running program.
export { cameraScreen } from './documents/camera';
export { savePicture } from './core/store/pictures';
export { voiceField, wireVoiceFields } from './documents/voice';
// The grazing dialogs (the Pastures pages open them too), for automation of the running program.
export { grazingDialogs } from './places/grazing';
// Registered services (such as the feeding dialog), for automation of the running program.
export { service } from './core/shell/service-registry';
// The cards other pages show (Settings, the home screen), and adding one, for automation of the running program.
export { cardsAt, registerCard } from './core/shell/card-registry';
// The review of change requests, for automation of the running program until Today shows its banner.
export { reviewChanges } from './core/fixes/change-requests';
// Merging events that arrived from another device, for automation of the running program.
export { deviceId, mergeEvents } from './core/store/records';
// The problems section, for automation of the running program until the Today page shows it.
export { problemList, wireProblemList } from './places/problems/problem-list';
// Last week's report-card line, for automation of the running program until the Today page shows it.
export { reportCardLine } from './chores/report/report-card-line';
// Today's chore list and its wiring, for automation of the running program until the Today and Chores pages draw it.
export { registerPage } from './core/shell/page-registry';
export { todayChoreList, wireChoreList, cardContext } from './chores/checkoff/chore-list';
export { sentBackLog } from './chores/sendback/sent-back-log';
export { registerService } from './core/shell/service-registry';
export { mountAlarmCheck } from './chores/phone-alarms/alarm-check-panel';
// The sheet readers (read in their worker), for automation of the running program until the import cards read files.
export { readSheetFile } from './documents/sheets/read-sheet-file';
// Turning sync on and off, for automation of the running program until the sync card draws it.
export { startFarm, makeInvite, joinFarm, recoveryKit, restoreFromKit, stopSync, syncConfig, syncRequest, eventRelayId, lock, unlock } from './sync';
// A sync run at once and its outcome, for automation of the running program (tests wait on the run).
export { syncNow, syncStatus } from './sync';
