// Bounded caches of pictures as data URLs, oldest use dropped first.

export const FULL_CACHE_SIZE = 24;
export const PREVIEW_CACHE_SIZE = 300;

export const fullPictureCache = new Map<string, string>();
export const previewCache = new Map<string, string>();

/**
 * Stored ids (a picture or a preview) that this device was asked for and hasn't got. Pictures reach
 * the store only through this page (taken, synced, restored), and each write takes its id out again,
 * so a page drawn over and over asks the store once for a picture that isn't there.
 */
export const missingPictureData = new Set<string>();

function limitOf(map: Map<string, string>): number {
  return map === previewCache ? PREVIEW_CACHE_SIZE : FULL_CACHE_SIZE;
}

export function photoLruSet(map: Map<string, string>, key: string, value: string): void {
  map.delete(key);
  map.set(key, value);
  const limit = limitOf(map);
  for (const oldest of map.keys()) {
    if (map.size <= limit) break;
    map.delete(oldest);
  }
}

export function photoLruGet(map: Map<string, string>, key: string): string | undefined {
  const value = map.get(key);
  if (value !== undefined) {
    map.delete(key);
    map.set(key, value);
  }
  return value;
}
