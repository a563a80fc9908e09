// The Chores page: today's list, the youths' last seven days and every chore by group with bulk actions.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { currentPerson } from '../../core/kit/notes';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { appState } from '../../core/store/records';
import { choreScheduleText, choreStats, choreTimeText } from '../../core/queries/chore-schedule';
import { choreLibraryDialog } from '../library/library-dialog';
import { chorePiece, type DrawnPiece } from '../pieces';
import { bulkAssign, bulkRemove, setChoresActive } from '../setup/bulk-actions';
import { choreForm } from '../setup/chore-form';
import { choresByGroup, liveChores } from './all-chores';
import { eggsTodayLine } from './eggs-today';
import { personChip } from './person-chip';
import { settle } from '../../core/kit/save';

export const CHORES_ROOT_ID = 'choresPg';

const EMPTY_TEXT =
  'Pick ready-made chores from the 📚 Library (Goats, Chickens, Swine, Cattle, Rabbits, Bees, Alpacas and Firewood - Daily, weekly, monthly and by season), or add your own. Kids check them off on their own phone, with a photo if you want one.';

/** "My chores" or "Everyone", kept while the page is loaded. */
let showEveryone = false;

export interface ChoresPageView {
  parent: boolean;
  today: string;
  person: string | null;
  everyone: boolean;
  /** Today's list and the heading's pieces, as drawn by their owners (absent while not built). */
  list: DrawnPiece | null;
  sync: DrawnPiece | null;
  /** The occasional chores under today's list, wired with it. */
  occasional?: string;
  sentBack: number | null;
}

function headingButtons(view: ChoresPageView): string {
  if (!view.parent) return '';
  return `<span class="bar cpbtns"><button type="button" class="mini" data-cp="new">+ New chore</button>` +
    `<button type="button" class="mini" data-cp="lib">📚 Library</button><a class="mini" href="#/board">▦ Board</a>` +
    `<a class="mini" href="#/reportcard">📋 Report card</a>` +
    (view.sentBack === null ? '' : `<button type="button" class="mini" data-cp="back">↩ Sent back${view.sentBack > 0 ? ` (${view.sentBack})` : ''}</button>`) +
    (view.sync?.html ?? '') + `</span>`;
}

function todayCard(state: AppState, view: ChoresPageView): string {
  const chips = view.person
    ? `<div class="bar"><button type="button" class="chip${view.everyone ? '' : ' on'}" data-cpwho="me">My chores</button>` +
      `<button type="button" class="chip${view.everyone ? ' on' : ''}" data-cpwho="all">Everyone</button></div>`
    : '';
  return `<section class="card cptoday"><h2>Today ${headingButtons(view)}</h2>${eggsTodayLine(state, view.today)}${chips}` +
    `<div class="cplist">${view.list?.html ?? ''}${view.occasional ?? ''}</div></section>`;
}

function lastSevenDays(state: AppState, today: string): string {
  const youths = [...state.people.values()].filter((p) => p.active && p.role === 'youth');
  if (youths.length === 0) return '';
  const rows = youths.map((p) => {
    const s = choreStats(state, p.pid, today, 7);
    return `<tr><td>${personChip(p)}</td><td>${s.done}</td><td>${s.late}</td><td${s.missed > 0 ? ' class="bad"' : ''}>${s.missed}</td></tr>`;
  }).join('');
  return `<section class="card cpweek"><h2>Last 7 days</h2><div class="hscroll"><table class="tbl"><thead><tr><th></th><th>On time</th><th>Late</th><th>Missed</th></tr></thead>` +
    `<tbody>${rows}</tbody></table></div></section>`;
}

function choreRow(state: AppState, parent: boolean, chore: Chore): string {
  const people = chore.assign.map((pid) => state.people.get(pid)).filter((p) => p !== undefined);
  const who = people.length ? people.map((p) => personChip(p)).join('') : '<span class="muted">Anyone</span>';
  const photo = chore.photo === 'optional' || chore.photo === 'required';
  return `<div class="cprow" data-cpcid="${esc(chore.cid)}">` +
    (parent ? `<input type="checkbox" class="cptick" data-cptick="${esc(chore.cid)}" aria-label="Tick">` : '') +
    `<span class="cpicon">${photo ? '📷' : '✔'}</span><span class="cptitle"><b>${esc(chore.title)}</b> ` +
    `<small class="muted">${esc(choreScheduleText(chore, choreTimeText(state, chore)))}</small></span>` +
    `<span class="cpwho">${who}</span>${chore.active === false ? '<span class="chip">Paused</span>' : ''}</div>`;
}

/** Every live chore; the tick boxes and the bulk bar only in parent mode. */
function allChoresCard(state: AppState, parent: boolean): string {
  const count = liveChores(state).length;
  const bar = parent
    ? `<div class="bar cpbulk"><button type="button" class="mini" data-cpb="all">All</button><button type="button" class="mini" data-cpb="assign">Assign to…</button>` +
      `<button type="button" class="mini" data-cpb="pause">Pause</button><button type="button" class="mini" data-cpb="on">Turn on</button>` +
      `<button type="button" class="mini danger" data-cpb="remove">Remove</button></div>`
    : '';
  const groups = choresByGroup(state);
  const body = groups.length === 0 ? `<p class="muted">${esc(EMPTY_TEXT)}</p>` :
    groups.map((g) => `<h3>${esc(g.group)}</h3>${g.chores.map((c) => choreRow(state, parent, c)).join('')}`).join('');
  return `<section class="card cpall"><h2>${esc(`All chores (${count})`)}</h2>${bar}${body}</section>`;
}

export function choresPageMarkup(state: AppState, view: ChoresPageView): string {
  let html = `<section id="${CHORES_ROOT_ID}" class="chorespage"><h1>Chores</h1>${todayCard(state, view)}${lastSevenDays(state, view.today)}`;
  html += allChoresCard(state, view.parent);
  if (state.people.size === 0 || ![...state.people.values()].some((p) => p.active)) {
    html += `<p class="muted">Tip: Add your family in Settings > People to give chores to someone (And turn on helper mode on a kid's phone).</p>`;
  }
  if (!view.parent) html += `<p class="muted">Chores are made and assigned on the PC or a parent phone.</p>`;
  return html + `</section>`;
}

function tickedIds(root: HTMLElement): string[] {
  return $$<HTMLInputElement>('input[data-cptick]', root).filter((i) => i.checked).map((i) => i.dataset.cptick ?? '');
}

export function wireChoresPage(root: HTMLElement, view: ChoresPageView, redraw: () => void): void {
  view.list?.wire?.(root);
  view.sync?.wire?.(root);
  for (const b of $$<HTMLButtonElement>('[data-cp]', root)) {
    b.addEventListener('click', () => {
      if (b.dataset.cp === 'new') choreForm(null);
      else if (b.dataset.cp === 'lib') choreLibraryDialog();
      else if (b.dataset.cp === 'back') chorePiece('sentBackLog')?.();
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-cpwho]', root)) {
    b.addEventListener('click', () => {
      showEveryone = b.dataset.cpwho === 'all';
      redraw();
    });
  }
  for (const row of $$<HTMLElement>('[data-cpcid]', root)) {
    row.addEventListener('click', (event) => {
      if ((event.target as Element).closest('input')) return;
      choreForm(row.dataset.cpcid ?? null);
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-cpb]', root)) {
    b.addEventListener('click', () => {
      const ids = tickedIds(root);
      switch (b.dataset.cpb) {
        case 'all': for (const i of $$<HTMLInputElement>('input[data-cptick]', root)) i.checked = true; break;
        case 'assign': bulkAssign(ids); break;
        case 'pause': settle(setChoresActive(ids, false)); break;
        case 'on': settle(setChoresActive(ids, true)); break;
        case 'remove': settle(bulkRemove(ids)); break;
        default: break;
      }
    });
  }
}

export function choresPage(shell: PageShell): void {
  const state = appState;
  const person = currentPerson();
  const everyone = !person || showEveryone;
  const parent = isParentMode(state);
  const redraw = () => choresPage(shell);
  const view: ChoresPageView = {
    parent, today: localToday(), person, everyone,
    list: chorePiece('todayChoreList')?.(everyone ? null : person, redraw) ?? null,
    sync: parent ? chorePiece('syncButton')?.() ?? null : null,
    occasional: chorePiece('occasionalCard')?.(everyone ? null : person) ?? '',
    sentBack: chorePiece('sentBackLog') ? chorePiece('sentBackCount')?.() ?? 0 : null,
  };
  shell(choresPageMarkup(state, view), 'chores');
  const root = $(`#${CHORES_ROOT_ID}`, appRoot());
  if (!root) return;
  root.closest('main')?.classList.add('wide');
  wireChoresPage(root, view, redraw);
}
