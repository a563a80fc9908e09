// The youth subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { Person } from '../core/state/types/people';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    /** The person editor of Settings › People: a person to change, or null for a new one. */
    personForm: (person: Person | null) => unknown;
  }
}
