// The "⚠ Report a problem" button of the Today screen, the home screens and the children's page.
import { $ } from '../../core/kit/dom';
import { appState } from '../../core/store/records';
import { reportProblemForm } from './report-form';

export function problemButton(): string {
  return '<button type="button" class="btn warn" id="probBtn">⚠ Report a problem</button>';
}

export function wireProblemButton(root: ParentNode): void {
  $('#probBtn', root)?.addEventListener('click', () => reportProblemForm(appState));
}
