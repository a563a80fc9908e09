// The farm's picture keep limits: its own values, field by field, else the defaults.
import type { AppState } from '../../core/state/app-state';
import { PHOTO_KEEP_DEFAULTS, type PhotoKeep } from '../../core/state/farm-settings';

const whole = (value: unknown, fallback: number): number =>
  (typeof value === 'number' && Number.isFinite(value) && value >= 0 ? Math.round(value) : fallback);

export function photoKeepLimits(state: AppState): PhotoKeep {
  const own = state.farm.photoKeep ?? {};
  return {
    fun: whole(own.fun, PHOTO_KEEP_DEFAULTS.fun),
    otherDays: whole(own.otherDays, PHOTO_KEEP_DEFAULTS.otherDays),
    otherCount: whole(own.otherCount, PHOTO_KEEP_DEFAULTS.otherCount),
    choreDays: whole(own.choreDays, PHOTO_KEEP_DEFAULTS.choreDays),
  };
}
