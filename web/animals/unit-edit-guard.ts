// Before a page writes `unit.edit` for the pedigree or the growth fields: the replay drops such an
// edit from a device that isn't a parent device after the cut-off, so the page refuses it first.
import { isRestricted } from '../core/authority/device-authority';
import { clockIso } from '../core/clock';
import { tell } from '../core/kit/modal';
import type { AppState } from '../core/state/app-state';
import { deviceId } from '../core/store/records';
import { settle } from '../core/kit/save';

export const PARENTS_ONLY_TITLE = 'Parent devices only';
export const PARENTS_ONLY_TEXT = 'Pedigrees and growth targets are changed on the PC or a parent phone.';

/** True when an edit written now by this device would be replayed; otherwise says so. */
export function mayEditUnitFields(state: AppState): boolean {
  const probe = { id: '', at: clockIso(), dev: deviceId(), kind: 'unit.edit', data: {} };
  if (!isRestricted(state, probe)) return true;
  settle(tell(PARENTS_ONLY_TITLE, PARENTS_ONLY_TEXT));
  return false;
}
