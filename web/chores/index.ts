// What other subsystems use of the chores: the slot names and times, and the alert leads.
export { DEFAULT_CHORE_TIMES, SLOT_NAMES, type SlotName } from './engine/constants';
export { slotTimes } from './engine/times';
export { ALERT_LEADS, ALERT_LEAD_LABELS, MAX_ALERTS } from './setup/alert-leads';
