// The daily run of the picture clean-up on a parent device: once a calendar day unless forced;
// it only appends records, and each device's picture store follows the replayed state.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { recordMaker, type NewRecord } from '../../core/log/new-record';
import { photoDelete } from '../../core/records/pictures/picture-store';
import type { AppState } from '../../core/state/app-state';
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { appendEvents, appState } from '../../core/store/records';
import { dayCleanupPlan, type CleanupPlan } from './cleanup-plan';

export const CLEANUP_KEY = 'wbq-photo-cleanup';
export const DECLINED_WHY = 'turned down 30+ days ago';

const photoCleanup = recordMaker<{ remove: CleanupPlan['remove']; thin: string[] }>('photo.cleanup');

/** The one batch a plan writes: the clean-up when it removes or thins, and a delete per turned-down picture. */
export function cleanupRecords(plan: CleanupPlan): NewRecord[] {
  const records: NewRecord[] = [];
  if (plan.remove.length > 0 || plan.thin.length > 0) records.push(photoCleanup({ remove: plan.remove, thin: plan.thin }));
  for (const photo of plan.declined) records.push({ ...photoDelete({ photo, by: null }), data: { photo, by: null, why: DECLINED_WHY } });
  return records;
}

export interface CleanupDeps {
  parentMode: () => boolean;
  today: () => string;
  state: () => AppState;
  append: (...records: NewRecord[]) => Promise<void>;
}

const LIVE: CleanupDeps = { parentMode: () => isParentMode(), today: localToday, state: () => appState, append: appendEvents };

/** Runs the clean-up; the number of pictures handled (0 off a parent device or already run today). */
export async function dailyPhotoCleanup(forced = false, deps: CleanupDeps = LIVE): Promise<number> {
  if (!deps.parentMode()) return 0;
  const today = deps.today();
  if (!forced && readKeyQuietly(CLEANUP_KEY) === today) return 0;
  writeKeyQuietly(CLEANUP_KEY, today);
  const plan = dayCleanupPlan(deps.state(), today);
  const records = cleanupRecords(plan);
  if (records.length === 0) return 0;
  await deps.append(...records);
  return plan.remove.length + plan.thin.length + plan.declined.length;
}
