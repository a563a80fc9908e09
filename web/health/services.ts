// The health subsystem's services: what lower subsystems (the animal pages) ask of the withdrawal
// holds through core's service registry, typed here and registered in `register.ts`.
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
  }
}
