// The "This was for" select of the fix form: the entry's animal and its species mates.
import { esc } from '../kit/escape';
import { notRemoved } from '../queries/units';
import type { AppState } from '../state/app-state';
import type { Unit } from '../state/unit-types';

function pickLabel(u: Unit): string {
  const key = u.name || u.tag;
  return u.name && u.tag ? `${u.name} (${u.tag})` : key || u.uid;
}

const byNameOrTag = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });

export function unitPicker(state: AppState, id: string, current: Unit): string {
  const choices = [...state.units.values()].filter((u) => u.uid === current.uid || (u.species === current.species
    && notRemoved(u) && u.kind !== 'eggs' && (u.status === 'active' || u.status === 'reference')));
  choices.sort((a, b) => byNameOrTag.compare(a.name || a.tag, b.name || b.tag));
  const options = choices.map((u) =>
    `<option value="${esc(u.uid)}"${u.uid === current.uid ? ' selected' : ''}>${esc(pickLabel(u))}</option>`);
  return `<select id="${esc(id)}">${options.join('')}</select>` +
    '<div class="muted">Wrong animal picked? Pick the right one - Barnlow asks before moving it.</div>';
}
