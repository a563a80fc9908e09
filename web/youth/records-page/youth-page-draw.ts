// Draws the 4-H / FFA page in the page shell.
import { localToday } from '../../core/dates';
import { rerender } from '../../core/kit/render-hook';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { appState } from '../../core/store/records';
import { wireYouthPage } from './wire-youth-page';
import { YOUTH_ROOT_ID, youthPageHtml } from './youth-page';

export function youthPage(shell: PageShell): void {
  shell(youthPageHtml(appState, localToday()), 'records');
  const root = appRoot().querySelector<HTMLElement>(`#${YOUTH_ROOT_ID}`);
  if (root) wireYouthPage(root, appState, rerender);
}
