// The choices of a dam or sire select.
import { esc } from '../../core/kit/escape';
import { notRemoved, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';

const natural = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });

export interface ParentChoice {
  uid: string;
  label: string;
  selected: boolean;
}

/**
 * The animals that may be the parent: not removed, of the species, single animals, not the excluded
 * one, of the sex (any when none is given), active or outside animals; by name (else tag), numbers as
 * numbers. The one already chosen is always offered, whatever became of it since, so a form saved
 * without touching the select keeps the link.
 */
export function parentChoices(state: AppState, species: string, sex: string | null, selected: string | null, excluded: string | null): ParentChoice[] {
  const units = [...state.units.values()].filter((u) => u.uid !== excluded && (u.uid === selected ||
    (notRemoved(u) && u.species === species && u.kind === 'animal' && (!sex || u.sex === sex) &&
      (u.status === 'active' || u.status === 'reference'))));
  units.sort((a, b) => natural.compare(a.name || a.tag, b.name || b.tag));
  return units.map((u) => ({
    uid: u.uid,
    label: unitName(u) + (u.status === 'reference' ? ' (Outside animal)' : ''),
    selected: u.uid === selected,
  }));
}

/** The select's options: "- Unknown / Not in Barnlow -" first, then the choices. */
export function parentOptions(state: AppState, species: string, sex: string | null, selected: string | null, excluded: string | null): string {
  return '<option value="">- Unknown / Not in Barnlow -</option>' + parentChoices(state, species, sex, selected, excluded)
    .map((c) => `<option value="${esc(c.uid)}"${c.selected ? ' selected' : ''}>${esc(c.label)}</option>`).join('');
}
