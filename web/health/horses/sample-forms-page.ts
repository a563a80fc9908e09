// Sample consent and financial-responsibility forms to print (#/horseforms), each on its own page.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';

const SAMPLE_NOTICE = 'SAMPLE ONLY - not legal advice. Laws differ by state, and many states have equine activity liability laws that require specific wording. Have a lawyer in your state review this before you use it.';

/** An underlined blank this many characters wide. */
const blank = (width = 16): string => `<span class="blank" style="width:${width}ch"></span>`;

/** A line of text with blanks: "{}" is a 16-wide blank, "{n}" one n wide. */
function line(text: string): string {
  return '<p>' + text.split(/(\{\d*\})/).map((part) => {
    const m = /^\{(\d*)\}$/.exec(part);
    return m ? blank(m[1] ? Number(m[1]) : 16) : esc(part);
  }).join('') + '</p>';
}

export function sampleFormsMarkup(state: AppState): string {
  const farm = state.farm.name.trim();
  const consent = [
    'Horse: {} Breed / Color / Markings: {}',
    `I, {} (owner), authorize {} ${farm ? `(${farm}) ` : ''}to get emergency veterinary care for this horse if I can't be reached.`,
    'Try to reach me first at: {} and {}. My vet: {} Phone: {10}',
    'Spend up to ${6} without reaching me. Above that, call: {}',
    'Colic surgery / referral to a hospital: ☐ Yes, if the vet recommends it ☐ No ☐ Only if someone above agrees',
    'Insurance: {} Policy #: {10} (Many policies must be called before surgery or euthanasia.)',
    "If the vet says the horse is suffering and can't be saved, and nobody above can be reached: ☐ the vet may end its suffering ☐ keep it comfortable and keep trying to reach me",
    'Allergies / medical notes: {30}',
    'Owner signature: {} Date: {8}',
  ];
  const finance = [
    'Horse: {} Owner: {}',
    "I am responsible for paying all veterinary, farrier and emergency costs for this horse, including care ordered under the consent to treat when I couldn't be reached" +
      (farm ? `, and for repaying ${farm} for any of those costs it pays` : '') + '.',
    'Bill to: {30}',
    'Payment: ☐ The vet / farrier bills me directly ☐ The barn pays and bills me within {4} days',
    'Owner signature: {} Date: {8}',
    'Barn / Caretaker signature: {} Date: {8}',
  ];
  const form = (title: string, lines: readonly string[], cls: string): string =>
    `<div class="card hform ${cls}"><p class="muted small">${esc(SAMPLE_NOTICE)}</p><h2>${esc(title)}</h2>${lines.map(line).join('')}</div>`;
  return '<section class="hpage"><p class="noprint hbar"><a class="back" href="#" data-back>‹ Back</a> ' +
    '<button type="button" class="btn" data-print>Print / Save</button></p>' +
    form('Consent to emergency veterinary treatment', consent, '') + form('Financial responsibility', finance, 'pgbreak') +
    '<p class="muted noprint">After it\'s signed: take a photo of each and add them on the horse\'s emergency card (Edit the card).</p></section>';
}
