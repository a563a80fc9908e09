// Numbers typed into boxes: plain decimals only ("1e3", "0x10" and "Infinity" are not).

const PLAIN_DECIMAL = /^(?:\d+(?:\.\d*)?|\.\d+)$/;

/** A blank box is null; a plain decimal its number; anything else NaN. */
export function typedNumber(text: string): number | null {
  const t = String(text ?? '').trim();
  if (t === '') return null;
  return PLAIN_DECIMAL.test(t) ? Number(t) : Number.NaN;
}

/** Like typedNumber, with a sign in front and a comma for the point allowed ("-2", "+3", "1,5"). */
export function typedSignedNumber(text: string): number | null {
  const t = String(text ?? '').trim().replace(',', '.');
  const sign = t.startsWith('-') ? -1 : 1;
  const n = typedNumber(t.replace(/^[+-]/, ''));
  return n === null || Number.isNaN(n) ? (t === '' ? null : Number.NaN) : sign * n;
}
