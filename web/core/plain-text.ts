// Any value as plain text, never throwing: records from other devices may hold objects whose
// conversion to text fails (a `toString` that isn't a function, no prototype at all).

export function plainText(value: unknown): string {
  if (value === null || value === undefined) return '';
  if (typeof value === 'string') return value;
  try {
    return String(value);
  } catch {
    return Object.prototype.toString.call(value);
  }
}
