// The care-schedule engine: each animal's reminders from its species pack and the farm's records.
export type { CareTask, TaskState } from './care-task';
export {
  LATE_DROP_DAYS, SEASON_ANCHORS, REPEAT_LIMIT_DAYS, SOON_DAYS, DEFAULT_MITE_THRESHOLD, MARE_CYCLE_DAYS, PAPER_KINDS,
  DEWORM_WORDS, anchorWord,
} from './care-words';
export { beeSeason, miteThreshold, seasonAnchorDate } from './seasons';
export { regionApplies, milestoneApplies } from './milestone-tests';
export { careSchedule } from './care-schedule';
export { isBreedingMare, nextMareHeat } from './mare-heat';
export { taskState } from './task-state';
export { farmTasks, lateOrDueCount } from './farm-tasks';
export type { FarmTaskOptions } from './farm-tasks';
export { groupTasks } from './group-tasks';
export { PASTURE_MOVE } from './pasture-moves';
export { animalReminders } from './animal-reminders';
