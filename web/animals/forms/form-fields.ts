// Small pieces of markup and the count readers shared by the record dialogs.
import { esc } from '../../core/kit/escape';
import { numberField } from '../../core/kit/field-readers';
import { isRefusal, type Refusal } from '../../core/kit/refusal';
import { COUNT } from '../../shared/typed-number';

export const field = (label: string, inner: string): string => `<label>${esc(label)}${inner}</label>`;

export function selectOf(id: string, list: ReadonlyArray<readonly [string, string]>, current: string): string {
  return `<select id="${esc(id)}">` +
    list.map(([v, l]) => `<option value="${esc(v)}"${v === current ? ' selected' : ''}>${esc(l)}</option>`).join('') + '</select>';
}

export const noteArea = (id: string, value: string, placeholder = '', rows = 2): string =>
  `<textarea id="${esc(id)}" rows="${rows}"${placeholder ? ` placeholder="${esc(placeholder)}"` : ''}>${esc(value)}</textarea>`;

/** A count typed in a stepper: a whole number of 0 or more; the refusal names the field. */
export function countField(root: ParentNode, selector: string, label: string, required = true): number | Refusal {
  const n = numberField(root, selector, COUNT, `${label}: type a whole number (0 or more).`, required);
  return n ?? 0;
}

export interface BirthCounts {
  alive: number;
  dead: number;
  /** Rabbits only. */
  peanuts: number;
}

/** The counts of a birth dialog, or the refusal of the first that isn't a whole number of 0 or more. */
export function birthCounts(root: ParentNode, rabbit: boolean): BirthCounts | Refusal {
  const alive = countField(root, '#fAlive', 'Born alive');
  if (isRefusal(alive)) return alive;
  const dead = countField(root, '#fDead', 'Born dead');
  if (isRefusal(dead)) return dead;
  const peanuts = rabbit ? countField(root, '#fPeanuts', 'Peanuts') : 0;
  if (isRefusal(peanuts)) return peanuts;
  return { alive, dead, peanuts };
}
