// What an animal's page shows of its trims: the Details row and the trim button.
import { shortDate } from '../../core/dates';
import { $, esc } from '../../core/kit';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { trimForm } from './trim-form';
import { getsTrims, lastTrim, ownTrimDays, trimDaysFor, trimMilestone, trimWord } from './trim-rules';

/** The Details row "Last <trim word>", or null for an animal that gets no trims. */
export function trimDetailsRow(state: AppState, unit: Unit, today: string): [label: string, value: string] | null {
  if (!getsTrims(unit)) return null;
  const last = lastTrim(state, unit.uid);
  const every = trimDaysFor(state, unit) ?? trimMilestone(unit.species)?.offset;
  return [
    `Last ${trimWord(unit.species).toLowerCase()}`,
    `${last ? shortDate(last, today) : 'Not recorded yet'} · every ${every} days${ownTrimDays(unit) !== null ? ' (its own)' : ''}`,
  ];
}

/** The action bar's trim button, or "" for an animal that gets no trims. */
export function trimButton(unit: Unit): string {
  return getsTrims(unit) ? `<button type="button" class="btn ghost" id="aTrim">✂ ${esc(trimWord(unit.species))}</button>` : '';
}

export function wireTrimButton(root: ParentNode, unit: Unit): void {
  $('#aTrim', root)?.addEventListener('click', () => trimForm(unit));
}
