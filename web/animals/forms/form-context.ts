// What the record dialogs of the animal page need from the running program.
import type { NewRecord } from '../../core/log/new-record';
import type { AppState } from '../../core/state/app-state';

export interface FormContext {
  /** The farm as it is now (read afresh after every append). */
  state: () => AppState;
  append: (...records: NewRecord[]) => Promise<void>;
  today: () => string;
  newId: () => string;
  deviceId: () => string;
  parentMode: () => boolean;
  /** This device records treatments (a parent device, or one given the permission). */
  mayTreat: () => boolean;
  /** Opens the Animals list. */
  openList: () => void;
}
