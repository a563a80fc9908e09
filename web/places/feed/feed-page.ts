// The Feed page: a card per feed in use, the new-feed button and where the ways of tracking are.
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { wireFixMenus } from '../../core/fixes/fix-menus';
import { toast } from '../../core/kit/toast';
import { feedSet } from '../../core/records/feed/feeds';
import type { AppState } from '../../core/state/app-state';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { appendEvents } from '../../core/store/records';
import { fillPictures } from '../../core/store/fill-pictures';
import { boughtForm, fedForm, recountForm } from './entry-dialogs';
import { feedCard } from './feed-card';
import { feedForm } from './feed-form';
import { numText } from '../numbers';
import { rationForm } from './ration-form';

export const FEED_ROOT_ID = 'feedPg';

const EMPTY =
  "Add each feed you buy (Pellets, hay, layer crumble...). Barnlow keeps a running estimate of what's left and warns you before you run out.";

export function feedMarkup(state: AppState, parent: boolean, today: string): string {
  const cards = [...state.feeds.values()].filter((f) => f.active).map((f) => feedCard(state, f.fid, parent, today));
  return `<section id="${FEED_ROOT_ID}" class="feed"><h1>Feed</h1>` +
    (cards.length ? cards.join('') : `<section class="card"><p>${esc(EMPTY)}</p></section>`) +
    `<p><button type="button" class="btn" data-fact="new">+ New feed</button></p>` +
    `<p class="muted">Ways of tracking are in Settings &gt; Feed.</p></section>`;
}

/** Wires the page under its root; `state` is read afresh through `current` at each press. */
export function wireFeedPage(root: HTMLElement, current: () => AppState, redraw: () => void): void {
  for (const b of $$<HTMLButtonElement>('[data-fact]', root)) {
    b.addEventListener('click', () => {
      const state = current();
      const fid = b.dataset.fid ?? '';
      const feed = state.feeds.get(fid);
      switch (b.dataset.fact) {
        case 'new': feedForm(state, null); break;
        case 'edit': feedForm(state, fid); break;
        case 'ration': rationForm(state, fid, b.dataset.rid); break;
        case 'buy': if (feed) boughtForm(state, feed); break;
        case 'fed': if (feed) fedForm(feed); break;
        case 'count': if (feed) recountForm(feed); break;
        default: break;
      }
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-fuse]', root)) {
    b.addEventListener('click', async () => {
      const feed = current().feeds.get(b.dataset.fuse ?? '');
      const x = Number(b.dataset.v);
      if (!feed?.per) return;
      await appendEvents(feedSet({ fid: feed.fid, per: { name: feed.per.name, size: x } }));
      toast(`One ${feed.per.name} is now ${numText(x)} ${feed.unit}`);
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-fkeep]', root)) {
    b.addEventListener('click', async () => {
      const feed = current().feeds.get(b.dataset.fkeep ?? '');
      if (!feed?.per) return;
      await appendEvents(feedSet({ fid: feed.fid, perNo: Number(b.dataset.v) }));
      toast(`Kept ${numText(feed.per.size)} ${feed.unit}`);
    });
  }
  wireFixMenus(root, redraw);
  fillPictures(root, { dropMissing: true });
}

export function feedPage(state: AppState, shell: PageShell, parent: boolean, today: string, current: () => AppState, redraw: () => void): void {
  shell(feedMarkup(state, parent, today), 'feed');
  const root = $(`#${FEED_ROOT_ID}`, appRoot());
  if (root) wireFeedPage(root, current, redraw);
}

