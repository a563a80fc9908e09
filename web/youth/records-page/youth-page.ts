// The 4-H / FFA page: one member's records in five tabs.
import { esc } from '../../core/kit/escape';
import { BOOK_DISCLAIMER } from '../../core/kit/disclaimers';
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import { recordBookTab } from '../record-book/book-tab';
import { recordsState, type RecordsTab } from '../records-state';
import { activityTab } from './activity-tab';
import { goalsTab } from './goals-tab';
import { recordMembers, shownMember } from './members';
import { projectMoneyTab } from './money-tab';
import { projectsCard } from './projects-card';

export const YOUTH_ROOT_ID = 'youthPg';

export const TABS: readonly (readonly [RecordsTab, string])[] = [
  ['projects', 'Projects'], ['log', 'Activity log'], ['money', 'Money'], ['notes', 'Goals + story'], ['book', 'Record book'],
];

export const NO_MEMBER_LATER =
  "Then log their activities and money here, and Barnlow builds the record book in your state's / Program's layout - Texas, Ohio, Indiana, California, Georgia, Oklahoma, a general 4-H book, or an FFA SAE (AET-style) record - As a printable page plus spreadsheet files.";

function noMember(): string {
  return '<h1>4-H / FFA</h1><div class="card"><p>Add your 4-H / FFA member in ' +
    '<a href="#/settings/people">Settings › People, devices &amp; sync › People</a> (Role: Youth, program, club, grade).</p>' +
    `<p class="muted">${esc(NO_MEMBER_LATER)}</p></div>`;
}

function tabBody(state: AppState, member: Person, today: string): string {
  switch (recordsState.tab) {
    case 'log': return activityTab(state, member, today);
    case 'money': return projectMoneyTab(state, member, today);
    case 'notes': return goalsTab(state, member, today);
    case 'book': return recordBookTab(state, member, today);
    default: return projectsCard(state, member, today);
  }
}

export function youthPageHtml(state: AppState, today: string): string {
  const member = shownMember(state);
  if (!member) return `<section id="${YOUTH_ROOT_ID}">${noMember()}</section>`;
  const chips = recordMembers(state).map((p) =>
    `<button type="button" class="chip${p.pid === member.pid ? ' on' : ''}" data-ypid="${esc(p.pid)}">${esc(p.name + (p.program ? ` · ${p.program}` : ''))}</button>`).join('');
  const tabs = TABS.map(([id, label]) => `<button type="button" class="chip${recordsState.tab === id ? ' on' : ''}" data-ytab="${id}">${esc(label)}</button>`).join('');
  return `<section id="${YOUTH_ROOT_ID}" class="yrecords"><h1>4-H / FFA</h1><div class="bar">${chips}</div><div class="bar">${tabs}</div>` +
    tabBody(state, member, today) + `<p class="muted"><small>${esc(BOOK_DISCLAIMER)}</small></p></section>`;
}
