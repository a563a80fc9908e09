// The documents subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { CameraDraft } from '../core/shell/service-registry';
import type { AppState } from '../core/state/app-state';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    exportFileSet: (
      state: AppState,
      toDisplayWeight: (kg: number) => number,
      unitWord: string,
      today: string,
    ) => Record<string, string>;
    exportFolderName: (date: string) => string;
    dailyPhotoCleanup: () => unknown;
    sendPictureDialog: (draft: Record<string, unknown>, after?: () => void) => unknown;
    pendingCameraPhoto: () => Promise<{ draft: CameraDraft; pic?: string | null } | null | undefined>;
  }
}
