// The project editor: a member's project, its programme, species, dates and animals.
import { SPECIES_IDS, speciesLabel } from '../../animals';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { badDate, dIn, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { saveRecords } from '../../core/kit/save';
import { notRemoved, unitName } from '../../core/queries/units';
import { projectSet } from '../../core/records/people/youth-records';
import type { AppState } from '../../core/state/app-state';
import type { Person, Project } from '../../core/state/types/people';
import type { Unit } from '../../core/state/unit-types';
import { projectId } from './projects-card';

export const PROJECT_PROGRAMS: readonly (readonly [string, string])[] = [['', '-'], ['4-H', '4-H'], ['FFA', 'FFA'], ['both', 'both (4-H + FFA)']];

const byName = new Intl.Collator(undefined, { numeric: true });

/** Animals a project may hold: not removed, not kept for reference, not a set of eggs. */
export function projectAnimals(state: AppState): Unit[] {
  return [...state.units.values()].filter((u) => notRemoved(u) && u.status !== 'reference' && u.kind !== 'eggs');
}

/** The member's own animals first, then by display name; `species` moves that species to the top. */
export function projectAnimalOrder(state: AppState, pid: string, species = ''): Unit[] {
  const list = projectAnimals(state).sort((a, b) =>
    Number(b.owner === pid) - Number(a.owner === pid) || byName.compare(unitName(a), unitName(b)));
  if (!species) return list;
  return [...list.filter((u) => u.species === species), ...list.filter((u) => u.species !== species)];
}

const option = (value: string, label: string, current: string): string =>
  `<option value="${esc(value)}"${value === current ? ' selected' : ''}>${esc(label)}</option>`;

function animalBoxes(state: AppState, member: Person, species: string, ticked: ReadonlySet<string>): string {
  const list = projectAnimalOrder(state, member.pid, species);
  if (list.length === 0) return '<p class="muted">No animals yet.</p>';
  return list.map((u) => `<label class="tick"><input type="checkbox" value="${esc(u.uid)}"${ticked.has(u.uid) ? ' checked' : ''}> ${esc(unitName(u))} ` +
    `<small class="muted">${esc(speciesLabel(u.species) + (u.owner === member.pid ? ` · ${member.name}'s` : ''))}</small></label>`).join('');
}

export function projectFormBody(state: AppState, member: Person, project: Project | null, today: string): string {
  const p = project;
  const program = p ? p.program : member.program || '';
  const species = p?.species ?? '';
  return `<label>Project name <input type="text" id="pjName" placeholder="E.g. Market Steer 2027, Rabbit Breeding, Laying Flock" value="${esc(p?.name ?? '')}"></label>` +
    `<div class="row2"><label>Program <select id="pjProgram">${PROJECT_PROGRAMS.map(([v, l]) => option(v, l, program)).join('')}</select></label>` +
    `<label>Species <select id="pjSpecies">${option('', '-', species)}${SPECIES_IDS.map((id) => option(id, speciesLabel(id), species)).join('')}</select></label></div>` +
    `<div class="row2"><label>Start ${dIn('pjStart', p ? p.start : today)}</label><label>End (Fair / Sale / Year end) ${dIn('pjEnd', p?.end ?? null)}</label></div>` +
    `<fieldset><legend>Animals in this project</legend><div id="pjAnimals" class="ypick">${animalBoxes(state, member, species, new Set(p?.uids ?? []))}</div></fieldset>` +
    (p ? `<label><input type="checkbox" id="pjActive"${p.active ? ' checked' : ''}> Still going (Untick when it's finished - It stays in the records)</label>` : '');
}

export function projectForm(state: AppState, member: Person, project: Project | null, newId: () => string): HTMLElement {
  const today = localToday();
  const box = modal(project ? `Project - ${project.name}` : 'New project', projectFormBody(state, member, project, today), async (b) => {
    const name = val(b, '#pjName');
    if (!name) {
      await tell('Project', 'Name the project.');
      return false;
    }
    if (badDate(b, '#pjStart') || badDate(b, '#pjEnd')) {
      await tell('Dates', 'Type the dates like 09/01/2026.');
      return false;
    }
    const uids = $$<HTMLInputElement>('#pjAnimals input:checked', b).map((i) => i.value);
    await saveRecords([projectSet({
      prj: project?.prj ?? projectId(newId()), pid: member.pid, name, program: val(b, '#pjProgram'), species: val(b, '#pjSpecies'),
      uids, start: val(b, '#pjStart') || null, end: val(b, '#pjEnd') || null,
      active: project ? Boolean($<HTMLInputElement>('#pjActive', b)?.checked) : true,
    })], { toast: project ? 'Project saved' : 'Project added' });
    return true;
  });
  const species = $<HTMLSelectElement>('#pjSpecies', box);
  species?.addEventListener('change', () => {
    const list = $('#pjAnimals', box);
    if (!list) return;
    const ticked = new Set($$<HTMLInputElement>('input:checked', list).map((i) => i.value));
    list.innerHTML = animalBoxes(state, member, species.value, ticked);
  });
  return box;
}
