// What other subsystems use of sync, devices and settings: the Settings page's groups, restore,
// the device entry, the update check, the relay's wire and this device's sync settings, the farm key
// and its envelope, invite codes and the recovery key, the sync run and the arrivals it brings.
export { SETTINGS_GROUPS } from './settings/groups';
export { settingsGroupOf } from './settings/group-of';
export { groupSettings } from './settings/group-settings';
export { restoreHold, restorePushes } from './restore/restore-hold';
export { restoreRecords, keepRestore, undoRestore, pushRestored } from './restore/restore';
export { recordThisDevice, looksLikePC } from './devices/record-device';
export { isNewerVersion, fetchUpdateInfo } from './update/update-info';
export { checkForUpdates } from './update/check-for-updates';
export { DEFAULT_URL } from './relay/endpoints';
export { syncConfig, saveSyncConfig, type SyncConfig } from './relay/config';
export { syncRequest, sitCall, setSyncVersion, type RelayReply, type RelayTarget } from './relay/request';
export { sha256Hex, tokenDigest, deviceDigest, relayId, eventRelayId } from './relay/digests';
export { syncStatus, setSyncStatus, onSync, type SyncStatus } from './relay/sync-status';
export { syncNow } from './run/sync-run';
export { startSync } from './run/timers';
export { onSitStep } from './run/run-steps';
export { deviceCount, retireOnServer, type DeviceCount } from './run/device-count';
export { onSyncArrivals, type ArrivalsListener } from './run/arrivals';
export { fetchPhotoNow, photoStatus, syncPhotos, type PhotoStatus } from './photos/photo-sync';
export { isKeeper, keptHere } from './photos/keeper';
export { storageCard } from './photos/storage-card';
export { CODE_ALPHABET, base32Encode, base32Decode } from './keys/base32';
export { lock, unlock, importFarmKey, type Sealed } from './keys/seal';
export { prettyCode } from './keys/invite-code';
export { prettyKit, parseKit } from './keys/recovery-kit';
export { startFarm, makeInvite, joinFarm, recoveryKit, restoreFromKit, stopSync } from './keys/farm-setup';
