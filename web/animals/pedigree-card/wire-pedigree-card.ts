// The Pedigree card's generation chips and "+" buttons.
import { $, $$ } from '../../core/kit/dom';
import { setDevicePrefs } from '../../core/store/device-prefs';
import { addAncestorForm, type AncestorServices, type Side } from './add-ancestor';

export function wirePedigreeCard(root: ParentNode, redraw: () => void, services: AncestorServices): void {
  const card = $('section.pedcard', root);
  if (!card) return;
  for (const chip of $$<HTMLButtonElement>('button[data-gens]', card)) {
    chip.addEventListener('click', () => {
      setDevicePrefs({ pedGens: Number(chip.dataset.gens) });
      redraw();
    });
  }
  for (const button of $$<HTMLButtonElement>('button.padd', card)) {
    button.addEventListener('click', () => {
      const child = services.state().units.get(button.dataset.child ?? '');
      if (child) addAncestorForm(child, button.dataset.side as Side, services);
    });
  }
}
