// Functions of other subsystems that the page shell and the start-up call, registered by name.
// A name nobody registered is skipped: its feature is simply absent from this build.
import type { AppState } from '../state/app-state';
import type { Graze } from '../state/types/pastures';
import type { Person } from '../state/types/people';
import type { UnitFormCallback } from './page-registry';
import { typedRegistry } from './typed-registry';

export interface SyncStatus {
  state: 'off' | 'busy' | 'ok' | 'error' | string;
  last?: number | string | null;
  msg?: string;
  sent?: number;
  got?: number;
}

/** A form's fields kept while the phone's camera was open; `t` names the asking form. */
export interface CameraDraft {
  t: string;
  lines?: string[];
  at?: number;
  [field: string]: unknown;
}

/** Rows of cells, the header row first. */
export type CsvTable = readonly (readonly unknown[])[];

/** The three pasture tables of the record export. */
export interface PastureTables {
  paddocks: CsvTable;
  moves: CsvTable;
  grass: CsvTable;
}

/** A planned move-out of a grazing spell, for the farm's task list. */
export interface PlannedMoveOut {
  g: Graze;
  due: string;
  key: string;
  title: string;
}

export type UpdateGuard = (version: string) => Promise<boolean>;
export type TermsGate = (agreed: number, onAgree: (name: string) => Promise<unknown>, kids: boolean) => Promise<unknown>;

/**
 * Every service by name. Each subsystem adds the services it registers to this interface in its
 * registry-types.ts (interface merging), with their signatures; a name nobody declares does not
 * exist for core.
 */
export interface ShellServices {}

export type ServiceName = keyof ShellServices;

const services = typedRegistry<ShellServices>();

/** A subsystem registers one of its functions (or values) under its name. */
export function registerService<N extends ServiceName>(name: N, impl: ShellServices[N]): void {
  services.set(name, impl);
}

/** The registered function or value, or undefined while nobody provides it. */
export function service<N extends ServiceName>(name: N): ShellServices[N] | undefined {
  return services.get(name);
}
