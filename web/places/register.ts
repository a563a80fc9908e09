// The places subsystem's pages, cards, services and hooks (places, pastures, equipment, feed, problems).
import { registerFixHooks } from '../core/fixes/fix-hooks';
import { feedingFixHooks, purchaseFixHooks } from './feed/fix-hooks';
import { registerCard } from '../core/shell/card-registry';
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { moveOutTasks } from './pastures/move-out';
import { pastureCsv } from './pastures/pasture-csv';
import { paddockList } from './pastures/queries';
import { refreshPlaceList } from './place-suggestions';
import { drawLocations, drawPlace, locationsSettingsCard, moves } from './places-wiring';
import { moveForm } from './move-forms';
import { registerAnimalAction } from '../animals';
import { grassWordsSettingsCard } from './pasture-pages/grass-words-settings';
import { pasturesPage } from './pasture-pages/pastures-wiring';
import { isParentMode } from '../core/authority/parent-mode';
import { localToday } from '../core/dates';
import { currentPerson } from '../core/kit/notes';
import { registerPage, type PageShell } from '../core/shell/page-registry';
import { feedPage } from './feed/feed-page';
import { logFeedingForm } from './feed/log-feeding';
import { usualScoops } from './feed/feeding-chores';
import { equipmentPage } from './equipment/equipment-page';
import { nextProblemPopup } from './problems/problem-popup';
import { reportProblemForm, type ProblemDraft } from './problems/report-form';

registerFixHooks('feed.log', feedingFixHooks);
registerFixHooks('feed.buy', purchaseFixHooks);

// Places and pastures: the place suggestions, the paddock list of the bar, the export's pasture
// tables, the planned move-outs of the task list, the Locations pages and the Settings card.
registerService('refreshPlaceList', () => refreshPlaceList(appState));
registerService('paddockList', paddockList);
registerService('usualScoops', (state, chore) => usualScoops(state, chore).n);
registerService('pastureCsv', pastureCsv);
registerService('moveOutTasks', moveOutTasks);
registerPage('locationsPage', drawLocations);
registerPage('placePage', drawPlace);
registerCard('settings', locationsSettingsCard);
registerCard('settings', grassWordsSettingsCard);
registerPage('pasturesPage', pasturesPage);
// The animal page's "📍 Move" button: this one animal, the page drawn again afterwards.
registerAnimalAction('aMove', (unit, redraw) => moveForm(moves, [unit.uid], '', redraw));

// The Feed page and the feeding dialog; the farm state is read here, afresh at every draw.
const drawFeed = (shell: PageShell): void =>
  feedPage(appState, shell, isParentMode(appState), localToday(), () => appState, () => drawFeed(shell));
registerPage('feedPage', (shell) => drawFeed(shell));
registerService('logFeedingForm', (options, after) => logFeedingForm(() => appState, options, currentPerson(), after));

// Equipment pages, and the problem reports with the parents' pop-up.
registerPage('equipmentPage', equipmentPage);
registerService('reportProblemForm', (draft) => reportProblemForm(appState, draft));
registerService('nextProblemPopup', nextProblemPopup);
