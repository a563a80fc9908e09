// On every sync status change: a fresh menu line, pictures filled again after something arrived,
// and the sync card drawn again while Settings shows it (not over a dialog or a shown code).
import { $, elementFrom } from '../../core/kit/dom';
import { foldsLeft, keepFolds } from '../../core/kit/kept-folds';
import { isModalOpen } from '../../core/kit/modal';
import { currentRoute } from '../../core/shell/location';
import { appRoot } from '../../core/shell/page-shell';
import { syncLine } from '../../core/shell/sync-line';
import { loadPhotos } from '../../animals';
import type { SyncStatus } from '../relay/sync-status';
import { inviteCodeShowing } from './sync-card-wiring';
import { SYNC_CARD_ID } from './sync-card';

export interface CardRedraw {
  html: () => string;
  wire: (root: ParentNode) => void;
}

function freshMenuLine(): void {
  const old = document.querySelector('#menu .syncline');
  const html = syncLine();
  if (old) {
    if (html) old.replaceWith(elementFrom(html));
    else old.remove();
  } else if (html) {
    document.querySelector('#menu nav.drop')?.append(elementFrom(html));
  }
}

export function onStatusChange(status: SyncStatus, card: CardRedraw): void {
  freshMenuLine();
  if (status.state === 'ok' && (status.got ?? 0) > 0) {
    for (const el of document.querySelectorAll('[data-photo].missing')) el.classList.remove('missing');
    loadPhotos(appRoot());
  }
  if (status.state === 'busy' || currentRoute().page !== 'settings' || isModalOpen() || inviteCodeShowing()) return;
  const old = $(`#${SYNC_CARD_ID}`);
  if (!old) return;
  const fresh = elementFrom(card.html());
  // A card the Settings filter hides stays hidden when it is drawn again, and a part a person opened
  // or closed ("More") stays as they left it.
  if (old instanceof HTMLElement && fresh instanceof HTMLElement) fresh.hidden = old.hidden;
  const left = foldsLeft(old);
  old.replaceWith(fresh);
  keepFolds(fresh, left);
  card.wire(fresh.parentElement ?? document);
}
