// What other subsystems use of the chores: the alert leads and the phone alarm check.
export { ALERT_LEADS, ALERT_LEAD_LABELS, MAX_ALERTS } from './setup/alert-leads';
export { mountAlarmCheck } from './phone-alarms/alarm-check-panel';
export { backgroundConfigOf, backgroundConfigText, testAlerts } from './alerts';
export { CHORE_TEMPLATES } from './library/chore-templates';
