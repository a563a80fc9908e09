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

export const TAP_TO_LOAD = placeholderPicture('Tap to load', 'not on this phone yet');
export const LOADING = placeholderPicture('Loading…', '');
