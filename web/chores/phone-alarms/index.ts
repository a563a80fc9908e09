// Step timers that ring on the phone's own alarm clock, and the check that they can.
export { phoneAlarmList, pushPhoneAlarms, readAlarmStatus, readAlarmLog, copyAlarmLog, setAlarmPermissionAsk } from './alarm-bridge';
export { parseAlarmLog } from './alarm-status';
export { alarmChecklist, alarmProblem, makerTips } from './alarm-checklist';
export { mountAlarmCheck, renderAlarmCheck } from './alarm-check-panel';
