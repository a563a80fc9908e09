// "New meat batch": a batch of broilers from the Add page.
import { COUNT, typedOrNull } from '../../../shared/typed-number';
import { $, dIn, esc, modal, val } from '../../../core/kit';
import { addDays } from '../../../core/dates';
import { MONTH_ABBR } from '../../../shared/calendar/names';
import type { AppState } from '../../../core/state/app-state';
import { appState, newId } from '../../../core/store/records';
import { PLACE_LIST_ID } from '../../../places';
import { capitalised, PROCESSING_AGE } from '../meat-terms';
import { feedChoiceHtml, labelled, orderFieldsHtml, procDueHtml, readFeedChoice, readOrderFields, textInput, wireFeedChoice } from './batch-fields';
import { newBatchRecords } from './batch-records';
import { raw, readDate, saveOrRefuse } from './dialog-read';

export const BIRD_KINDS: readonly string[] = ['chicken', 'turkey', 'duck', 'goose', 'other'];

export function newBatchBody(state: AppState, today: string): string {
  const month = `${MONTH_ABBR[Number(today.slice(5, 7)) - 1]} ${today.slice(0, 4)}`;
  const kinds = BIRD_KINDS.map((k) => `<option value="${esc(k)}">${esc(capitalised(k))}</option>`).join('');
  return labelled('bName', 'Name', textInput('bName', `Broilers ${month}`)) +
    labelled('bKind', 'Kind of bird', `<select id="bKind">${kinds}</select>`) +
    labelled('bBreed', 'Breed', textInput('bBreed', '', 'E.g. Cornish Cross, Freedom Ranger')) +
    labelled('bHatchery', 'Hatchery / Where from', textInput('bHatchery')) + orderFieldsHtml() +
    labelled('bAlive', 'Arrived alive', textInput('bAlive', '25', '', 'numeric')) + labelled('bDoa', 'Arrived dead', textInput('bDoa', '0', '', 'numeric')) +
    labelled('bHatched', 'Hatch date', dIn('bHatched', today)) + labelled('bArrived', 'Arrived', dIn('bArrived', today)) +
    procDueHtml('poultry', addDays(today, PROCESSING_AGE.poultry.days)) +
    labelled('bCost', 'Chicks cost, all together ($ - with shipping)', textInput('bCost', '', '', 'decimal')) +
    labelled('bLoc', 'Where they are', `<input type="text" id="bLoc" list="${PLACE_LIST_ID}" placeholder="E.g. Brooder">`) +
    feedChoiceHtml(state, 'own', []) +
    `<p class="small muted">${esc('Losses, processing days and sales go on the batch\'s page. The chick cost goes in Money as an animal purchase.')}</p>`;
}

/** Refills the processing date from the hatch date until it is typed in. */
function wireProcDue(root: HTMLElement): void {
  const due = $<HTMLInputElement>('#bPD', root);
  const hatch = $<HTMLInputElement>('#bHatched', root);
  if (!due || !hatch) return;
  let typed = false;
  due.addEventListener('input', () => { typed = true; });
  const refill = (): void => {
    const hatched = val(root, '#bHatched');
    if (typed || !hatched) return;
    const d = addDays(hatched, PROCESSING_AGE.poultry.days);
    due.value = `${d.slice(5, 7)}/${d.slice(8, 10)}/${d.slice(0, 4)}`;
  };
  hatch.addEventListener('input', refill);
  hatch.addEventListener('change', refill);
}

export function newMeatBatchForm(opened: (uid: string) => void, today: string): HTMLElement {
  const uid = newId();
  const box = modal('New meat batch', newBatchBody(appState, today), async (root) => {
    const order = readOrderFields(root);
    const alive = raw(root, '#bAlive');
    const dead = raw(root, '#bDoa');
    const hatched = readDate(root, '#bHatched');
    const arrived = readDate(root, '#bArrived');
    const result = newBatchRecords(appState, {
        uid, name: val(root, '#bName') || 'Broilers', subtype: val(root, '#bKind'), breed: val(root, '#bBreed'), hatchery: val(root, '#bHatchery'),
        order, alive, dead, hatched, arrived, procDue: readDate(root, '#bPD'), cost: raw(root, '#bCost'), location: val(root, '#bLoc'),
        ...readFeedChoice(root), today,
      });
    const saved = await saveOrRefuse(root, result, () => `Batch started - ${typedOrNull(alive, COUNT) ?? 0} birds`, {
      'Arrived alive': '#bAlive', 'Arrived dead': '#bDoa', Dates: '#bHatched', 'Expected processing date': '#bPD', 'Tracking link': '#bTrackUrl',
    });
    if (saved === true) setTimeout(() => opened(uid), 0);
    return saved;
  }, 'Start the batch');
  wireFeedChoice(box);
  wireProcDue(box);
  return box;
}
