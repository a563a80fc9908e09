// Fills a processing dialog from a finished checklist: the place, hours, processor and note.
import { $ } from '../../core/kit';
import type { HandOver } from './processing-model';

export function fillFromProcessingDay(root: HTMLElement, handOver: HandOver | undefined): void {
  if (!handOver) return;
  const set = (selector: string, value: string): void => {
    const field = $<HTMLInputElement>(selector, root);
    if (field) field.value = value;
  };
  if (handOver.where === 'processor') {
    const radio = $<HTMLInputElement>('input[name="pWhere"][value="processor"]', root);
    if (radio) {
      radio.checked = true;
      radio.dispatchEvent(new Event('change', { bubbles: true }));
    }
  }
  if (handOver.hours !== null) set('#pHours', String(handOver.hours));
  if (handOver.who) set('#pWho', handOver.who);
  if (handOver.note) set('#pNote', handOver.note);
}
