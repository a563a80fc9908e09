// The date reader of the health and production dialogs: the kit's past-date reader, which alerts
// "Type a date like 10/25/2026 (Or tap 📅)." or "That date is in the future." and gives null.
export { readPastDate as dialogPastDate } from '../core/kit/date-fields';
