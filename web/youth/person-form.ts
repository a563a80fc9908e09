// The dialog that adds a person to the farm or changes one, with the youth fields of the record books.
import { isParentMode } from '../core/authority/parent-mode';
import { $ } from '../core/kit/dom';
import { badDate, dIn, val } from '../core/kit/date-fields';
import { esc } from '../core/kit/escape';
import { modal, tell } from '../core/kit/modal';
import { refusal } from '../core/kit/refusal';
import { personSet } from '../core/records/people/persons';
import type { AppState } from '../core/state/app-state';
import type { Person } from '../core/state/types/people';
import { appendEvents, newId } from '../core/store/records';
import { newPersonColour, personData } from './person-fields';
import { settle } from '../core/kit/save';

export const YQCA_HINT =
  'Youth for the Quality Care of Animals - most fairs want it every year for market animals. Barnlow reminds 30 days before it runs out.';

const PROGRAMS: readonly (readonly [string, string])[] = [['', '-'], ['4-H', '4-H'], ['FFA', 'FFA'], ['both', 'both']];

const text = (value: unknown): string => (value === null || value === undefined ? '' : String(value));

function option(value: string, label: string, current: string): string {
  return `<option value="${esc(value)}"${value === current ? ' selected' : ''}>${esc(label)}</option>`;
}

export function personFormBody(person: Person | null, colour: string): string {
  const p = person;
  const role = p?.role ?? 'youth';
  const program = p ? p.program : '4-H';
  return `<div class="row2"><label>Name <input type="text" id="pfName" value="${esc(p?.name ?? '')}"></label>` +
    `<label>Role <select id="pfRole">${option('parent', 'Parent / Adult', role)}${option('youth', 'Youth (Kid)', role)}</select></label></div>` +
    `<label>Colour <input type="color" id="pfColor" value="${esc(p?.color || colour)}"></label>` +
    `<fieldset id="pfYouth" class="card${role === 'youth' ? '' : ' hidden'}"><legend>4-H / FFA (For record books)</legend>` +
    `<div class="row2"><label>Program <select id="pfProgram">${PROGRAMS.map(([v, l]) => option(v, l, program)).join('')}</select></label>` +
    `<label>Club / Chapter <input type="text" id="pfClub" value="${esc(p?.club ?? '')}"></label></div>` +
    `<div class="row2"><label>Born ${dIn('pfBirth', p?.birth ?? null)}</label>` +
    `<label>School grade now <input type="text" inputmode="numeric" id="pfGrade" value="${esc(text(p?.grade))}"></label></div>` +
    `<div class="row2"><label>County <input type="text" id="pfCounty" value="${esc(p?.county ?? '')}"></label>` +
    `<label>State <input type="text" id="pfState" placeholder="E.g. TX" value="${esc(p?.state ?? '')}"></label></div>` +
    `<div class="row2"><label>First year in the program <input type="text" inputmode="numeric" id="pfStart" value="${esc(text(p?.startYear))}"></label>` +
    `<label title="${esc(YQCA_HINT)}">YQCA certified on ${dIn('pfYqca', typeof p?.yqca === 'string' ? p.yqca : null, `title="${esc(YQCA_HINT)}"`)}</label></div></fieldset>` +
    (p ? `<label><input type="checkbox" id="pfActive"${p.active ? ' checked' : ''}> Active</label>` : '');
}

/** Opens the editor for a person, or for a new one; off parent mode it only says why not. */
export function personForm(state: AppState, person: Person | null): void {
  if (!isParentMode(state)) {
    settle(tell('Parent devices only', 'People are added and changed on the PC or a parent phone.'));
    return;
  }
  const box = modal(person ? `Edit - ${person.name}` : 'Add a person', personFormBody(person, newPersonColour(state)), async (b) => {
    const name = val(b, '#pfName');
    if (!name) {
      return refusal('Type a name', '#pfName');
    }
    if (badDate(b, '#pfBirth')) {
      return refusal('Type the birth date like 05/01/2013.', '#pfBirth');
    }
    if (badDate(b, '#pfYqca')) {
      return refusal('Type the YQCA date like 03/15/2026.', '#pfYqca');
    }
    const data = personData({
      pid: person?.pid ?? newId(), name, role: val(b, '#pfRole') === 'parent' ? 'parent' : 'youth', color: val(b, '#pfColor'),
      program: val(b, '#pfProgram'), club: val(b, '#pfClub'), birth: val(b, '#pfBirth'), grade: val(b, '#pfGrade'),
      county: val(b, '#pfCounty'), state: val(b, '#pfState'), startYear: val(b, '#pfStart'), yqca: val(b, '#pfYqca'),
      active: person ? Boolean($<HTMLInputElement>('#pfActive', b)?.checked) : true,
    });
    await appendEvents(personSet(data as { pid: string }));
  });
  const role = $<HTMLSelectElement>('#pfRole', box);
  role?.addEventListener('change', () => $('#pfYouth', box)?.classList.toggle('hidden', role.value !== 'youth'));
}
