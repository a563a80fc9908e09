/** A map from the names of an interface to values of their own types; later entries replace earlier ones. */
export function typedRegistry<T>() {
  const entries = new Map<keyof T, unknown>();
  return {
    set<N extends keyof T>(name: N, value: T[N]): void {
      entries.set(name, value);
    },
    get<N extends keyof T>(name: N): T[N] | undefined {
      return entries.get(name) as T[N] | undefined;
    },
  };
}
