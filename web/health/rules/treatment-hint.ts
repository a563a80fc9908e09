// A live hint under a text box that names a treatment: record it as one, so its withdrawal is kept.
import { esc } from '../../core/kit/escape';
import { $ } from '../../core/kit/dom';
import { readsLikeTreatment, type TreatmentMatch } from './treatment-text';

/** Keeps the hint box in step with the text box, now and on every input. */
export function treatmentHint(
  hint: HTMLElement,
  box: HTMLInputElement | HTMLTextAreaElement,
  onRecord: (match: TreatmentMatch) => void,
): void {
  const update = (): void => {
    const match = readsLikeTreatment(box.value);
    if (!match) {
      hint.innerHTML = '';
      hint.hidden = true;
      return;
    }
    hint.innerHTML =
      `💉 This sounds like a treatment (${esc(match.product)}). Record it as one so the meat / milk withdrawal is tracked. ` +
      `<button class="mini" type="button">Record a treatment instead</button>`;
    hint.hidden = false;
    $('button', hint)?.addEventListener('click', () => onRecord(match));
  };
  box.addEventListener('input', update);
  update();
}
