// The animals subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { PageShell, UnitFormCallback } from '../core/shell/page-registry';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    recordBreedingForm: UnitFormCallback;
    /** Stores the first 8 pictures picked in the file input; answers their picture ids in order. */
    savePickedPhotos: (input: HTMLInputElement) => Promise<string[]>;
  }
}

declare module '../core/shell/page-registry' {
  interface PageDrawers {
    animalsPage: () => unknown;
    animalPage: (uid: string) => unknown;
    addPage: () => unknown;
    pairingPage: (shell: PageShell, arg: string | undefined, onPair: UnitFormCallback) => unknown;
  }
}
