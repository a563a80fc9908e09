// The Add page: a species, a kind, and the form of a new record.
import { clearRefusal, isRefusal, refuseOnPage, refusal } from '../../core/kit/refusal';
import { saveOnPage, settle } from '../../core/kit/save';
import { $, $$ } from '../../core/kit/dom';
import { holdTyping } from '../../core/kit/held-typing';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { SPECIES_IDS, speciesPack } from '../species';
import { addDraft, addKinds, type AddKind } from './add-kinds';
import { animalForm } from './animal-form';
import { addForm, type AddFormKind } from './add-forms';
import { addRecords } from './save-records';
import { readAnimalForm, wireAnimalForm } from './wire-animal-form';

export const ADD_ID = 'addPg';

/** The chosen species and kind, kept while the pages run. */
export const ADD_CHOICE = { species: 'rabbit', kind: 'animal' };

const HANDED_OFF: Readonly<Record<AddFormKind, { text: string; button: string }>> = {
  eggs: { text: 'Eggs are set from their own form (It shows the candling, lockdown and hatch dates).', button: 'Set eggs…' },
  batch: {
    text: 'A batch of broilers / meat birds: from the day they arrive to processing day and the sales - with feed conversion, cost per bird and profit.',
    button: 'Start a meat batch…',
  },
};

const isHandedOff = (kind: string): kind is AddFormKind => kind === 'eggs' || kind === 'batch';

/** The kinds the page offers: eggs and batches only once their own forms are there. */
export function offeredKinds(species: string): AddKind[] {
  return addKinds(species).filter((k) => !isHandedOff(k.kind) || addForm(k.kind) !== undefined);
}

/** Puts a remembered species without a pack back to rabbit, a kind the species lacks to its first. */
export function correctChoice(choice: { species: string; kind: string }): void {
  if (!speciesPack(choice.species)) choice.species = 'rabbit';
  const kinds = offeredKinds(choice.species);
  if (!kinds.some((k) => k.kind === choice.kind)) choice.kind = kinds[0]?.kind ?? 'animal';
}

function chip(attr: string, value: string, label: string, on: boolean): string {
  return `<button type="button" class="chip${on ? ' on' : ''}" ${attr}="${esc(value)}" aria-pressed="${on}">${esc(label)}</button>`;
}

function formArea(state: AppState, choice: { species: string; kind: string }): string {
  if (isHandedOff(choice.kind)) {
    const words = HANDED_OFF[choice.kind];
    return `<p>${esc(words.text)}</p><button type="button" class="btn" id="addHand">${esc(words.button)}</button>`;
  }
  return animalForm(state, addDraft(choice.species, choice.kind));
}

export function addPageMarkup(state: AppState, choice: { species: string; kind: string }): string {
  const species = SPECIES_IDS.map((id) => chip('data-addsp', id, speciesPack(id)?.label ?? id, id === choice.species)).join('');
  const kinds = offeredKinds(choice.species).map((k) => chip('data-kind', k.kind, k.label, k.kind === choice.kind)).join('');
  const footer = isHandedOff(choice.kind) ? '' :
    '<div class="addfoot"><button type="button" class="btn ghost" id="addMore">Save + add another</button>' +
    '<button type="button" class="btn" id="addSave">Save</button></div>';
  return `<section id="${ADD_ID}" class="addpg"><h1>Add</h1><div class="spchips">${species}</div>` +
    `<section class="card"><div class="kindchips">${kinds}</div><div id="addArea">${formArea(state, choice)}</div></section>` +
    `${footer}</section>`;
}

export interface AddServices {
  /** The farm as it is now: a form held while typed in may have been drawn from an older state. */
  current: () => AppState;
  newId: () => string;
  open: (uid: string) => void;
}

export function addPage(state: AppState, shell: PageShell, today: string, redraw: () => void, services: AddServices): void {
  const choice = ADD_CHOICE;
  correctChoice(choice);
  shell(addPageMarkup(state, choice), 'add');
  const root = $(`#${ADD_ID}`, appRoot());
  if (!root) return;
  for (const b of $$<HTMLButtonElement>('[data-addsp]', root)) {
    b.addEventListener('click', () => {
      choice.species = b.dataset.addsp ?? 'rabbit';
      choice.kind = offeredKinds(choice.species)[0]?.kind ?? 'animal';
      redraw();
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-kind]', root)) {
    b.addEventListener('click', () => {
      choice.kind = b.dataset.kind ?? 'animal';
      redraw();
    });
  }
  const handed = choice.kind;
  if (isHandedOff(handed)) {
    $('#addHand', root)?.addEventListener('click', () => addForm(handed)?.(choice.species, services.open));
    return;
  }
  const area = $('#addArea', root)!;
  wireAnimalForm(area, choice.species, state);
  holdTyping(root);
  const save = async (another: boolean): Promise<void> => {
    clearRefusal(root);
    const now = services.current();
    const out = readAnimalForm(area, now, today);
    if (isRefusal(out)) return void refuseOnPage(root, out);
    const result = addRecords(now, choice.species, choice.kind, out, services.newId(), today);
    if ('alert' in result) return void refuseOnPage(root, refusal(result.alert, result.field));
    if (!(await saveOnPage(root, result.records, { toast: result.toast }))) return;
    if (another) redraw();
    else services.open(result.uid);
  };
  $('#addSave', root)?.addEventListener('click', () => settle(save(false)));
  $('#addMore', root)?.addEventListener('click', () => settle(save(true)));
}
