// The drawn stand-ins of a picture that isn't shown yet: missing on this device, or being fetched.

function escapeXml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

/** A 160 × 120 card with a camera sign and two centred lines, as a data address. */
export function placeholderPicture(first: string, second: string): string {
  const svg =
    '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120">' +
    '<rect width="160" height="120" rx="10" fill="#e9e2d6"/>' +
    '<text x="80" y="52" font-size="30" text-anchor="middle">📷</text>' +
    `<text x="80" y="80" font-size="14" fill="#5a4a3a" text-anchor="middle" font-family="sans-serif">${escapeXml(first)}</text>` +
    `<text x="80" y="98" font-size="12" fill="#8a7a6a" text-anchor="middle" font-family="sans-serif">${escapeXml(second)}</text>` +
    '</svg>';
  return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
}

/** A 120 × 120 stand-in for a round slot: the sign and one line, both well inside the circle. */
export function roundPlaceholderPicture(line: string): string {
  const svg =
    '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">' +
    '<circle cx="60" cy="60" r="60" fill="#e9e2d6"/>' +
    '<text x="60" y="58" font-size="30" text-anchor="middle">📷</text>' +
    `<text x="60" y="84" font-size="16" fill="#5a4a3a" text-anchor="middle" font-family="sans-serif">${escapeXml(line)}</text>` +
    '</svg>';
  return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
}

export const TAP_TO_LOAD = placeholderPicture('Tap to load', 'not on this phone yet');
export const LOADING = placeholderPicture('Loading…', '');
export const TAP_TO_LOAD_ROUND = roundPlaceholderPicture('Tap to load');
export const LOADING_ROUND = roundPlaceholderPicture('Loading…');
