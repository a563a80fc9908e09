// The places subsystem's pages, cards, services and hooks (places, pastures, equipment, feed, problems).
import { registerFixHooks } from '../core/fixes/fix-hooks';
import { feedingFixHooks, purchaseFixHooks } from './feed/fix-hooks';

registerFixHooks('feed.log', feedingFixHooks);
registerFixHooks('feed.buy', purchaseFixHooks);
