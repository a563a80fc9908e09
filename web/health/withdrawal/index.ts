// Withdrawal holds: worked out from the treatments, never stored.
export { activeWithdrawals, withdrawalsToday } from './holds';
export type { WithdrawalHold, UnitHold, WithdrawalsToday } from './holds';
export {
  changedWithdrawals, blankWithdrawalChecks, missingWithdrawals, unreadableWithdrawals, versionSignature, DRY_CHECK_DAYS,
} from './checks';
export type { BlankCheck, TreatmentNotice, UnreadableNotice } from './checks';
export { holdBadges, holdsBoard, withdrawalsPreview } from './displays';
export { clearDates } from './clear-dates';
export { readWithdrawalAmount } from './withdrawal-values';
export type { WithdrawalKind } from './withdrawal-values';
