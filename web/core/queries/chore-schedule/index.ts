// The chore schedule: pure reads of the farm state that every chore screen, alert and count shares.
export { SEASONS, DEFAULT_CHORE_TIMES, SLOT_NAMES, type Season, type SlotName, type ChoreSlot } from './constants';
export { seasonOf, inChoreWindow, hasChoreWindow, farmHemisphere, type Hemisphere } from './seasons';
export { isChoreDue, choreDueDates, assignedTo } from './due';
export {
  slotTimes, choreTime, choreTimeText, choreSlot, clock12, doneByFor, hasSlotDeadlines, doneByText, doneByAppliesTo,
  effectiveChoreTime,
} from './times';
export { choresForDay, occasionalChores, lastDone, type ChoreDue, type DayListOptions } from './day-list';
export { learnedTimes } from './learned-times';
export { checkEarlyMinutes, opensAt, splitByOpening, type OpeningSplit } from './opening';
export { choreStats, type ChoreStats } from './stats';
export { choreScheduleText } from './schedule-text';
