// The health subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { PageShell } from '../core/shell/page-registry';
import type { TermsGate } from '../core/shell/service-registry';
import type { lateOrDueCount } from './care/farm-tasks';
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
    /** How many of the farm's care reminders are late or due on a day (the Today badge). */
    lateOrDueCount: typeof lateOrDueCount;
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
