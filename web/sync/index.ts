// What other subsystems use of sync, devices and settings.
export { SETTINGS_GROUPS } from './settings/groups';
export { settingsGroupOf } from './settings/group-of';
export { groupSettings } from './settings/group-settings';
export { restoreHold, restorePushes } from './restore/restore-hold';
export { restoreRecords, keepRestore, undoRestore, pushRestored } from './restore/restore';
export { recordThisDevice, looksLikePC } from './devices/record-device';
export { isNewerVersion, fetchUpdateInfo } from './update/update-info';
export { checkForUpdates } from './update/check-for-updates';
