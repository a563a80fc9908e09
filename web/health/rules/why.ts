// Warning lines with a "Why?" link into the rules page.
import { esc } from '../../core/kit/escape';

/** A "Why?" link to the rules page, at the card of the anchor when one is given. */
export function whyLink(anchor = ''): string {
  const href = anchor ? `#/rules/${encodeURIComponent(anchor)}` : '#/rules';
  return `<a class="why" href="${esc(href)}">Why?</a>`;
}

/** A warning paragraph; `html` is markup the caller has escaped. Not bad: a muted line. */
export function warnLine(html: string, anchor = '', bad = true): string {
  return `<p class="${bad ? 'bad' : 'muted'} warnline">⚠ ${html} ${whyLink(anchor)}</p>`;
}
