// The routed horse pages: each drawn through the shell under the Animals entry, then wired.
import { isParentMode } from '../../core/authority/parent-mode';
import { wireTelLinks } from '../calls/tel-links';
import { localToday } from '../../core/dates';
import { appRoot } from '../../core/shell/page-shell';
import { navigate } from '../../core/shell/location';
import type { PageShell } from '../../core/shell/page-registry';
import { appState } from '../../core/store/records';
import { barnSheetMarkup } from './barn-sheet';
import { emergencyCardMarkup } from './emergency-card-page';
import { fillPictures } from '../../core/store/fill-pictures';
import { wirePrintButtons } from './print-bar';
import { sampleFormsMarkup } from './sample-forms-page';
import { stallCardMarkup } from './stall-card-page';
import { statementMarkup } from './statement-page';

const PAGE_KEY = 'animals';

function draw(shell: PageShell, html: string): HTMLElement | null {
  shell(html, PAGE_KEY);
  const root = appRoot().querySelector<HTMLElement>('section.hpage');
  if (root) wirePrintButtons(root);
  return root;
}

export function horsesPage(shell: PageShell): void {
  draw(shell, barnSheetMarkup(appState));
}

/** What a device not in parent mode sees in place of a boarder's statement: its money is for parents. */
export const STATEMENT_LOCKED = '<section id="stmtPg"><h1>Monthly statement</h1><section class="card"><p class="muted">🔒 Boarding statements are kept on the PC or a parent phone.</p></section></section>';

export function boardStatementPage(shell: PageShell, arg: string): void {
  if (!isParentMode(appState)) {
    shell(STATEMENT_LOCKED, PAGE_KEY);
    return;
  }
  const root = draw(shell, statementMarkup(appState, arg, localToday()));
  const select = root?.querySelector<HTMLSelectElement>('#stMonth');
  select?.addEventListener('change', () => navigate('boardstmt', `${root!.dataset.uid ?? ''}|${select.value}`));
}

export function horseCardPage(shell: PageShell, uid: string): void {
  const root = draw(shell, emergencyCardMarkup(appState, uid, localToday(), isParentMode(appState)));
  if (root) {
    fillPictures(root);
    wireTelLinks(root);
  }
}

export function horseFormsPage(shell: PageShell): void {
  const root = draw(shell, sampleFormsMarkup(appState));
  root?.querySelector('[data-back]')?.addEventListener('click', (event) => {
    event.preventDefault();
    history.back();
  });
}

export function stallCardPage(shell: PageShell, uid: string): void {
  draw(shell, stallCardMarkup(appState, uid, localToday()));
}
