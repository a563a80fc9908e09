// The Record book tab: the project, layout, period and animals of a member's record book.
import { speciesLabel, statusLabel } from '../../animals';
import { isParentMode } from '../../core/authority/parent-mode';
import { dIn } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { projectsOf } from '../../core/queries/projects';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import { bookDivision, bookYear } from '../book-year';
import { yearDate } from '../book-format';
import { recordsState } from '../records-state';
import { fillAnimals, fillPeriod, layoutInUse, offeredLayouts } from './book-choice';
import { projectAnimals } from '../records-page/project-form';

export const WHERE_TO_GET =
  " your county Extension office (or the club leader / FFA advisor) has this year's official book - Barnlow fills in what goes in it.";

const option = (value: string, label: string, on: boolean): string => `<option value="${esc(value)}"${on ? ' selected' : ''}>${esc(label)}</option>`;

export function recordBookTab(state: AppState, member: Person, today: string): string {
  const page = recordsState;
  const layout = layoutInUse(page, member);
  fillPeriod(page, layout, today);
  fillAnimals(state, page);
  const projects = projectsOf(state, member.pid, true);
  const projectPick = projects.length === 0 ? '' :
    `<label>Project <select id="ybProject">${option('', `- All of ${member.name}'s records -`, !page.prj)}` +
    projects.map((p) => option(p.prj, p.name + (p.active ? '' : ' (Finished)'), p.prj === page.prj)).join('') + '</select></label>' +
    '<p class="muted">Pick a project and its animals, dates and money fill in - One book per project.</p>';
  const link = state.farm.recordLink ?? '';
  const year = bookYear(layout, today);
  const division = bookDivision(layout, member, page.from);
  const chosen = new Set(page.uids);
  const animals = projectAnimals(state);
  const boxes = animals.length === 0 ? '<p class="muted">No animals yet.</p>' : animals.map((u) =>
    `<label class="tick"><input type="checkbox" value="${esc(u.uid)}"${chosen.has(u.uid) ? ' checked' : ''}> ${esc(unitName(u))} ` +
    `<small class="muted">${esc(speciesLabel(u.species) + (u.status !== 'active' ? ` · ${statusLabel(u.status)}` : ''))}</small></label>`).join('');
  return '<div class="card">' + projectPick +
    `<label>Layout <select id="ybLayout">${offeredLayouts(member).map((t) => option(t.id, t.name, t.id === layout.id)).join('')}</select></label>` +
    `<p class="muted">${esc(layout.note)}</p>` +
    `<p>📄 <b>Where to get your form:</b>${esc(WHERE_TO_GET)}` +
    (link ? ' <button type="button" class="btn ghost" id="ybOpenLink">Open our county\'s page</button>' : '') +
    (isParentMode(state) ? ` <button type="button" class="btn ghost" id="ybSetLink">${link ? 'Change the link' : "Save our county's link"}</button>` : '') + '</p>' +
    `<div class="row2"><label>From ${dIn('ybFrom', page.from)}</label><label>To ${dIn('ybTo', page.to)}</label></div>` +
    `<p class="muted">${esc(`${layout.name} record year: ${yearDate(year.from)} - ${yearDate(year.to)}. Division: `)}` +
    `<b>${esc(division || 'set grade / Birth date in Settings > People')}</b>${layout.maxAnimals ? esc(` · up to ${layout.maxAnimals} animals`) : ''}</p>` +
    `<fieldset><legend>Project animals</legend><div id="ybAnimals" class="ypick">${boxes}</div></fieldset>` +
    '<div class="bar"><button type="button" class="btn" id="ybMake">Make the record book</button>' +
    '<button type="button" class="btn ghost" id="ybSheet">Copy-paste worksheet</button></div>' +
    '<p class="muted">The <b>worksheet</b> puts everything under the headings your forms use (4-H, FFA or both), fills empty spots with N/A and $0.00, and has a Copy button on each part - Edit it, then paste it into your county\'s online record book, AET or a printed book.</p></div>';
}
