// Alerts planned ahead with stable ids.
export { ALERT_LEADS, ALERT_LEAD_LABELS } from '../setup/alert-leads';
export { alertId } from './alert-id';
export { atTime, leadTime } from './alert-time';
export { planAlerts } from './plan-alerts';
export type { AlertPlanItem, PlanOptions } from './plan-types';
export { backgroundConfigOf, backgroundConfigText, type BackgroundConfig, type RelayPlace } from './background-config';
export { alertsForArrivals, alertsAllowed, releaseHeldAlerts, setAlertSink, startAlerts, testAlerts } from './alert-services';
export { inQuietHours } from './quiet-hours';
