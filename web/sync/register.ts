// The sync subsystem's registrations: the Settings page and its own cards, the device list entry,
// the update check, the restore of an export, and this device's sync settings, status and version header.
import './registry-types';
import { isParentMode } from '../core/authority/parent-mode';
import { registerCard } from '../core/shell/card-registry';
import { registerPage } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { appState, deviceId } from '../core/store/records';
import { settingsPage } from './settings/settings-page';
import { farmCard } from './settings/farm-card';
import { choreTimesCard, feedTrackingCard, phoneAlertsCard } from './settings/chore-cards';
import { wireAlertRows } from './settings/alert-rows';
import { peopleCard, themeCard, thisDeviceCard } from './settings/device-cards';
import { wirePeopleCard, wireThemeCard, wireThisDeviceCard } from './settings/device-wiring';
import { cheersCard, timersCard, wireCheersCard, wireTimersCard } from './settings/habit-cards';
import { aboutCard, datesCard, rulesCard, typedBreedsCard } from './settings/info-cards';
import { wireAboutCard } from './settings/about-wiring';
import { recordsCard, wireRecordsCard } from './settings/records-card';
import { pedigreeImportCard, spreadsheetImportCard, wireImportCard, wirePedigreeCard } from './import/import-cards';
import { devicesCard } from './devices/devices-card';
import { wireDevicesCard } from './devices/devices-wiring';
import { recordThisDevice } from './devices/record-device';
import { checkForUpdates, dailyUpdateCheck } from './update/check-for-updates';
import { phoneUpdateCallback, setUpdateGuard } from './update/start-update';
import { updateGuardDialog } from './update/guard-dialog';
import { restoreHold } from './restore/restore-hold';
import { syncConfig } from './relay/config';
import { setSyncVersion } from './relay/request';
import { syncStatus } from './relay/sync-status';
import { backgroundReport, startBackgroundConfig } from './background/background-check';
import { syncNow } from './run/sync-run';
import { startSync } from './run/timers';
import { deviceCount } from './run/device-count';
import { DEFAULT_URL } from './relay/endpoints';
import { onSync } from './relay/sync-status';
import { recentArrivals } from '../core/store/arrivals';
import { syncCard } from './card/sync-card';
import { wireSyncCard } from './card/sync-card-wiring';
import { onStatusChange } from './card/status-listener';
import { onPhoneAgent } from './card/card-text';
import { fetchPhotoNow, photoStatus, syncPhotos } from './photos/photo-sync';
import { isKeeper } from './photos/keeper';
import { storageCard } from './photos/storage-card';
import { onSitStep, setPictureStep } from './run/run-steps';
import { sitterStep } from './sitter/sitter-step';
import { sitterLinksCard } from './sitter/sitter-card';
import { wireSitterLinks } from './sitter/sitter-card-wiring';
import { sitterLockedUntil, skippedCount } from './sitter/sitter-books';
import { isParentDevice } from '../core/authority/device-authority';
import { localToday } from '../core/dates';
import { settle } from '../core/kit/save';

registerPage('settingsPage', settingsPage);

// The page's own cards, at their places among the cards of the other subsystems.
registerCard('settings', { key: 'theme', order: 1, html: () => themeCard(), wire: (root, redraw) => wireThemeCard(root, () => redraw('device')) });
registerCard('settings', { key: 'farm', order: 10, html: farmCard });
registerCard('settings', { key: 'choreTimes', order: 11, html: choreTimesCard });
registerCard('settings', { key: 'cheers', order: 12, html: () => cheersCard(), wire: (root) => wireCheersCard(root) });
registerCard('settings', { key: 'alerts', order: 13, html: (state) => phoneAlertsCard(state, isParentMode(state)), wire: (root) => wireAlertRows(root) });
registerCard('settings', { key: 'timers', order: 14, html: () => timersCard(), wire: (root) => wireTimersCard(root) });
registerCard('settings', { key: 'feedModes', order: 15, html: feedTrackingCard });
registerCard('settings', {
  key: 'devices',
  order: 16,
  html: (state) => devicesCard(state, deviceId(), isParentMode(state), deviceCount()),
  wire: (root, redraw) => wireDevicesCard(root, () => redraw('people')),
});
const syncCardHtml = (): string =>
  syncCard({
    state: appState,
    config: syncConfig(),
    status: syncStatus(),
    arrivals: recentArrivals(),
    parentMode: isParentMode(appState),
    phone: onPhoneAgent(),
    defaultUrl: DEFAULT_URL,
  });
const redrawPeople = (): void => settingsPage('people');
registerCard('settings', { key: 'sync', order: 17, html: syncCardHtml, wire: (root, redraw) => wireSyncCard(root, () => redraw('people')) });
onSync((status) => onStatusChange(status, { html: syncCardHtml, wire: (root) => wireSyncCard(root, redrawPeople) }));
const sitterCardHtml = (): string =>
  sitterLinksCard({
    state: appState,
    parent: isParentDevice(appState, deviceId()),
    syncOn: syncConfig() !== null,
    today: localToday(),
    skipped: skippedCount,
    lockedUntil: sitterLockedUntil,
  });
registerCard('settings', { key: 'sitterLinks', order: 17.5, html: sitterCardHtml, wire: (root, redraw) => wireSitterLinks(root, () => redraw('people')) });
registerCard('settings', { key: 'people', order: 21, html: peopleCard, wire: (root) => wirePeopleCard(root) });
registerCard('settings', { key: 'thisDevice', order: 22, html: thisDeviceCard, wire: (root) => wireThisDeviceCard(root) });
registerCard('settings', { key: 'breeds', order: 23, html: typedBreedsCard });
registerCard('settings', {
  key: 'records',
  order: 24,
  html: (state) => recordsCard(isParentMode(state)),
  wire: (root, redraw) => wireRecordsCard(root, () => redraw('backup')),
});
registerCard('settings', {
  key: 'storage',
  order: 25,
  html: (state) => storageCard(isKeeper(state), onPhoneAgent(), photoStatus(), syncConfig() !== null),
});
registerCard('settings', { key: 'sheetImport', order: 18, parentOnly: true, html: () => spreadsheetImportCard(), wire: (root) => wireImportCard(root) });
registerCard('settings', { key: 'pedigreeImport', order: 19, parentOnly: true, html: () => pedigreeImportCard(), wire: (root) => wirePedigreeCard(root) });
registerCard('settings', { key: 'rules', order: 26, html: () => rulesCard() });
registerCard('settings', { key: 'dates', order: 27, html: () => datesCard() });
registerCard('settings', { key: 'about', order: 28, html: aboutCard, wire: (root) => wireAboutCard(root) });

registerService('syncConfig', syncConfig);
registerService('syncStatus', syncStatus);
registerService('syncNow', syncNow);
registerService('startSync', startSync);
registerService('fetchPhotoNow', fetchPhotoNow);
setPictureStep(syncPhotos, () => isKeeper());
onSitStep(sitterStep);
registerService('setSyncVersion', setSyncVersion);
registerService('startBackgroundConfig', startBackgroundConfig);
registerService('recordThisDevice', (version) => settle(recordThisDevice(version)));
registerService('checkForUpdates', (version, out) => settle(checkForUpdates(version, out)));
registerService('dailyUpdateCheck', (version) => dailyUpdateCheck(version));
registerService('setUpdateGuard', setUpdateGuard);
registerService('updateGuardDialog', updateGuardDialog);
registerService('restoreHold', () => {
  const hold = restoreHold();
  return hold ? { n: hold.n } : null;
});

(window as unknown as { __wbqUpdate?: (event: string, value: unknown) => void }).__wbqUpdate = phoneUpdateCallback;
(window as unknown as { __wbqBg?: (state: unknown, text: unknown) => void }).__wbqBg = backgroundReport;
