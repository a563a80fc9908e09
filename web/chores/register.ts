// The chores subsystem's pages, cards and services. The schedule and the counts are pure reads
// of the farm state, imported where they are used; nothing of theirs needs registering.

import { registerPage } from '../core/shell/page-registry';
import { boardPage } from './board/board-page';
import { choresPage } from './pages/chores-page';

registerPage('choresPage', choresPage);
registerPage('boardPage', boardPage);
