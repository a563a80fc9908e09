// The animal pages read withdrawal holds through the services health registers at start-up;
// tests of those pages register the same functions.
import { registerService } from '../../../../web/core/shell/service-registry';
import { blankWithdrawalChecks } from '../../../../web/health/withdrawal/checks';
import { holdBadges } from '../../../../web/health/withdrawal/displays';
import { activeWithdrawals } from '../../../../web/health/withdrawal/holds';

export function registerHealthServices(): void {
  registerService('holdBadges', holdBadges);
  registerService('activeWithdrawals', activeWithdrawals);
  registerService('blankWithdrawalChecks', blankWithdrawalChecks);
}
