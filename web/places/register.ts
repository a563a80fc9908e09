// The places subsystem's pages, cards, services and hooks (places, pastures, equipment, feed, problems).
import { registerFixHooks } from '../core/fixes/fix-hooks';
import { feedingFixHooks, purchaseFixHooks } from './feed/fix-hooks';
import { isParentMode } from '../core/authority/parent-mode';
import { localToday } from '../core/dates';
import { currentPerson } from '../core/kit/notes';
import { registerPage, type PageShell } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { feedPage } from './feed/feed-page';
import { logFeedingForm } from './feed/log-feeding';

registerFixHooks('feed.log', feedingFixHooks);
registerFixHooks('feed.buy', purchaseFixHooks);

// The Feed page and the feeding dialog; the farm state is read here, afresh at every draw.
const drawFeed = (shell: PageShell): void =>
  feedPage(appState, shell, isParentMode(appState), localToday(), () => appState, () => drawFeed(shell));
registerPage('feedPage', (shell) => drawFeed(shell));
registerService('logFeedingForm', (options, after) => logFeedingForm(() => appState, options, currentPerson(), after));
