// The Projects tab: a member's projects and the animals of the member in none of them.
import { speciesLabel } from '../../animals';
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { projectsOf } from '../../core/queries/projects';
import { projectSet } from '../../core/records/people/youth-records';
import type { NewRecord } from '../../core/log/new-record';
import type { AppState } from '../../core/state/app-state';
import type { Person, Project } from '../../core/state/types/people';
import { centsOf } from '../../shared/money/cents';
import { bookDollars } from '../book-format';
import { unprojectedAnimals } from '../unprojected';

export const NO_PROJECTS =
  'No projects yet. A project is one 4-H / FFA project - Market steer, Rabbit breeding, Laying flock... Money, the record book and its animals tie to it, so each project gets its own book.';

/** "pj" and a new event id with only letters, digits and "-". */
export const projectId = (id: string): string => 'pj' + id.replace(/[^A-Za-z0-9-]/g, '');

/** Income and expenses in cents of every money row that carries each project. */
export function projectTotals(state: AppState): Map<string, { income: number; expense: number; paid: number }> {
  const totals = new Map<string, { income: number; expense: number; paid: number }>();
  for (const row of state.money.values()) {
    if (!row.prj) continue;
    let t = totals.get(row.prj);
    if (!t) totals.set(row.prj, (t = { income: 0, expense: 0, paid: 0 }));
    const cents = centsOf(row.amount) ?? 0;
    if (row.kind === 'income') t.income += cents;
    else {
      t.expense += cents;
      if (row.paidBy === 'member') t.paid += cents;
    }
  }
  return totals;
}

function projectLine(p: Project, today: string): string {
  const parts: string[] = [];
  if (p.program) parts.push(p.program);
  if (p.species) parts.push(speciesLabel(p.species));
  if (p.uids.length) parts.push(`${p.uids.length} animal${p.uids.length === 1 ? '' : 's'}`);
  if (p.start) parts.push(shortDate(p.start, today) + (p.end ? ` - ${shortDate(p.end, today)}` : ''));
  if (!p.active) parts.push('Finished');
  return parts.join(' · ');
}

export function projectsCard(state: AppState, member: Person, today: string): string {
  const totals = projectTotals(state);
  const rows = projectsOf(state, member.pid, true).map((p) => {
    const t = totals.get(p.prj);
    const money = t ? `<span class="muted">${esc(`In ${bookDollars(t.income / 100)} · Out ${bookDollars(t.expense / 100)}`)}</span>` : '';
    return `<button type="button" class="prow${p.active ? '' : ' dim'}" data-prj="${esc(p.prj)}"><span><b>${esc(p.name)}</b><br>` +
      `<small class="muted">${esc(projectLine(p, today))}</small></span>${money}</button>`;
  });
  const groups = unprojectedAnimals(state, member.pid);
  const loose = groups.length === 0 ? '' :
    `<p>${esc(`Animals already marked as ${member.name}'s: `)}` +
    groups.map((g) => `<b>${esc(speciesLabel(g.species))}</b> (${g.uids.length})`).join(', ') +
    `. <button type="button" class="btn ghost" id="ypMake">Make ${groups.length === 1 ? 'it a project' : 'a project for each'}</button></p>`;
  return `<div class="card"><div class="bar"><h2>${esc(`${member.name}'s projects`)}</h2>` +
    `<button type="button" class="btn" id="ypNew">+ New project</button></div>` +
    (rows.length ? `<div class="yprojects">${rows.join('')}</div>` : `<p class="muted">${esc(NO_PROJECTS)}</p>`) + loose + '</div>';
}

/** One `project.set` per species group of the member's animals in no project. */
export function projectsForLooseAnimals(state: AppState, member: Person, year: string, newId: () => string): NewRecord[] {
  return unprojectedAnimals(state, member.pid).map((g) => projectSet({
    prj: projectId(newId()), pid: member.pid, name: `${speciesLabel(g.species)} ${year}`, program: member.program || '',
    species: g.species, uids: g.uids, start: null, end: null, active: true,
  }));
}
