// The money dialog's child part: the project switch, the children's chips (several for a split of
// a new entry, else one) and the project list.
import { $, $$ } from '../../core/kit/dom';
import { categoryFor, fillCategories, setSpecies } from './money-form-lists';
import type { MoneyDialog } from './money-form-dialog';
import { projectOptions } from './money-form-markup';
import type { SplitBox } from './money-form-split';
import { NEW_PROJECT } from './money-save';

function fillProjects(d: MoneyDialog): void {
  const select = d.el<HTMLSelectElement>('mPrj');
  select.innerHTML = projectOptions(d.state, d.picked()[0], select.value, true);
}

/** Wires the child part; answers the step that redraws what hangs on the children picked. */
export function wireChildren(d: MoneyDialog, split: SplitBox): () => void {
  const childChanged = (): void => {
    fillProjects(d);
    split.draw();
    fillCategories(d, categoryFor(d, d.value('mCat')));
  };
  $('#mYouth', d.box)?.addEventListener('change', () => {
    const on = $<HTMLInputElement>('#mYouth', d.box)?.checked === true;
    d.el('mYouthPart').hidden = !on;
    if (on && d.picked().length === 0) $<HTMLButtonElement>('[data-kid]', d.box)?.classList.add('on');
    childChanged();
  });
  const chips = $$<HTMLButtonElement>('[data-kid]', d.box);
  for (const chip of chips) {
    chip.addEventListener('click', () => {
      if (d.view.canSplit) chip.classList.toggle('on');
      else for (const c of chips) c.classList.toggle('on', c === chip);
      childChanged();
    });
  }
  $('#mPrj', d.box)?.addEventListener('change', () => {
    const prj = d.value('mPrj');
    d.el('mNewPrjRow').hidden = prj !== NEW_PROJECT;
    const sp = d.state.projects.get(prj)?.species;
    if (sp) setSpecies(d, sp);
  });
  return childChanged;
}
