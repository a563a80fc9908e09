// The home screen's feed, money and coming-up cards.
import { MONTH_NAMES, WEEKDAY_ABBR } from '../../../shared/calendar/names';
import { shortDate } from '../../../core/dates';
import { esc } from '../../../core/kit/escape';
import type { AppState } from '../../../core/state/app-state';
import { periodSummary } from '../../../business';
import { farmTasks, taskState, type CareTask } from '../../../health';
import { feedOnHand, type FeedEstimate } from '../../../places';

const MAX_FEEDS = 7;

export function homeFeedCard(state: AppState, today: string): string {
  const feeds: FeedEstimate[] = [];
  for (const feed of state.feeds.values()) {
    const est = feed.active ? feedOnHand(state, feed.fid, today) : null;
    if (est) feeds.push(est);
  }
  if (feeds.length === 0) return '';
  feeds.sort((a, b) => (a.daysLeft ?? Infinity) - (b.daysLeft ?? Infinity));
  const rows = feeds.slice(0, MAX_FEEDS).map((est) => {
    const days = est.daysLeft;
    const text = days === null ? 'No count yet' : `${days} ${days === 1 ? 'day' : 'days'}${est.runOut ? ` · out ${shortDate(est.runOut, today)}` : ''}`;
    const width = days === null ? 0 : Math.min(100, Math.max(3, (days / 30) * 100));
    return `<div class="hfeed"><span>${est.low ? '⚠ ' : ''}${esc(est.feed.name)}</span> <span class="${est.low ? 'bad' : 'muted'}">${esc(text)}</span>` +
      `<div class="hbarbox"><div class="hbarfill" style="width:${width.toFixed(1)}%;background:${est.low ? '#c0392b' : '#3a8a3a'}"></div></div></div>`;
  });
  return `<div class="card hfeeds"><h3>🌾 Feed + supplies <a class="small" href="#/feed">Feed page</a></h3>${rows.join('')}</div>`;
}

const wholeDollars = (amount: number): string => String(Math.round(Math.abs(amount))).replace(/\B(?=(\d{3})+(?!\d))/g, ',');

/** This month's money so far; parent mode only, nothing on a month without money. */
export function moneyCard(state: AppState, today: string, parent: boolean): string {
  if (!parent) return '';
  const sum = periodSummary(state, `${today.slice(0, 8)}01`, today);
  if (sum.income === 0 && sum.expense === 0) return '';
  const net = sum.net;
  return `<div class="card hmoney"><h3>${esc(`💲 ${MONTH_NAMES[Number(today.slice(5, 7)) - 1]}`)} <a class="small" href="#/money">Money</a></h3>` +
    `<p>${esc(`In $${wholeDollars(sum.income)} · Out $${wholeDollars(sum.expense)}`)}</p>` +
    `<p class="${net >= 0 ? 'good' : 'bad'}">${net >= 0 ? 'Profit' : 'Loss'} ${esc(`$${wholeDollars(net)}`)}</p></div>`;
}

export function comingUp(state: AppState, today: string): string {
  const soon = (farmTasks(state, today) as CareTask[])
    .filter((t) => t.due && taskState(t, today) === 'soon')
    .sort((a, b) => (a.due! < b.due! ? -1 : a.due! > b.due! ? 1 : 0))
    .slice(0, 7);
  if (soon.length === 0) return '';
  const rows = soon.map((t) => {
    const unit = t.uid ? state.units.get(t.uid) : undefined;
    const weekday = WEEKDAY_ABBR[new Date(`${t.due}T12:00:00Z`).getUTCDay()];
    return `<a class="hsoon" href="#/animal/${esc(t.uid ?? '')}">${esc(t.title)}${unit?.name ? ` <span class="muted">${esc(unit.name)}</span>` : ''}` +
      ` <span class="muted">${esc(`${weekday} ${shortDate(t.due!, today)}`)}</span></a>`;
  });
  return `<div class="card hcoming"><h3>📅 Coming up</h3>${rows.join('')}</div>`;
}
