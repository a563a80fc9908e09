// The figure boxes of the production page and the snapshot: a big value over its words.
import { esc } from '../../core/kit';

export interface StatBox {
  value: string;
  label: string;
  tone?: 'good' | 'bad' | '';
}

export function statBoxes(boxes: readonly StatBox[]): string {
  return '<div class="stats">' + boxes.map((b) =>
    `<div class="stat${b.tone ? ` ${b.tone}` : ''}"><b>${esc(b.value)}</b><span>${esc(b.label)}</span></div>`).join('') + '</div>';
}

/** "+3" or "-2.5"; the tone is good from 0 up. */
export function changeBox(change: number, text: string, label: string): StatBox {
  return { value: `${change >= 0 ? '+' : '-'}${text}`, label, tone: change >= 0 ? 'good' : 'bad' };
}
