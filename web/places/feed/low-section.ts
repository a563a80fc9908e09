// The chores board's "Feed running low" section.
import { localToday, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { amountText } from './amount-text';
import { feedOnHand, type FeedEstimate } from './on-hand';

export function feedLowSection(state: AppState, today: string = localToday()): string {
  const low: FeedEstimate[] = [];
  for (const feed of state.feeds.values()) {
    const est = feed.active ? feedOnHand(state, feed.fid, today) : null;
    if (est?.low) low.push(est);
  }
  if (low.length === 0) return '';
  const rows = low.map((est) => {
    const days = est.daysLeft ?? 0;
    return `<a class="flow" href="#/feed"><b>${esc(est.feed.name)}</b> ${esc(amountText(est.onHand, est.feed.unit))} · ` +
      `${esc(`${days} ${days === 1 ? 'day' : 'days'} left`)} · ${esc(`Out about ${est.runOut ? shortDate(est.runOut, today) : '?'}`)}</a>`;
  });
  return `<section class="card flows"><h2>Feed running low (${low.length})</h2>${rows.join('')}</section>`;
}
