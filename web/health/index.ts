// The health subsystem's face to the other subsystems: everything they may use, and nothing else.
export { animalReminders, beeSeason, groupTasks, miteThreshold, type TaskState } from './care';
export { type CareTask } from './care/care-task';
export { farmTasks, lateOrDueCount } from './care/farm-tasks';
export { taskState } from './care/task-state';
export { keepApartWarning } from './horses/barn-sheet';
export { treatmentsOf, warnLine } from './rules';
export { whyLink } from './rules/why';
export { activeWithdrawals, type WithdrawalHold } from './withdrawal';
export { holdsBoard, withdrawalsPreview } from './withdrawal/displays';
export { withdrawalsToday } from './withdrawal/holds';
export { type WithdrawalKind } from './withdrawal/withdrawal-values';
