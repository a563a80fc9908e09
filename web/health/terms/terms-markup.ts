// The terms as markup: the paragraph, then the list of points (empty points left out).
import { esc } from '../../core/kit/escape';
import { TERMS_TEXT, type TermsRun } from './terms-text';

function run(r: TermsRun): string {
  return `<b>${esc(r.bold)}</b>${esc(r.rest)}`;
}

export function termsMarkup(): string {
  const points = TERMS_TEXT.points.filter((p) => p.bold || p.rest);
  return `<p>${run(TERMS_TEXT.intro)}</p><ul>${points.map((p) => `<li>${run(p)}</li>`).join('')}</ul>`;
}
