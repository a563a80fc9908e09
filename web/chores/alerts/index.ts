// Alerts planned ahead with stable ids.
export { ALERT_LEADS, ALERT_LEAD_LABELS } from '../setup/alert-leads';
export { alertId } from './alert-id';
export { atTime, leadTime } from './alert-time';
export { planAlerts } from './plan-alerts';
export type { AlertPlanItem, PlanOptions } from './plan-types';
