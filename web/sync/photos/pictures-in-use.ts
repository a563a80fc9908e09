// Which pictures the farm uses, and which of them this device took: worked out once per state.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';

/** A picture id: "p" and at least 8 more letters, digits or "-". */
const PICTURE_ID = /^p[A-Za-z0-9-]{8,}$/;
const PICTURE_IDS_IN_TEXT = /"(p[A-Za-z0-9-]{8,})"/g;
/** Fields whose values name pictures (a single id or a list of them, or entries that hold one). */
const PICTURE_FIELD = /photo|picture|logo|image|gallery|pic$/i;
/** Parts of the state that are not the farm's records of pictures. */
const SKIPPED: ReadonlySet<string> = new Set(['log', 'voided', 'photoGone', 'photoThin']);

function walk(value: unknown, named: boolean, found: Set<string>, depth: number): void {
  if (depth > 12 || value === null || value === undefined) return;
  if (typeof value === 'string') {
    if (named && PICTURE_ID.test(value)) found.add(value);
    return;
  }
  if (typeof value !== 'object') return;
  if (value instanceof Map) {
    for (const v of value.values()) walk(v, named, found, depth + 1);
    return;
  }
  if (value instanceof Set || Array.isArray(value)) {
    for (const v of value) walk(v, named, found, depth + 1);
    return;
  }
  for (const [key, v] of Object.entries(value as Record<string, unknown>)) {
    walk(v, named || PICTURE_FIELD.test(key), found, depth + 1);
  }
}

/** Every picture the farm's records refer to, deleted ones left out. */
export const picturesInUse = perState((state: AppState): Set<string> => {
  const found = new Set<string>();
  for (const [key, value] of Object.entries(state as unknown as Record<string, unknown>)) {
    if (!SKIPPED.has(key)) walk(value, PICTURE_FIELD.test(key), found, 0);
  }
  for (const gone of state.photoGone) found.delete(gone);
  return found;
});

/** The pictures whose ids appear in the data of events this device wrote. */
export function ownPictures(state: AppState, device: string, inUse: ReadonlySet<string>): Set<string> {
  const own = new Set<string>();
  for (const ev of state.log) {
    if (ev.dev !== device) continue;
    const text = JSON.stringify(ev.data);
    if (!text.includes('"p')) continue;
    for (const m of text.matchAll(PICTURE_IDS_IN_TEXT)) if (inUse.has(m[1]!)) own.add(m[1]!);
  }
  return own;
}
