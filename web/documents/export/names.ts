// The names the export tables write for references: animals, people, chores, pictures.
import { unitName } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import { cellText } from '../csv/csv-text';

export interface ExportNames {
  /** "" for an empty id, "?" for an id that names no unit. */
  unit: (uid: string | null | undefined) => string;
  /** The person's name, or "" when missing. */
  person: (pid: string | null | undefined) => string;
  /** The chore's title, else its id. */
  chore: (cid: string) => string;
  /** "photos/<picture id>.jpg", or "" for none. */
  photo: (id: string | null | undefined) => string;
}

/** Lookups over the state's maps; each unit's name is worked out once. */
export function exportNames(state: AppState): ExportNames {
  const unitNames = new Map<string, string>();
  return {
    unit: (uid) => {
      if (!uid) return '';
      let name = unitNames.get(uid);
      if (name === undefined) {
        name = unitName(state.units.get(uid));
        unitNames.set(uid, name);
      }
      return name;
    },
    person: (pid) => (pid ? (state.people.get(pid)?.name ?? '') : ''),
    chore: (cid) => state.chores.get(cid)?.title || cid,
    photo: (id) => (id ? `photos/${id}.jpg` : ''),
  };
}

/** Items of one cell. */
export function joined(items: readonly string[]): string {
  return items.join('; ');
}

/** A record's entries as "<key>=<value>". */
export function keyValues(record: Readonly<Record<string, unknown>>, skipEmpty: boolean): string {
  const parts: string[] = [];
  for (const [key, value] of Object.entries(record)) {
    if (skipEmpty && (value === null || value === undefined || value === '')) continue;
    parts.push(`${key}=${cellText(value)}`);
  }
  return joined(parts);
}
