// The open check-off dialog as its wiring sees it: what it opened with, and what was picked since
// (the person, the new bag, the photo, the scoop grid, the zero counts already asked about).
import { clockNow } from '../../core/clock';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import type { Feed } from '../../core/state/types/feed';
import { val } from '../../core/kit/date-fields';
import { choreFeed, countsEggs, countsMilk, guessAmPm } from '../../core/queries/chore-counts';
import { choreTime } from '../../core/queries/chore-schedule';
import type { ScoopGrid } from '../../places';
import type { PictureSource } from '../../documents';
import { str, type DoneView } from './done-form-markup';
import { eggFlocks, milkAnimals } from './form-sources';

export interface DoneDialog {
  box: HTMLElement;
  chore: Chore;
  date: string;
  view: DoneView;
  who: string | null;
  bag: boolean;
  /** The photo taken, as a picture's data, or null. */
  pic: string | null;
  /** Where the photo comes from here: a camera, or a picture file on a device without one. */
  source: PictureSource;
  grid: ScoopGrid | null;
  zeroEggsSeen: boolean;
  zeroMilkSeen: boolean;
}

/** What the form shows as it opens: the counts the chore asks for, its feed, and a draft's values. */
export function startDoneView(
  state: AppState, chore: Chore, fixedBy: string | null, also: string[] | null, draft: CameraDraft | null, today: string,
): DoneView {
  const eggs = countsEggs(chore);
  const milk = !eggs && countsMilk(chore);
  const gives = choreFeed(state, chore);
  const feed: Feed | undefined = gives ? state.feeds.get(gives.fid) : undefined;
  return {
    fixedBy, also, who: fixedBy ?? (str(draft?.by) || null), draft, today,
    slot: guessAmPm(chore, clockNow(), choreTime(state, chore)),
    flocks: eggs ? eggFlocks(state, chore) : [], milkers: milk ? milkAnimals(state, chore) : [],
    feed, perDay: gives?.perDay ?? null, measure: feed?.per && feed.per.size > 0 ? feed.per : null,
    photoAsk: chore.photo === 'required' || chore.photo === 'optional' ? chore.photo : 'off', eggs, milk,
  };
}

/** The person it is for: fixed, else the chip picked, else the list's choice. */
export function chosenWho(d: DoneDialog): string | null {
  const { fixedBy, also } = d.view;
  return fixedBy ?? (also && also.length > 0 ? d.who : val(d.box, '#cdWho') || null);
}
