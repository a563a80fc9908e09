// What a picked export holds: its records, damaged lines, the records new to this device, and its farm's name.
import type { RestoreCandidate } from './restore';

export const PICTURE_FILE = /^p[A-Za-z0-9-]+\.(jpe?g)$/i;
export const DIFFERENT_FARM_MIN_EVENTS = 20;

export interface ExportReading {
  records: number;
  damaged: number;
  fresh: RestoreCandidate[];
  known: number;
  farmName: string;
}

export function isRecordFileName(name: string): boolean {
  return /\.jsonl$/i.test(name);
}

export function pictureIdOf(name: string): string | null {
  return PICTURE_FILE.test(name) ? name.replace(/\.jpe?g$/i, '') : null;
}

/** Reads an export's record file against the ids this device has. */
export function readExport(text: string, has: (id: string) => boolean): ExportReading {
  let records = 0;
  let damaged = 0;
  let known = 0;
  let farmName = '';
  const fresh: RestoreCandidate[] = [];
  const taken = new Set<string>();
  for (const raw of text.split('\n')) {
    const line = raw.endsWith('\r') ? raw.slice(0, -1) : raw;
    if (line.trim() === '') continue;
    let v: unknown;
    try {
      v = JSON.parse(line);
    } catch {
      damaged++;
      continue;
    }
    if (!v || typeof v !== 'object' || Array.isArray(v)) {
      damaged++;
      continue;
    }
    const r = v as Record<string, unknown>;
    if (typeof r.id !== 'string' || typeof r.kind !== 'string') {
      damaged++;
      continue;
    }
    records++;
    const data = r.data && typeof r.data === 'object' && !Array.isArray(r.data) ? (r.data as Record<string, unknown>) : {};
    if (r.kind === 'farm.set' && typeof data.name === 'string' && data.name.trim() !== '') farmName = data.name;
    if (has(r.id)) {
      known++;
      continue;
    }
    // A record the store could not take (no time) would leave the restore's count short: it is damaged here.
    if (typeof r.at !== 'string') {
      records--;
      damaged++;
      continue;
    }
    if (taken.has(r.id)) continue;
    taken.add(r.id);
    fresh.push({ id: r.id, at: r.at, dev: typeof r.dev === 'string' ? r.dev : '', kind: r.kind, data });
  }
  return { records, damaged, fresh, known, farmName };
}

/** The export looks like another farm's: new records, a device with more than 20 events, and none of the export's. */
export function looksLikeOtherFarm(reading: ExportReading, deviceEvents: number, picked: boolean): boolean {
  return picked && reading.fresh.length > 0 && deviceEvents > DIFFERENT_FARM_MIN_EVENTS && reading.known === 0;
}

export function restoreQuestion(reading: ExportReading | null, pictures: number): string {
  let text = reading ? `${reading.records} records in the backup, ${reading.fresh.length} of them not on this device` : 'No record log picked';
  if (reading && reading.damaged > 0) text += ` (${reading.damaged} damaged lines will be skipped)`;
  if (pictures > 0) text += `, and ${pictures} pictures`;
  return text + '. They are added on this device first; nothing here is deleted or changed, and you can Undo it until you press Keep. Go ahead?';
}
