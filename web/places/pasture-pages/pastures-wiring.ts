// The Pastures pages joined to the running program: the tab and report choice kept while the pages
// run, and the buttons that open the grazing dialogs.
import { loadPhotos } from '../../animals';
import { $$ } from '../../core/kit/dom';
import { rerender } from '../../core/kit/render-hook';
import type { PageShell } from '../../core/shell/page-registry';
import type { CalendarPeriod } from '../../shared/calendar/seasons-weeks';
import { grazing } from '../places-wiring';
import { editGrazeForm } from '../grazing/edit-graze-form';
import { grassCheckForm } from '../grazing/grass-check-form';
import { moveInForm } from '../grazing/move-in-form';
import { moveOutForm } from '../grazing/move-out-form';
import { paddockForm, pickPaddockPlace } from '../grazing/paddock-form';
import { PASTURES_ROOT, paddockPage } from './paddock-page';
import { pasturesList, type PasturesTab } from './pastures-list';
import { reportYear, type ReportChoice } from './season-report';

let tab: PasturesTab = 'cards';
const choice: ReportChoice = { year: null, period: 'year' };

function press(action: string, data: DOMStringMap): void {
  const loc = data.loc ?? '';
  switch (action) {
    case 'setup': pickPaddockPlace(grazing, rerender); break;
    case 'movein': moveInForm(grazing, { loc }, rerender); break;
    case 'moveout': moveOutForm(grazing, data.gid ?? '', {}, rerender); break;
    case 'check': grassCheckForm(grazing, loc, null, rerender); break;
    case 'fixcheck': {
      const check = grazing.state().grassChecks.get(data.id ?? '');
      if (check) grassCheckForm(grazing, check.loc, check.id, rerender);
      break;
    }
    case 'fixmove': editGrazeForm(grazing, data.gid ?? '', rerender); break;
    case 'edit': paddockForm(grazing, loc, rerender); break;
  }
}

export function pasturesPage(shell: PageShell, place?: string): void {
  const draw = (): void => pasturesPage(shell, place);
  if (place) {
    // A kept year the paddock doesn't offer falls back to its newest.
    choice.year = reportYear(grazing, place, choice.year);
    shell(paddockPage(grazing, place, choice), 'pastures');
  } else {
    shell(pasturesList(grazing, tab), 'pastures');
  }
  const root = document.getElementById(PASTURES_ROOT);
  if (!root) return;
  for (const b of $$<HTMLElement>('[data-pa]', root)) b.addEventListener('click', () => press(b.dataset.pa ?? '', b.dataset));
  for (const b of $$<HTMLElement>('[data-tab]', root)) {
    b.addEventListener('click', () => {
      tab = b.dataset.tab === 'days' ? 'days' : 'cards';
      draw();
    });
  }
  for (const b of $$<HTMLElement>('[data-year]', root)) {
    b.addEventListener('click', () => {
      choice.year = Number(b.dataset.year);
      draw();
    });
  }
  for (const b of $$<HTMLElement>('[data-period]', root)) {
    b.addEventListener('click', () => {
      choice.period = (b.dataset.period ?? 'year') as CalendarPeriod;
      draw();
    });
  }
  loadPhotos(root);
}
