// The chores subsystem's pages, cards and services. The schedule and the counts are pure reads
// of the farm state, imported where they are used; nothing of theirs needs registering.

import { registerCard } from '../core/shell/card-registry';
import { registerPage } from '../core/shell/page-registry';
import { boardPage } from './board/board-page';
import { choresPage } from './pages/chores-page';
import { choreForm } from './setup/chore-form';
import { alertsDialog } from './setup/alerts-fieldset';
import { registerChorePiece } from './pieces';
import { reportCardLine } from './report/report-card-line';
import { reportCardPage } from './report/report-card-page';
import { appState } from '../core/store/records';

// The Chores page, the board and the weekly report card with its announcement on the home screen.
registerPage('choresPage', choresPage);
registerPage('boardPage', boardPage);
registerPage('reportCardPage', reportCardPage);
registerCard('home', { key: 'reportcard', order: 5, html: (state) => reportCardLine(state) });

// A chore's card opens its form (✏️) and its alerts (🔔: the farm's defaults for timed chores, else none).
registerChorePiece('editChore', (cid) => choreForm(cid));
registerChorePiece('choreAlerts', (cid) => {
  const chore = appState.chores.get(cid);
  if (!chore) return;
  const timed = !!chore.slot || (typeof chore.time === 'string' && chore.time !== '');
  alertsDialog(cid, chore.title, timed ? appState.farm.alertDefaults.timed : []);
});
