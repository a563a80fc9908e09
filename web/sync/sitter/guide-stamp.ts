// The short stamp that tells whether a guide changed since it last went up.

/** djb2 over the UTF-16 code units (signed 32-bit), unsigned in base 36, then the length in base 36. */
export function textStamp(text: string): string {
  let h = 5381;
  for (let i = 0; i < text.length; i++) h = (Math.imul(h, 33) + text.charCodeAt(i)) | 0;
  return (h >>> 0).toString(36) + text.length.toString(36);
}

/** The guide's stamp: its JSON without pictures and with an empty `made`, and today's date. */
export function guideStamp(guideWithoutPictures: Record<string, unknown>, today: string): string {
  return `${textStamp(JSON.stringify({ ...guideWithoutPictures, made: '' }))}|${today}`;
}
