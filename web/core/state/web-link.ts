const WEB_LINK_RE = /^https?:\/\//i;
const BAD_LINK_CHARS_RE = /[\s"'<>]/;
const MAX_LINK_LENGTH = 2000;

/** The value as a plain web link (http or https, no blanks, quotes or angle brackets), else "". */
export function cleanWebLink(value: unknown): string {
  if (typeof value !== 'string') return '';
  const link = value.trim();
  if (!WEB_LINK_RE.test(link) || BAD_LINK_CHARS_RE.test(link) || link.length >= MAX_LINK_LENGTH) return '';
  return link;
}
