// A local storage in memory for the sync tests, counting writes.
export interface CountingStorage extends Storage {
  writes: number;
}

export function memoryStorage(): CountingStorage {
  const data = new Map<string, string>();
  return {
    writes: 0,
    get length() {
      return data.size;
    },
    clear: () => data.clear(),
    getItem: (k: string) => data.get(k) ?? null,
    key: (i: number) => [...data.keys()][i] ?? null,
    removeItem(k: string) {
      this.writes += 1;
      data.delete(k);
    },
    setItem(k: string, v: string) {
      this.writes += 1;
      data.set(k, String(v));
    },
  };
}

export function useMemoryStorage(): CountingStorage {
  const storage = memoryStorage();
  (globalThis as { localStorage?: Storage }).localStorage = storage;
  return storage;
}

export function dropMemoryStorage(): void {
  delete (globalThis as { localStorage?: Storage }).localStorage;
}
