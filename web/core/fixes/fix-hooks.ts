// What the subsystem owning a record kind adds to the fix form of that kind, and how the fix
// sheet's heading is worded. A kind with no hooks is fixed field by field as typed.
import type { EventData } from '../log/event';
import { typedRegistry } from '../shell/typed-registry';

export interface FixKindHooks {
  /** One field was read from the form; `original` is the entry's data before the fix. */
  fieldRead?: (data: EventData, original: EventData, key: string, value: unknown) => void;
  /** Every field was read. */
  formRead?: (data: EventData) => void;
  /** The fixed entry is about to be written in place of `versions` (the entry and its series). */
  beforeWrite?: (data: EventData, versions: readonly EventData[]) => void;
  /** A line the form shows above its save button: what a fix of this kind will not do. */
  formNote?: string;
  /** The toast after the save when what was written differs from what was typed; null keeps "Fixed". */
  savedToast?: (typed: EventData, written: EventData) => string | null;
}

const kindHooks = new Map<string, FixKindHooks>();

export function registerFixHooks(kind: string, hooks: FixKindHooks): void {
  kindHooks.set(kind, hooks);
}

export function fixHooks(kind: string): FixKindHooks | undefined {
  return kindHooks.get(kind);
}

interface FixWording {
  /** The heading's case; until registered, only the first letter is raised. */
  headingCase: (text: string) => string;
}

const wording = typedRegistry<FixWording>();

export function registerFixWording<N extends keyof FixWording>(name: N, impl: FixWording[N]): void {
  wording.set(name, impl);
}

export function fixHeading(text: string): string {
  const shape = wording.get('headingCase');
  return shape ? shape(text) : text.charAt(0).toUpperCase() + text.slice(1);
}
