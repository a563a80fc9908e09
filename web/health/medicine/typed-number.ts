// Numbers typed into the medicine boxes: plain decimals only ("1e3", "0x10" and "Infinity" are not).

const PLAIN_DECIMAL = /^(?:\d+(?:\.\d*)?|\.\d+)$/;

/** A blank box is null; a plain decimal its number; anything else NaN. */
export function typedNumber(text: string): number | null {
  const t = String(text ?? '').trim();
  if (t === '') return null;
  return PLAIN_DECIMAL.test(t) ? Number(t) : Number.NaN;
}
