// "Rules & sources": what the health warnings are based on, with the terms at the end.
import { esc } from '../../core/kit/escape';
import { termsMarkup } from '../terms/terms-markup';
import { TERMS_VERSION } from '../terms/terms-text';
import { FDA_RULE_LINK, PROHIBITED_DRUGS } from './prohibited-drugs';

function card(id: string, title: string, body: string): string {
  return `<div class="card" id="${esc(id)}"><h2>${esc(title)}</h2>${body}</div>`;
}

const HOLDS =
  `<p>Barnlow counts the day of treatment as day 0. A hold clears on <b>treatment date + withdrawal days + 1</b>. ` +
  `Milk hours are rounded up to whole days, plus one. When an animal has more than one hold, the longest one shows.</p>` +
  `<p>The numbers come from the product's label (or from you or your vet when you type them). ` +
  `<b>The label on your bottle is what counts</b> - if it differs from Barnlow, follow the label.</p>` +
  `<p>${esc('"Not for lactating dairy animals" / "not for laying hens"')} on a label means there is <b>no</b> milk or egg time ` +
  `for that use. If it's used anyway, only a vet can set one.</p>`;

const FDA =
  `<p>From <b>21 CFR 530.41</b>. Barnlow shows a warning when a product you pick or type is on this list for that kind of animal. ` +
  `It does not decide what is allowed - ask your vet.</p>` +
  `<ul>${PROHIBITED_DRUGS.map((g) => `<li>${esc(g.text)}</li>`).join('')}</ul>` +
  `<p><a href="${esc(FDA_RULE_LINK)}" data-ext>Read 21 CFR 530.41 (FDA / eCFR)</a></p>`;

const EXTRA =
  `<p>Using a drug in a way its label doesn't list (another species, dose, route or illness) is only allowed under a ` +
  `veterinarian's direction, and the vet sets the withdrawal time. That's why Barnlow asks for the vet's name and their ` +
  `withdrawal times for extra-label use.</p>`;

/** The page's content; `extra` (plain text, e.g. who agreed and when) follows the terms version. */
export function rulesPage(extra = ''): string {
  const note = `Terms version ${esc(TERMS_VERSION)}.` + (extra ? ` ${esc(extra)}` : '');
  return (
    `<h1>Rules &amp; sources</h1>` +
    `<p class="muted">What Barnlow's warnings are based on. This page works without signal.</p>` +
    card('r-holds', 'Withdrawal holds', HOLDS) +
    card('r-fda', 'FDA: drugs prohibited for extra-label use in food animals', FDA) +
    card('r-extra', 'Extra-label use (AMDUCA)', EXTRA) +
    card('r-terms', 'Terms and disclaimer', termsMarkup() + `<p class="muted">${note}</p>`)
  );
}
