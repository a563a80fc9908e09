// The bar above a printable horse page: a way back and the print button, both left off the paper.
import { esc } from '../../core/kit/escape';

export function printBar(backHref: string, backLabel: string, printLabel = 'Print / Save', extra = ''): string {
  return `<p class="noprint hbar"><a class="back" href="${esc(backHref)}">${esc(backLabel)}</a> ${extra}` +
    `<button type="button" class="btn" data-print>${esc(printLabel)}</button></p>`;
}

/** The print buttons under root print the page through the web view. */
export function wirePrintButtons(root: ParentNode): void {
  for (const b of root.querySelectorAll<HTMLElement>('[data-print]')) b.addEventListener('click', () => window.print());
}

/** A page of its own under the Animals entry: a heading, a card with a line and a link to the animals. */
export function missingPage(heading: string, text: string): string {
  return `<section class="hpage"><h1>${esc(heading)}</h1><div class="card"><p>${esc(text)}</p><p><a href="#/animals">Animals</a></p></div></section>`;
}
