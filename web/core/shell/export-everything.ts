import { exportWindow } from '../kit/export-window';
import { localToday } from '../dates';
import { toDisplayWeight, weightUnit } from '../queries';
import { appState } from '../store/records';
import { service } from './service-registry';

export const EXPORT_EVERYTHING_NOTE =
  'Every list as a CSV file (opens in Excel / Google Sheets), the full record log and your pictures. Each export gets its own folder. Copy it to a USB stick or cloud drive now and then.';

/** Every list, the record log and the pictures through the export window; the folder, or null. */
export async function exportEverything(): Promise<string | null> {
  const fileSet = service('exportFileSet');
  const folderName = service('exportFolderName');
  if (!fileSet || !folderName) return null;
  const today = localToday();
  return exportWindow('Export everything', folderName(today), fileSet(appState, (kg) => toDisplayWeight(kg, appState.farm.units), weightUnit(appState.farm.units), today), {
    photos: true,
    note: EXPORT_EVERYTHING_NOTE,
  });
}
