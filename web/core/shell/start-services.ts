// The timed services, started in a fixed order once the records are loaded and the terms passed.
import { troubleLog } from '../kit/trouble-log';
import { toast } from '../kit/toast';
import { watchRoleWords } from '../role-words';
import { devicePrefs } from '../store/device-prefs';
import { appState } from '../store/records';
import { APP_VERSION } from '../version';
import { resumeCameraDraft } from './camera-resume';
import { render } from './render';
import { service, type ServiceName } from './service-registry';
import { errorText } from '../error-text';

/** When each delayed service runs, in ms after the services start (and how often after that). */
export const SERVICE_TIMES = {
  cameraResume: 700,
  problemPopup: 2_500,
  callLogPrompt: 3_500,
  snapshotFirst: 15_000,
  snapshotEvery: 3_600_000,
  photoCleanupFirst: 60_000,
  photoCleanupEvery: 3 * 3_600_000,
} as const;

let started = false;
const timers: Array<ReturnType<typeof setTimeout>> = [];

export function servicesStarted(): boolean {
  return started;
}

function later(job: () => void, ms: number): void {
  timers.push(setTimeout(job, ms));
}

function every(job: () => void, ms: number): void {
  timers.push(setInterval(job, ms));
}

/** After a failed start: the delayed services are called off and changes run none of them. */
export function stopServices(): void {
  started = false;
  for (const timer of timers.splice(0)) {
    clearTimeout(timer);
    clearInterval(timer);
  }
}

type NoArgService = {
  [N in ServiceName]: ReturnType<typeof service<N>> extends (() => unknown) | undefined ? N : never;
}[ServiceName];

function run(name: NoArgService): unknown {
  const fn = service(name) as (() => unknown) | undefined;
  return fn?.();
}

function cleanUpPictures(): void {
  try {
    Promise.resolve(run('dailyPhotoCleanup')).catch(() => {});
  } catch {
    // a clean-up that fails waits for its next turn
  }
}

export function startServices(): void {
  started = true;
  watchRoleWords();
  render();
  later(() => {
    resumeCameraDraft().catch((err: unknown) => troubleLog(`camera resume: ${errorText(err)}`));
  }, SERVICE_TIMES.cameraResume);
  run('startAlerts');
  run('startSync');
  run('startBackgroundConfig');
  service('setAlarmPermissionAsk')?.(() => service('alertsAllowed')?.(true));
  run('startChoreTimers');
  run('startChoreCheers');
  const kids = devicePrefs().youth ? ' - kids mode' : '';
  troubleLog(`opened ${APP_VERSION}${kids} - ${appState.log.length} records`);
  service('recordThisDevice')?.(APP_VERSION);
  service('dailyUpdateCheck')?.(APP_VERSION);
  service('setAlertSink')?.((text) => toast(text));
  later(() => run('nextProblemPopup'), SERVICE_TIMES.problemPopup);
  later(() => run('callLogPrompt'), SERVICE_TIMES.callLogPrompt);
  later(() => {
    run('makeSnapshot');
    every(() => run('makeSnapshot'), SERVICE_TIMES.snapshotEvery);
  }, SERVICE_TIMES.snapshotFirst);
  later(() => {
    cleanUpPictures();
    every(cleanUpPictures, SERVICE_TIMES.photoCleanupEvery);
  }, SERVICE_TIMES.photoCleanupFirst);
}
