// The check-off form: who did it, eggs, milk, feed, the photo and a note; saved as one append.
// Its markup is in done-form-markup.ts, what Done reads in done-form-read.ts, and the wiring of its
// parts in done-form-pickers.ts and done-form-photo.ts.
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { modal } from '../../core/kit/modal';
import { saveRecords, settle } from '../../core/kit/save';
import { wireSteppers } from '../../core/kit/stepper';
import { toast } from '../../core/kit/toast';
import { wireVoiceFields } from '../../core/kit/voice-hook';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { Chore } from '../../core/state/types/chores';
import { appState } from '../../core/store/records';
import { savePicture } from '../../core/store/pictures';
import { lastMilkUnit } from '../../core/queries/chore-counts';
import { checkOffRecords, checkOffToast } from './check-off-records';
import { chosenWho, startDoneView, type DoneDialog } from './done-form-dialog';
import { doneFormHtml, str } from './done-form-markup';
import { wirePhoto, type TakePhoto } from './done-form-photo';
import { wireFeed, wireQuickButtons, wireWhoChips } from './done-form-pickers';
import { readDoneForm, type DoneFields, type DoneParts } from './done-form-read';
import { afterCheckOff } from './after-check-off';

function typedDoneFields(b: HTMLElement): DoneFields {
  return {
    eggs: val(b, '#cdEggs'), broken: val(b, '#cdBroken'), flock: val(b, '#cdFlock'), milk: val(b, '#cdMilk'),
    milkFrom: val(b, '#cdMilkFrom'), milkUnit: val(b, '#cdMilkUnit'), feed: val(b, '#cdFeed'), note: val(b, '#cdNote'),
  };
}

/** Done: the photo first when the chore needs one, a count of 0 asked about once, then one append. */
async function saveDone(d: DoneDialog, parts: DoneParts, take: TakePhoto): Promise<boolean> {
  if (d.view.photoAsk === 'required' && !d.pic) {
    toast('Now the photo');
    settle(take(true));
    return false;
  }
  const moment = { by: chosenWho(d), bag: d.bag, feedN: d.grid?.value() ?? 0, zeroEggsSeen: d.zeroEggsSeen, zeroMilkSeen: d.zeroMilkSeen };
  const read = readDoneForm(parts, typedDoneFields(d.box), moment);
  if ('ask' in read) {
    if (read.ask === 'eggs') d.zeroEggsSeen = true;
    else d.zeroMilkSeen = true;
    toast(read.message);
    return false;
  }
  if (d.pic) read.input.photo = await savePicture(d.pic);
  await saveRecords(checkOffRecords(appState, d.chore, d.date, read.input));
  afterCheckOff(d.chore, d.date, checkOffToast(d.chore, read.input, read.feedText), false);
  return true;
}

/** The first count gets the focus; else the camera opens when the photo comes first. */
function start(d: DoneDialog, cameraNow: boolean, take: TakePhoto): void {
  const { eggs, milk, feed, measure, photoAsk, draft, fixedBy } = d.view;
  if (eggs) $<HTMLInputElement>('#cdEggs', d.box)?.focus();
  else if ((milk || (feed && !measure)) && !cameraNow) $<HTMLInputElement>(milk ? '#cdMilk' : '#cdFeed', d.box)?.focus();
  else if (!draft && ((photoAsk === 'required' && fixedBy) || cameraNow)) settle(take(false));
}

/**
 * Opens the form. `fixedBy` is the person it is for when already known; `draft` fills the fields
 * again after the camera; `also` lists the people to choose from with big chips.
 */
export function doneForm(chore: Chore, date: string, fixedBy: string | null, cameraNow = false, draft: CameraDraft | null = null, also: string[] | null = null): HTMLElement {
  const state = appState;
  const view = startDoneView(state, chore, fixedBy, also, draft, localToday());
  const parts: DoneParts = {
    slot: view.slot, eggs: view.eggs, milk: view.milk, flocks: view.flocks, milkers: view.milkers, lastMilkUnit: lastMilkUnit(state),
    feed: view.feed, measure: view.measure,
  };
  const box = modal(`Done - ${chore.title}`, doneFormHtml(state, chore, view), () => saveDone(d, parts, take), 'Done');
  const d: DoneDialog = {
    box, chore, date, view, who: view.who, bag: draft?.feedBag === true, pic: null, source: 'camera', grid: null, zeroEggsSeen: false, zeroMilkSeen: false,
  };
  wireVoiceFields(box);
  wireSteppers(box);
  wireWhoChips(d);
  wireQuickButtons(d);
  wireFeed(d, state);
  const take = wirePhoto(d, state);
  start(d, cameraNow, take);
  return box;
}

/** Reopens the form after the phone's camera, while the day is not yet checked off. */
export function resumeCheckOff(draft: CameraDraft, picture: string | null): void {
  const chore = appState.chores.get(str(draft.cid));
  const date = str(draft.date);
  if (!chore || !date || appState.choreDone.has(`${chore.cid}|${date}`)) return;
  const box = doneForm(chore, date, str(draft.byFixed) || null, false, draft);
  if (!picture) {
    toast('Your check-off is back - Finish it and press Done');
    return;
  }
  settle(showPicture(box, picture, draft.done === true));
}

async function showPicture(box: HTMLElement, picture: string, saveNow: boolean): Promise<void> {
  box.dispatchEvent(new CustomEvent('cd-picture', { detail: picture }));
  if (saveNow) $<HTMLButtonElement>('#mSave', box)?.click();
  else toast('📷 The photo is in - Check it and press Done');
}
