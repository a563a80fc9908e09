// The notice shown instead of chore set-up outside parent mode.
import { tell } from '../../core/kit/modal';

export const PARENT_ONLY_TITLE = 'Parent devices only';
export const PARENT_ONLY_TEXT =
  'Chores are made and assigned on the PC or a parent phone. Ask a parent to make this phone a parent device (Settings > Devices).';

export function parentOnlyNotice(): Promise<void> {
  return tell(PARENT_ONLY_TITLE, PARENT_ONLY_TEXT);
}
