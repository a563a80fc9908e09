// Sync's services for the page shell: this device's sync settings, the status and the version header.
import { registerService } from '../core/shell/service-registry';
import { syncConfig } from './relay/config';
import { setSyncVersion } from './relay/request';
import { syncStatus } from './relay/sync-status';

registerService('syncConfig', syncConfig);
registerService('syncStatus', syncStatus);
registerService('setSyncVersion', setSyncVersion);
