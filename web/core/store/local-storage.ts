// The web view's local storage, with failures made explicit.

function storage(): Storage {
  const s = (globalThis as { localStorage?: Storage }).localStorage;
  if (!s) throw new Error('no local storage');
  return s;
}

/** Reads a key; throws when storage can't be read at all. */
export function readKey(key: string): string | null {
  return storage().getItem(key);
}

/** Reads a key; null when absent or unreadable. */
export function readKeyQuietly(key: string): string | null {
  try {
    return readKey(key);
  } catch {
    return null;
  }
}

/** Writes a key; throws when the browser won't store it (full, or not allowed). */
export function writeKey(key: string, value: string): void {
  storage().setItem(key, value);
}

/** Writes a key; a failure is ignored. */
export function writeKeyQuietly(key: string, value: string): void {
  try {
    writeKey(key, value);
  } catch {
    // settings and side notes are never a reason to fail
  }
}

export function removeKeyQuietly(key: string): void {
  try {
    storage().removeItem(key);
  } catch {
    // ignored
  }
}

/** Every key of local storage (empty when unreadable). */
export function allKeys(): string[] {
  try {
    const s = storage();
    const keys: string[] = [];
    for (let i = 0; i < s.length; i++) {
      const k = s.key(i);
      if (k !== null) keys.push(k);
    }
    return keys;
  } catch {
    return [];
  }
}
