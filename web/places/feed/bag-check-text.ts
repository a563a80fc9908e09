// The measure block of a feed card: the scoop check, the last opened bag and the reported averages.
import { localToday, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Feed } from '../../core/state/types/feed';
import { bagOpenings, bagSummary, scoopCheck } from './bags';
import { dailyUseByAnimal, type DailyUse } from './daily-use';
import { measurePlural } from './measures';
import { numText } from '../numbers';

function bagsWords(feed: Feed, bags: readonly number[]): string {
  const which = bags.length === 1 ? 'the last bag' : `the last ${bags.length} bags`;
  return `${which} (${bags.map((n) => numText(n)).join(', ')} ${measurePlural(feed.per!.name, 2)} reported)`;
}

function useButton(feed: Feed, x: number): string {
  return `<button type="button" class="mini" data-fuse="${esc(feed.fid)}" data-v="${esc(x)}">Use ${esc(numText(x))} ${esc(feed.unit)}</button>`;
}

function scoopLine(state: AppState, feed: Feed): string {
  const m = feed.per!.name;
  const s = `${numText(feed.per!.size)} ${feed.unit}`;
  const check = scoopCheck(state, feed.fid);
  const x = check.suggest === null ? '' : `${numText(check.suggest)} ${feed.unit}`;
  switch (check.state) {
    case 'ask':
      return `<div class="warn fscoop">One ${esc(m)} looks like <b>${esc(x)}</b>, not ${esc(s)} - going by ${esc(bagsWords(feed, check.bags))}.` +
        `<br>${useButton(feed, check.suggest!)} <button type="button" class="mini" data-fkeep="${esc(feed.fid)}" ` +
        `data-v="${esc(check.suggest)}">Keep ${esc(s)}</button></div>`;
    case 'agree':
      return `<p class="fscoop">One ${esc(m)} is about ${esc(s)} - checked against ${esc(bagsWords(feed, check.bags))}.</p>`;
    case 'kept':
      return `<p class="fscoop">One ${esc(m)} is about ${esc(s)} (yours). The bags say ${esc(x)}. ${useButton(feed, check.suggest!)}</p>`;
    case 'wait':
      return `<p class="fscoop">One ${esc(m)} is about ${esc(s)} (your guess). The first bag check comes when the next bag is opened.</p>`;
    case 'skipped':
      return `<p class="fscoop">One ${esc(m)} is about ${esc(s)}. The last bag wasn't used to check it: ${esc(check.why)}.</p>`;
    case 'start':
      return `<p class="fscoop">One ${esc(m)} is about ${esc(s)} (your guess). Tap "I opened a new bag" at a feeding and Barnlow checks it against the bags.</p>`;
    default:
      return '';
  }
}

function bagLine(state: AppState, fid: string, today: string): string {
  if (bagOpenings(state, fid).length === 0) return '';
  const summary = bagSummary(state, fid);
  let text = `📦 Last new bag ${shortDate(summary.last!, today)}`;
  if (summary.days !== null) {
    text += ` · a bag lasts about ${numText(summary.days, 1)} ${summary.days === 1 ? 'day' : 'days'}`;
    text += summary.bags === 1 ? ' (the last bag)' : ` (the last ${summary.bags} bags)`;
  }
  return `<p class="fbag">${esc(text)}.</p>`;
}

function useLine(state: AppState, feed: Feed, use: DailyUse): string {
  const unit = use.uid ? state.units.get(use.uid) : undefined;
  let html = unit ? `${esc(unitName(unit))}: ` : '';
  if (use.ration !== null) html += `Ration ${esc(numText(use.ration))} ${esc(feed.unit)} a day · `;
  if (use.avg === null) {
    return `<p class="fuse">${html}${esc(use.need)} more reported ${use.need === 1 ? 'day' : 'days'} needed for an average</p>`;
  }
  let muted = use.byChore ? `(${use.okDays} of the last ${use.days} days` : `(over the last ${use.days} days`;
  if (use.heads > 1 && use.perHead !== null) muted += ` · ${numText(use.perHead)} ${feed.unit} a head`;
  muted += ')';
  return `<p class="fuse">${html}Reported average <b>${esc(numText(use.avg, 1))} ${esc(feed.unit)}</b> ` +
    `<span class="muted">${esc(muted)}</span></p>`;
}

/** The measure block of a feed card; the check and the averages only for a parent editor. */
export function bagCheckText(state: AppState, fid: string, parent: boolean, today: string = localToday()): string {
  const feed = state.feeds.get(fid);
  if (!feed) return '';
  let html = parent && feed.per && feed.per.size > 0 ? scoopLine(state, feed) : '';
  html += bagLine(state, fid, today);
  if (parent) for (const use of dailyUseByAnimal(state, fid, today)) html += useLine(state, feed, use);
  return html;
}
