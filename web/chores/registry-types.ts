// The chores subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { PageShell } from '../core/shell/page-registry';
import type { CameraDraft } from '../core/shell/service-registry';
import type { Activity } from '../core/state/types/people';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    isWide: () => boolean;
    resumeCheckOff: (draft: CameraDraft, pic: string | null) => unknown;
    tickStepFromPhoto: (draft: CameraDraft, pic: string | null) => unknown;
    setAlarmPermissionAsk: (ask: () => unknown) => unknown;
    startChoreTimers: () => unknown;
    startChoreCheers: () => unknown;
    /** The cheer pop-up: a bigger, brighter note than a toast. */
    cheerToast: (text: string, big?: boolean) => void;
    /** The activity form: a new entry of the member, or the entry to change. */
    activityForm: (person: string | null, entry?: Activity | null) => unknown;
    startAlerts: () => unknown;
    alertsAllowed: (ask: boolean) => unknown;
    setAlertSink: (sink: (text: string) => void) => unknown;
  }
}

declare module '../core/shell/page-registry' {
  interface PageDrawers {
    todayPage: () => unknown;
    kidsHome: (shell: PageShell, exit: () => void) => unknown;
    choresPage: (shell: PageShell) => unknown;
    boardPage: (shell: PageShell) => unknown;
    reportCardPage: (arg?: string) => unknown;
  }
}
