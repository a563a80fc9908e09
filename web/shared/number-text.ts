// Numbers as the pages write them.

/** A number to at most one decimal, written without ".0" (12.0 -> "12", 12.34 -> "12.3"). */
export function oneDecimal(n: number): string {
  return String(Math.round(n * 10) / 10);
}
