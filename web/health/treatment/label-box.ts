// The lines of the treatment form's label box for what is picked.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { Unit } from '../../core/state/unit-types';
import type { DoseResult } from '../dose';
import { isFoodSpecies } from '../food-species';
import { labelSummary } from '../labels';
import { labeledPick, type Pick } from './product-picker';

export interface WorkedDose {
  result: DoseResult;
  weighed: string | null;
}

export function doseLines(worked: WorkedDose | null, today: string): string[] {
  if (!worked) return [];
  const { result, weighed } = worked;
  const lines: string[] = [];
  if (result.amount !== null) {
    lines.push(`🧮 <b>${esc(result.text)}</b> = ${esc(result.math)} · weight from ${esc(weighed ? shortDate(weighed, today) : '')} - ` +
      '<b>check it before you give it</b>');
  }
  for (const w of result.warns) lines.push(`<span class="bad">⚠ ${esc(w)}</span>`);
  return lines;
}

/** The label box: summary, the farm product's line, the worked-out dose and the extra-label words. */
export function labelBoxHtml(pick: Pick, unit: Unit, worked: WorkedDose | null, today: string): string {
  const lines: string[] = [];
  const food = isFoodSpecies(unit.species);
  if (pick.kind === 'label') lines.push(labelSummary(pick.row, unit, labeledPick(pick, unit.species)));
  if (pick.kind === 'mine') {
    const p = pick.product;
    lines.push(`<b>${esc(p.name)}</b> - <span class="tag">From your list</span>: the shaded boxes are what you entered` +
      (p.entered ? ` on ${esc(shortDate(p.entered, today))}` : '') + '. Check they still apply - change any of them for this time.');
  }
  lines.push(...doseLines(worked, today));
  if (food && pick.kind !== 'none' && !labeledPick(pick, unit.species)) {
    lines.push('<span class="bad">Extra-label use</span>: only under a vet\'s direction; the vet sets the withdrawal (FARAD).');
  }
  if (!food) lines.push('Not a food animal - No withdrawal needed.');
  return lines.join('<br>');
}
