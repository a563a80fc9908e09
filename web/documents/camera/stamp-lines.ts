// What a proof photo says along its bottom edge, and how the lines fit its width.

/** The title with "✓ " in front (a warning title is kept as it is), then who and when. */
export function stampLines(title: string, who: string | null | undefined, now: number): string[] {
  const when = new Date(now).toLocaleString(undefined, { month: 'short', day: 'numeric', year: 'numeric', hour: 'numeric', minute: '2-digit' });
  return [title.startsWith('⚠') ? title : `✓ ${title}`, who ? `${who} · ${when}` : when];
}

function characters(text: string): string[] {
  return Array.from(new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(text), (s) => s.segment);
}

/**
 * A line that is too wide loses two whole characters at a time (while longer than 4), then one more
 * and ends with "…"; an emoji or an accented letter is never cut in half.
 */
export function fitStampLine(line: string, fits: (text: string) => boolean): string {
  let chars = characters(line);
  let cut = false;
  while (chars.length > 4 && !fits(chars.join(''))) {
    chars = chars.slice(0, -2);
    cut = true;
  }
  return cut ? chars.slice(0, -1).join('') + '…' : chars.join('');
}

export interface StampLayout {
  width: number;
  height: number;
  font: number;
  pad: number;
  lineHeight: number;
  band: number;
}

/** The picture scaled so its longer side is at most `longest` (never enlarged), and the band's measures. */
export function stampLayout(width: number, height: number, lineCount: number, longest = 1600): StampLayout {
  const scale = Math.min(1, longest / Math.max(width, height));
  const w = Math.max(1, Math.round(width * scale));
  const h = Math.max(1, Math.round(height * scale));
  const font = Math.max(14, Math.round(Math.min(w, h) * 0.04));
  const pad = Math.round(font * 0.6);
  const lineHeight = Math.round(font * 1.25);
  return { width: w, height: h, font, pad, lineHeight, band: lineCount > 0 ? 2 * pad + lineCount * lineHeight : 0 };
}
