// The health subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { PageShell } from '../core/shell/page-registry';
import type { TermsGate } from '../core/shell/service-registry';
import type { AppState } from '../core/state/app-state';
import type { CareTask } from './care/care-task';
import type { taskState } from './care/task-state';
import type { blankWithdrawalChecks } from './withdrawal/checks';
import type { holdBadges } from './withdrawal/displays';
import type { activeWithdrawals } from './withdrawal/holds';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    /** The withdrawal chips of an animal's status line. */
    holdBadges: typeof holdBadges;
    /** The animal's withdrawal holds in force on a day. */
    activeWithdrawals: typeof activeWithdrawals;
    /** Treatments that hold milk or eggs but have no withdrawal time typed. */
    blankWithdrawalChecks: typeof blankWithdrawalChecks;
    /** The farm's care reminders due by a day, and the state of one on a day. */
    farmTasks: (state: AppState, date: string) => readonly CareTask[];
    taskState: typeof taskState;
    rulesPage: (note: string) => string;
    TERMS_VERSION: number;
    termsGate: TermsGate;
    medicalPopup: (forced?: boolean) => unknown;
    callLogPrompt: () => unknown;
  }
}

declare module '../core/shell/page-registry' {
  interface PageDrawers {
    horsesPage: (shell: PageShell) => unknown;
    horseCardPage: (shell: PageShell, uid: string) => unknown;
    stallCardPage: (shell: PageShell, uid: string) => unknown;
    horseFormsPage: (shell: PageShell) => unknown;
    boardStatementPage: (shell: PageShell, arg: string) => unknown;
  }
}
