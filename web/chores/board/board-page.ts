// The chore board: every person's chores today as cards, or the assignment grid of chores against people.
import { saveNow } from '../../core/kit/save';
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { errorText } from '../../core/error-text';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { toast } from '../../core/kit/toast';
import { unitName } from '../../core/queries/units';
import { choreSet } from '../../core/records/chores/chore-set';
import type { AppState } from '../../core/state/app-state';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { appState } from '../../core/store/records';
import { fillPictures } from '../../core/store/fill-pictures';
import { choreLibraryDialog } from '../library/library-dialog';
import { groupName } from '../library/library-model';
import { personChip } from '../pages/person-chip';
import { donePhotoViewer } from '../sendback/photo-viewer';
import { bulkAssign, bulkRemove, setChoresActive } from '../setup/bulk-actions';
import { choreForm } from '../setup/chore-form';
import { boardFilter, setBoardFilter, type BoardFilter } from './board-filter';
import { FREQ_FILTERS, boardCards, frequencyText, shownChores, type BoardCard, type BoardRow } from './board-model';
import { settle } from '../../core/kit/save';

export const BOARD_ROOT_ID = 'boardPg';

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? '' : 's'}`;

function options(list: readonly [string, string][], chosen: string): string {
  return list.map(([v, label]) => `<option value="${esc(v)}"${v === chosen ? ' selected' : ''}>${esc(label)}</option>`).join('');
}

function filters(state: AppState, filter: BoardFilter): string {
  const people = [...state.people.values()].filter((p) => p.active);
  const groups = [...new Set([...state.chores.values()].filter((c) => !c.gone).map((c) => (typeof c.cat === 'string' ? c.cat : '')))]
    .sort((a, b) => groupName(a).localeCompare(groupName(b)));
  return `<div class="bar bdfilters">` +
    `<label>Person<select id="bdWho">${options([['*', 'Everyone'], ...people.map((p): [string, string] => [p.pid, p.name]), ['-', 'Anyone (Not given to someone)']], filter.who)}</select></label>` +
    `<label>Group<select id="bdCat">${options([['*', 'All groups'], ...groups.map((g): [string, string] => [g || '', groupName(g)])], filter.cat)}</select></label>` +
    `<label>How often<select id="bdEvery">${options(FREQ_FILTERS, filter.every)}</select></label></div>`;
}

function rowHtml(state: AppState, row: BoardRow, today: string): string {
  const { chore } = row;
  const sign = row.mark === 'done' ? '<span class="bdmark ok" title="Done today">✓</span>' :
    row.mark === 'due' ? '<span class="bdmark due" title="Due today">●</span>' : '<span class="bdmark" title="Not today"></span>';
  const target = typeof chore.uid === 'string' && chore.uid ? ` - ${unitName(state.units.get(chore.uid))}` : '';
  const details = frequencyText(chore, today) + (row.others.length ? ` · with ${row.others.join(', ')}` : '') +
    (chore.active === false ? ' · Paused' : '') + (chore.photo === 'required' ? ' · 📷 needed' : '');
  const photo = row.done?.photo ?? '';
  return `<div class="bdrow" data-bdcid="${esc(chore.cid)}"${photo ? ` data-bdphoto="${esc(photo)}"` : ''}>${sign}` +
    `<span class="bdtext"><b>${esc(chore.title + target)}</b><br><small class="muted">${esc(details)}</small></span>` +
    (photo ? `<img class="bdthumb" alt="" data-pic="${esc(photo)}">` : '') + `</div>`;
}

function cardHtml(state: AppState, card: BoardCard, filter: BoardFilter, today: string): string {
  const head = card.person ? personChip(card.person) : '<span class="chip">Anyone</span>';
  const summary = plural(card.rows.length, 'chore') + (card.due > 0 ? ` · today ${card.doneToday} of ${card.due} done` : '');
  let body = '';
  let heading = '';
  for (const row of card.rows) {
    if (row.heading !== heading) {
      heading = row.heading;
      body += `<h4>${esc(heading)}</h4>`;
    }
    body += rowHtml(state, row, today);
  }
  if (!body) body = `<p class="muted">${esc('Nothing here' + (filter.cat !== '*' || filter.every !== '*' ? ' with these filters' : '') + '.')}</p>`;
  return `<section class="card bdcard"><div class="bdhead">${head} <small class="muted">${esc(summary)}</small></div>${body}</section>`;
}

function byPerson(state: AppState, filter: BoardFilter, today: string): string {
  const cards = boardCards(state, filter, today);
  if (cards.length === 0) return emptyBoard(state);
  const columns = Math.max(1, Math.min(cards.length, 6));
  return `<div class="bdcards" style="--bdcols:${columns}">${cards.map((c) => cardHtml(state, c, filter, today)).join('')}</div>`;
}

/** Nothing to show: no chores on the farm yet, or none that the filter lets through. */
function emptyBoard(state: AppState): string {
  const any = [...state.chores.values()].some((c) => !c.gone);
  return any ? '<p class="muted">No chores match.</p>' : '<p class="muted">No chores here yet. Add some from the 📚 Library.</p>';
}

function grid(state: AppState, filter: BoardFilter, today: string): string {
  const people = [...state.people.values()].filter((p) => p.active);
  const chores = shownChores(state, filter);
  const live = [...state.chores.values()].filter((c) => !c.gone && c.active !== false);
  let html = `<div class="bar bdbulk"><button type="button" class="mini" data-bdb="assign">Assign to…</button>` +
    `<button type="button" class="mini" data-bdb="pause">Pause</button><button type="button" class="mini" data-bdb="on">Turn on</button>` +
    `<button type="button" class="mini danger" data-bdb="remove">Remove</button><button type="button" class="mini" data-bdb="new">+ New chore</button>` +
    `<button type="button" class="mini" data-bdb="lib">📚 Library</button></div>`;
  if (people.length === 0) html += '<p class="muted">Add people in Settings > People to see their columns.</p>';
  if (chores.length === 0) return html + emptyBoard(state);
  html += `<div class="bdgridwrap"><table class="tbl bdgrid"><thead><tr><th><input type="checkbox" data-bdall aria-label="Tick all"></th><th>Chore</th>` +
    people.map((p) => `<th>${personChip(p)}<br><small>${live.filter((c) => c.assign.includes(p.pid)).length}</small></th>`).join('') +
    `<th>Anyone<br><small>${live.filter((c) => c.assign.length === 0).length}</small></th></tr></thead><tbody>`;
  for (const chore of chores) {
    html += `<tr><td><input type="checkbox" data-bdtick="${esc(chore.cid)}" aria-label="Tick"></td>` +
      `<td><button type="button" class="linkish" data-bdedit="${esc(chore.cid)}">${esc(chore.title)}</button><br>` +
      `<small class="muted">${esc(`${groupName(chore.cat)} · ${frequencyText(chore, today)}${chore.active === false ? ' · Paused' : ''}`)}</small></td>` +
      people.map((p) => `<td class="center"><input type="checkbox" data-bdassign="${esc(chore.cid)}" data-bdpid="${esc(p.pid)}"` +
        `${chore.assign.includes(p.pid) ? ' checked' : ''} aria-label="${esc(p.name)}"></td>`).join('') +
      `<td class="center">${chore.assign.length === 0 ? '✓' : ''}</td></tr>`;
  }
  return html + '</tbody></table></div>';
}

export function boardMarkup(state: AppState, filter: BoardFilter, parent: boolean, today: string): string {
  if (!parent) return `<section id="${BOARD_ROOT_ID}" class="board"><h1>Chore board</h1><p class="muted">The chore board is for the PC and parent phones.</p></section>`;
  const help = filter.view === 'person'
    ? 'Everyone\'s chores in one place: ● due today, ✓ done today. Tap a chore to change it. To give chores to people, use Assign (grid).'
    : 'Tick a box to give that chore to that person - More than one person is fine. Or tick chores on the left and press "Assign to…" to do many at once.';
  return `<section id="${BOARD_ROOT_ID}" class="board"><h1>Chore board</h1>` +
    `<div class="bar"><button type="button" class="chip${filter.view === 'person' ? ' on' : ''}" data-bdview="person">By person</button>` +
    `<button type="button" class="chip${filter.view === 'grid' ? ' on' : ''}" data-bdview="grid">Assign (grid)</button></div>` +
    `<p class="muted">${esc(help)}</p>${filters(state, filter)}` +
    (filter.view === 'person' ? byPerson(state, filter, today) : grid(state, filter, today)) + `</section>`;
}

function tickedIds(root: HTMLElement): string[] {
  return $$<HTMLInputElement>('input[data-bdtick]', root).filter((i) => i.checked).map((i) => i.dataset.bdtick ?? '');
}

export function wireBoard(root: HTMLElement, redraw: () => void): void {
  for (const b of $$<HTMLButtonElement>('[data-bdview]', root)) {
    b.addEventListener('click', () => { setBoardFilter({ view: b.dataset.bdview === 'grid' ? 'grid' : 'person' }, appState); redraw(); });
  }
  const select = (id: string, field: 'who' | 'cat' | 'every') => {
    const el = $<HTMLSelectElement>(id, root);
    el?.addEventListener('change', () => { setBoardFilter({ [field]: el.value }, appState); redraw(); });
  };
  select('#bdWho', 'who');
  select('#bdCat', 'cat');
  select('#bdEvery', 'every');
  for (const row of $$<HTMLElement>('[data-bdcid]', root)) {
    row.addEventListener('click', () => {
      const cid = row.dataset.bdcid ?? null;
      if (row.dataset.bdphoto && cid) donePhotoViewer(cid, localToday());
      else choreForm(cid);
    });
  }
  fillPictures(root, { dropMissing: true });
  for (const b of $$<HTMLButtonElement>('[data-bdedit]', root)) b.addEventListener('click', () => choreForm(b.dataset.bdedit ?? null));
  $<HTMLInputElement>('[data-bdall]', root)?.addEventListener('change', (event) => {
    const on = (event.target as HTMLInputElement).checked;
    for (const i of $$<HTMLInputElement>('input[data-bdtick]', root)) i.checked = on;
  });
  for (const box of $$<HTMLInputElement>('input[data-bdassign]', root)) {
    box.addEventListener('change', () => {
      const cid = box.dataset.bdassign ?? '';
      const pid = box.dataset.bdpid ?? '';
      const chore = appState.chores.get(cid);
      if (!chore) return;
      const assign = box.checked ? [...new Set([...chore.assign, pid])] : chore.assign.filter((p) => p !== pid);
      settle(saveNow([choreSet({ cid, assign })]).then((saved) => {
        if (!saved) box.checked = !box.checked;
      }));
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-bdb]', root)) {
    b.addEventListener('click', () => {
      const ids = tickedIds(root);
      switch (b.dataset.bdb) {
        case 'assign': bulkAssign(ids); break;
        case 'pause': settle(setChoresActive(ids, false)); break;
        case 'on': settle(setChoresActive(ids, true)); break;
        case 'remove': settle(bulkRemove(ids)); break;
        case 'new': choreForm(null); break;
        case 'lib': choreLibraryDialog(); break;
        default: break;
      }
    });
  }
}

export function boardPage(shell: PageShell): void {
  const state = appState;
  const filter = boardFilter(state);
  const parent = isParentMode(state);
  shell(boardMarkup(state, filter, parent, localToday()), 'board');
  const root = $(`#${BOARD_ROOT_ID}`, appRoot());
  if (!root) return;
  root.closest('main')?.classList.toggle('wide', parent && filter.view === 'person');
  if (parent) wireBoard(root, () => boardPage(shell));
}
