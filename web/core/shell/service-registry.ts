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

export interface ShellServices {
  // Read while drawing pages.
  refreshPlaceList: () => void;
  paddockList: (state: AppState) => readonly unknown[];
  farmTasks: (state: AppState, date: string) => readonly unknown[];
  taskState: (task: unknown, date: string) => string;
  moveOutTasks: (state: AppState, date: string) => readonly PlannedMoveOut[];
  syncConfig: () => unknown;
  syncStatus: () => SyncStatus;
  syncNow: () => Promise<unknown>;
  /** Fetches one picture from the farm on demand: "ok", "none" (not on the farm yet), "nosync" or "error". */
  fetchPhotoNow: (id: string) => Promise<string>;
  checkForUpdates: (version: string, out: HTMLElement) => unknown;
  isWide: () => boolean;
  rulesPage: (note: string) => string;
  TERMS_VERSION: number;
  termsGate: TermsGate;
  recordBreedingForm: UnitFormCallback;
  batchProcessingForm: UnitFormCallback;
  processingForm: UnitFormCallback;
  exportFileSet: (
    state: AppState,
    toDisplayWeight: (kg: number) => number,
    unitWord: string,
    today: string,
  ) => Record<string, string>;
  exportFolderName: (date: string) => string;
  pastureCsv: (state: AppState, today: string) => PastureTables;
  /** Planned move-outs of open stays without a live move-out chore, for the farm task list. */
  setUpdateGuard: (guard: UpdateGuard) => void;
  updateGuardDialog: (version: string, exportAll: () => Promise<string | null>) => UpdateGuard;
  // Camera resume.
  pendingCameraPhoto: () => Promise<{ draft: CameraDraft; pic?: string | null } | null | undefined>;
  resumeCheckOff: (draft: CameraDraft, pic: string | null) => unknown;
  tickStepFromPhoto: (draft: CameraDraft, pic: string | null) => unknown;
  reportProblemForm: (draft: Record<string, unknown>) => unknown;
  logFeedingForm: (options: Record<string, unknown>, after?: () => void) => unknown;
  sendPictureDialog: (draft: Record<string, unknown>, after?: () => void) => unknown;
  moneyForm: (options: Record<string, unknown>) => unknown;
  /** The person editor of Settings › People: a person to change, or null for a new one. */
  personForm: (person: Person | null) => unknown;
  /** The phone-alerts dialog of one reminder; `big` picks the farm's defaults for critical items and alerts. */
  taskAlertsDialog: (key: string, title: string, big: boolean) => unknown;
  /** Stores the first 8 pictures picked in the file input; answers their picture ids in order. */
  savePickedPhotos: (input: HTMLInputElement) => Promise<string[]>;
  // Started by the start-up, in its order.
  setSyncVersion: (version: string) => void;
  startAlerts: () => unknown;
  startSync: () => unknown;
  startBackgroundConfig: () => unknown;
  setAlarmPermissionAsk: (ask: () => unknown) => unknown;
  alertsAllowed: (ask: boolean) => unknown;
  startChoreTimers: () => unknown;
  startChoreCheers: () => unknown;
  /** Plays today's celebration scene for a person; answers null (or nothing) when no scene plays. */
  celebrate: (pid: string | null) => unknown;
  recordThisDevice: (version: string) => unknown;
  dailyUpdateCheck: (version: string) => unknown;
  setAlertSink: (sink: (text: string) => void) => unknown;
  nextProblemPopup: () => unknown;
  medicalPopup: (forced?: boolean) => unknown;
  callLogPrompt: () => unknown;
  makeSnapshot: () => unknown;
  dailyPhotoCleanup: () => unknown;
  /** The scene played today on this device for the person, else null; and playing it again unrecorded. */
  todaysCelebration: (pid: string | null) => string | null;
  playCelebration: (id: string, pid?: string | null) => unknown;
  /** The number of restored records held on this device only, or null when no restore waits. */
  restoreHold: () => { n: number } | null;
  /** The phone's blocking alarm problem (empty when none), and the alarm-check panel drawn into a box. */
  alarmProblem: () => string;
  alarmCheckPanel: (box: HTMLElement) => unknown;
}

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
