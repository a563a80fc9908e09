// The animal form's live parts: the breed picker, the date fields and "Next number".
import { refusal, type Refusal } from '../../core/kit/refusal';
import { toast } from '../../core/kit/toast';
import { localToday } from '../../core/dates';
import { wireFields, val } from '../../core/kit/date-fields';
import { $ } from '../../core/kit/dom';
import type { AppState } from '../../core/state/app-state';
import { wireBreedPicker } from '../breed-picker/wire-breed-picker';
import { nextTag, type TagProposal } from '../tags';
import { formValues, readValues, typedPrice } from './read-form';
import type { FormOutcome } from './save-records';

const proposals = new WeakMap<ParentNode, TagProposal>();

export function wireAnimalForm(root: ParentNode, species: string, state: AppState): void {
  wireBreedPicker(root, state.farm.customBreeds);
  wireFields(root);
  $('#fNext', root)?.addEventListener('click', () => {
    const proposal = nextTag(state, species, val(root, '#fBirth') || localToday());
    const tag = $<HTMLInputElement>('#fTag', root);
    if (!proposal || !tag) {
      toast('No numbering pattern for this species yet.');
      return;
    }
    tag.value = proposal.tag;
    proposals.set(root, proposal);
    const note = $('#fTagNote', root);
    if (note) note.textContent = proposal.note;
  });
}

/** The form read, or the refusal that tells what is wrong. */
export function readAnimalForm(root: ParentNode, state: AppState, today: string): FormOutcome | Refusal {
  const read = readValues(formValues(root), today, state.farm.customBreeds);
  if ('alert' in read) return refusal(read.alert, read.field);
  return { ...read, price: typedPrice(root), proposal: proposals.get(root) ?? null };
}

