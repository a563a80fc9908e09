// The last export of this device that held the record log, as the export window noted it.
import { LAST_EXPORT_KEY } from '../../core/kit/export-window';
import { readKeyQuietly } from '../../core/store/local-storage';

export interface LastExport {
  at: string;
  to: string;
}

export function lastExport(): LastExport | null {
  try {
    const stored: unknown = JSON.parse(readKeyQuietly(LAST_EXPORT_KEY) ?? 'null');
    if (!stored || typeof stored !== 'object') return null;
    const { at, to } = stored as Record<string, unknown>;
    return typeof at === 'string' && Number.isFinite(Date.parse(at)) ? { at, to: typeof to === 'string' ? to : '' } : null;
  } catch {
    return null;
  }
}
