// The Settings card "🔗 Farm sitter links": the farm's links, their dates, PINs and states.
import { clockText, addDays, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { SitterLink } from '../../core/state/types/devices';
import { sitterLinkLive } from './sitter-step';

export const SITTER_CARD_TITLE = '🔗 Farm sitter links';
const LISTED_DAYS_AFTER = 30;

export interface SitterCardFacts {
  state: AppState;
  /** This device is a parent device. */
  parent: boolean;
  syncOn: boolean;
  today: string;
  skipped: (sid: string) => number;
  lockedUntil: (sid: string) => number;
}

/** "<first day> - <last day>" as short dates. */
export function sitterDates(link: SitterLink, today: string): string {
  return `${shortDate(link.from, today)} - ${shortDate(link.to, today)}`;
}

/** The links the card lists: live ones, and those that ended at most 30 days ago; newest first. */
export function listedLinks(state: AppState, today: string): SitterLink[] {
  return [...state.sitLinks.values()]
    .filter((l) => sitterLinkLive(l, today) || addDays(l.to, LISTED_DAYS_AFTER) >= today)
    .sort((a, b) => (a.made < b.made ? 1 : a.made > b.made ? -1 : 0));
}

export function linkStateText(link: SitterLink, today: string): string {
  if (link.stopped) return 'Stopped';
  if (today > addDays(link.to, 1)) return 'Finished';
  if (today < link.from) return `Starts ${shortDate(link.from, today)}`;
  return 'Running';
}

function leftOutText(n: number): string {
  const many = n > 1;
  return `⚠ ${n} ${many ? 'things' : 'thing'} the sitter sent ${many ? 'were' : 'was'} left out (outside the link's dates, an animal / chore / feed not in the link, or impossible numbers)`;
}

function linkRow(link: SitterLink, facts: SitterCardFacts): string {
  const sid = esc(link.sid);
  const locked = link.stopped ? 0 : facts.lockedUntil(link.sid);
  const skipped = facts.skipped(link.sid);
  const notes =
    (locked
      ? `<div class="sitwarn">${esc(`🔒 Locked by wrong PINs - it opens again by itself at ${clockText(new Date(locked))}`)} ` +
        `<button class="btn ghost small" type="button" data-sit-unlock="${sid}">Unlock now</button></div>`
      : '') +
    (skipped > 0 ? `<div class="sitwarn">${esc(leftOutText(skipped))}</div>` : '');
  const buttons = link.stopped
    ? ''
    : `<button class="btn ghost small" type="button" data-sit-copy="${sid}">Copy link</button> ` +
      `<button class="btn ghost small" type="button" data-sit-edit="${sid}">Edit</button> ` +
      `<button class="btn ghost small" type="button" data-sit-stop="${sid}">Stop</button>`;
  return (
    `<tr data-sit="${sid}"><td>${esc(link.name)}</td><td>${esc(sitterDates(link, facts.today))}</td>` +
    `<td>${link.pin ? `<b>${esc(link.pin)}</b>` : 'none'}</td>` +
    `<td><span class="sitstate">${esc(linkStateText(link, facts.today))}</span>${notes}</td><td class="sitbtns">${buttons}</td></tr>`
  );
}

/** The card's markup, or "" on a device that is not a parent device. */
export function sitterLinksCard(facts: SitterCardFacts): string {
  if (!facts.parent) return '';
  const links = listedLinks(facts.state, facts.today);
  return (
    `<div class="card" id="sitterCard"><h2>${esc(SITTER_CARD_TITLE)}</h2>` +
    `<p class="muted">A link for someone looking after the farm. It opens on any phone, without Barnlow or an account, ` +
    `shows only what you tick, and stops by itself after the last day. Their check-offs, pictures, problems and egg counts come back here.</p>` +
    (facts.syncOn ? '' : `<p class="warn">Turn on Sync (above) first - the link works through the farm's sync server.</p>`) +
    `<button class="btn" type="button" id="sitNew"${facts.syncOn ? '' : ' disabled'}>+ New sitter link</button>` +
    (links.length
      ? `<div class="tablewrap"><table class="tbl sittable"><thead><tr><th>Sitter</th><th>Dates</th><th>PIN</th><th></th><th></th></tr></thead>` +
        `<tbody>${links.map((l) => linkRow(l, facts)).join('')}</tbody></table></div>`
      : '') +
    `</div>`
  );
}
