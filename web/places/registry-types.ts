// The places subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { PageShell } from '../core/shell/page-registry';
import type { PastureTables, PlannedMoveOut } from '../core/shell/service-registry';
import type { AppState } from '../core/state/app-state';
import type { Chore } from '../core/state/types/chores';
import type { LogFeedingOptions } from './feed/log-feeding';
import type { ProblemDraft } from './problems/report-form';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    refreshPlaceList: () => void;
    /** The farm's paddocks; the shell only asks whether there are any. */
    paddockList: (state: AppState) => readonly unknown[];
    moveOutTasks: (state: AppState, date: string) => readonly PlannedMoveOut[];
    pastureCsv: (state: AppState, today: string) => PastureTables;
    reportProblemForm: (draft: ProblemDraft) => unknown;
    logFeedingForm: (options: LogFeedingOptions, after?: () => void) => unknown;
    nextProblemPopup: () => unknown;
    /** The scoops a feeding chore usually gives (the farm sitter's guide lists it). */
    usualScoops: (state: AppState, chore: Chore) => number;
  }
}

declare module '../core/shell/page-registry' {
  interface PageDrawers {
    locationsPage: (shell: PageShell, mode?: 'map') => unknown;
    placePage: (shell: PageShell, path: string) => unknown;
    pasturesPage: (shell: PageShell, paddock?: string) => unknown;
    equipmentPage: (shell: PageShell, arg?: string) => unknown;
    feedPage: (shell: PageShell) => unknown;
  }
}
