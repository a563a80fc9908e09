// The grazing dialogs, bound to the running pages; the Pastures pages open them.
import { grazing } from '../places-wiring';
import { askMoveOut, askMoveOutForTasks, moveOutForm, type MoveOutPreset } from './move-out-form';
import { editGrazeForm } from './edit-graze-form';
import { grassCheckForm } from './grass-check-form';
import { moveInForm, type MoveInPreset } from './move-in-form';
import { paddockForm, pickPaddockPlace } from './paddock-form';

export const grazingDialogs = {
  pickPaddockPlace: (after?: () => void) => pickPaddockPlace(grazing, after),
  paddockForm: (place: string, after?: () => void) => paddockForm(grazing, place, after),
  moveInForm: (preset?: MoveInPreset, after?: () => void) => moveInForm(grazing, preset, after),
  moveOutForm: (gid: string, preset?: MoveOutPreset, after?: () => void) => moveOutForm(grazing, gid, preset, after),
  editGrazeForm: (gid: string, after?: () => void) => editGrazeForm(grazing, gid, after),
  grassCheckForm: (place: string, id: string | null, after?: () => void) => grassCheckForm(grazing, place, id, after),
  askMoveOut: (cid: string) => askMoveOut(grazing, cid),
  askMoveOutForTasks: (keys: readonly string[]) => askMoveOutForTasks(grazing, keys),
};
