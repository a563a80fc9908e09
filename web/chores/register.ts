// The chores subsystem's pages, cards and services. The schedule and the counts are pure reads
// of the farm state, imported where they are used; nothing of theirs needs registering.
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { resumeCheckOff } from './checkoff/done-form';
import { tickStepFromPhoto } from './steps/steps-dialog';
import { startChoreTimers } from './timers/start-service';

// Check-off and step ticks coming back from the phone's camera; the timers' bar and tick.
registerService('resumeCheckOff', resumeCheckOff);
registerService('tickStepFromPhoto', tickStepFromPhoto);
registerService('startChoreTimers', () => startChoreTimers(() => appState));
