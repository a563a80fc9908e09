// This device's home screen choices, kept in the web view's storage.
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { HOME_FREQ_FILTERS, WIDE_PX, type HiddenKind, type PhoneLayout, type WideLayout } from './tables';

export const HOME_KEY = 'wbq-home';
export const PHONE_KEY = 'wbq-home-phone';
export const HIDDEN_KEY = 'wbq-home-every';
export const PUT_AWAY_KEY = 'wbq.home.putaway';

const WIDE: readonly WideLayout[] = ['dash', 'lanes', 'time', 'list'];

export function homeLayout(): WideLayout {
  const v = readKeyQuietly(HOME_KEY);
  return WIDE.includes(v as WideLayout) ? (v as WideLayout) : 'dash';
}

export function setHomeLayout(layout: WideLayout): void {
  writeKeyQuietly(HOME_KEY, layout);
}

export function phoneLayout(): PhoneLayout {
  return readKeyQuietly(PHONE_KEY) === 'list' ? 'list' : 'home';
}

export function setPhoneLayout(layout: PhoneLayout): void {
  writeKeyQuietly(PHONE_KEY, layout);
}

/** The window is wide enough for the wide layouts. */
export function isWide(): boolean {
  return typeof window !== 'undefined' && window.innerWidth >= WIDE_PX;
}

function parsed(key: string): unknown {
  try {
    return JSON.parse(readKeyQuietly(key) ?? 'null');
  } catch {
    return null;
  }
}

/** The kinds of chore this device hides on its home screen. */
export function hiddenFreqs(): Set<HiddenKind> {
  const v = parsed(HIDDEN_KEY);
  const known = new Set<string>(HOME_FREQ_FILTERS.map((f) => f.kind));
  return new Set(Array.isArray(v) ? v.filter((k): k is HiddenKind => typeof k === 'string' && known.has(k)) : []);
}

/** Shows a hidden kind, or hides a shown one. */
export function toggleHiddenFreq(kind: HiddenKind): void {
  const hidden = hiddenFreqs();
  if (hidden.has(kind)) hidden.delete(kind);
  else hidden.add(kind);
  writeKeyQuietly(HIDDEN_KEY, JSON.stringify([...hidden]));
}

/** The day-list keys put away on the date; a set stored on another day reads as none. */
export function putAwayKeys(date: string): Set<string> {
  const v = parsed(PUT_AWAY_KEY) as { date?: unknown; keys?: unknown } | null;
  if (!v || v.date !== date || !Array.isArray(v.keys)) return new Set();
  return new Set(v.keys.filter((k): k is string => typeof k === 'string'));
}

export function savePutAway(date: string, keys: Iterable<string>): void {
  writeKeyQuietly(PUT_AWAY_KEY, JSON.stringify({ date, keys: [...keys] }));
}
