// Sync's services as core's registries know them: declared here, registered in register.ts.
import type { SyncStatus, UpdateGuard } from '../core/shell/service-registry';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    syncConfig: () => unknown;
    syncStatus: () => SyncStatus;
    syncNow: () => Promise<unknown>;
    /** Fetches one picture from the farm on demand: "ok", "none" (not on the farm yet), "nosync" or "error". */
    fetchPhotoNow: (id: string) => Promise<string>;
    checkForUpdates: (version: string, out: HTMLElement) => unknown;
    setUpdateGuard: (guard: UpdateGuard) => void;
    updateGuardDialog: (version: string, exportAll: () => Promise<string | null>) => UpdateGuard;
    setSyncVersion: (version: string) => void;
    startSync: () => unknown;
    startBackgroundConfig: () => unknown;
    recordThisDevice: (version: string) => unknown;
    dailyUpdateCheck: (version: string) => unknown;
    /** The number of restored records held on this device only, or null when no restore waits. */
    restoreHold: () => { n: number } | null;
  }
}

export {};
