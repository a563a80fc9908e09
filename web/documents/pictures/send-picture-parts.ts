// The parts of "📷 Send a picture" wired: the kind chips (which rows show for the kind), the animal
// list and the further animals, who's in it, tags typed (Enter or a comma) and the rabbit's ear.
import { $, $$ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import type { PictureKind } from './picture-kinds';
import { chosenUid, funOrOther, type SendDialog } from './send-picture-context';
import { animalOptions, moreChips, tagChips } from './send-picture-markup';
import { addTags, pictureAnimals } from './send-model';

/** Shows the rows the kind asks for, and the animal list for it. */
export function showKind(d: SendDialog): void {
  const select = $<HTMLSelectElement>('#spUnit', d.box);
  if (select) select.innerHTML = animalOptions(d.groups, select.value || (d.draft.uid ?? null), funOrOther(d));
  for (const b of $$<HTMLElement>('[data-spk]', d.box)) b.classList.toggle('on', b.dataset.spk === d.kind);
  const shown = (id: string, on: boolean): void => {
    const row = $<HTMLElement>(`#${id}`, d.box);
    if (row) row.hidden = !on;
  };
  shown('spMany', funOrOther(d));
  shown('spEar', d.kind === 'tag' && d.state.units.get(chosenUid(d) ?? '')?.species === 'rabbit');
  shown('spTagRow', d.kind === 'tag');
  shown('spWait', !(funOrOther(d) || d.parent));
}

/** The further animals' and the tags' chips; a tap takes one off. */
export function drawChips(d: SendDialog): void {
  const list = $<HTMLElement>('#spMoreList', d.box);
  if (list) list.innerHTML = moreChips(d.more, d.names);
  const tagList = $<HTMLElement>('#spTags', d.box);
  if (tagList) tagList.innerHTML = tagChips(d.tags);
  for (const chip of $$<HTMLElement>('[data-spx]', d.box)) {
    chip.addEventListener('click', () => {
      d.more = d.more.filter((u) => u !== chip.dataset.spx);
      drawChips(d);
    });
  }
  for (const chip of $$<HTMLElement>('[data-spt]', d.box)) {
    chip.addEventListener('click', () => {
      d.tags = d.tags.filter((t) => t !== chip.dataset.spt);
      drawChips(d);
    });
  }
}

/** Makes chips of what was typed in the tag box. */
export function takeTypedTags(d: SendDialog): void {
  const field = $<HTMLInputElement>('#spTagIn', d.box);
  if (!field || !field.value.trim()) return;
  d.tags = addTags(d.tags, field.value);
  field.value = '';
  drawChips(d);
}

function wireAnimals(d: SendDialog): void {
  for (const b of $$<HTMLElement>('[data-spk]', d.box)) {
    b.addEventListener('click', () => {
      d.kind = b.dataset.spk as PictureKind;
      showKind(d);
    });
  }
  $('#spUnit', d.box)?.addEventListener('change', () => showKind(d));
  $('#spMore', d.box)?.addEventListener('click', () => {
    const uid = chosenUid(d);
    if (!uid) {
      toast('Pick an animal in the list first');
      return;
    }
    d.more = pictureAnimals(null, [...d.more, uid]);
    drawChips(d);
  });
}

function wirePeopleAndTags(d: SendDialog): void {
  for (const chip of $$<HTMLElement>('[data-spp]', d.box)) {
    chip.addEventListener('click', () => {
      const pid = chip.dataset.spp ?? '';
      d.pids = d.pids.includes(pid) ? d.pids.filter((p) => p !== pid) : [...d.pids, pid];
      chip.classList.toggle('on', d.pids.includes(pid));
    });
  }
  const tagIn = $<HTMLInputElement>('#spTagIn', d.box);
  tagIn?.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      takeTypedTags(d);
    }
  });
  tagIn?.addEventListener('input', () => {
    if (tagIn.value.includes(',')) takeTypedTags(d);
  });
}

function wireEar(d: SendDialog): void {
  const ears = $$<HTMLElement>('[data-spe]', d.box);
  for (const b of ears) {
    b.addEventListener('click', () => {
      d.ear = b.dataset.spe === 'R' ? 'R' : 'L';
      for (const c of ears) c.classList.toggle('on', c === b);
    });
  }
}

export function wireParts(d: SendDialog): void {
  showKind(d);
  drawChips(d);
  wireAnimals(d);
  wirePeopleAndTags(d);
  wireEar(d);
}
