// The animal a picture alert names.
import type { AppState } from '../../core/state/app-state';

export function animalOf(state: AppState, uid: string | null | undefined): string {
  const unit = uid ? state.units.get(uid) : undefined;
  return unit ? unit.name || unit.tag || '' : '';
}
