// The check-off form: who did it, eggs, milk, feed, the photo and a note; saved as one append.
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { saveRecords } from '../../core/kit/save';
import { wireSteppers } from '../../core/kit/stepper';
import { toast } from '../../core/kit/toast';
import { wireVoiceFields } from '../../core/kit/voice-hook';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { Chore } from '../../core/state/types/chores';
import type { Feed } from '../../core/state/types/feed';
import { appState } from '../../core/store/records';
import { savePicture } from '../../core/store/pictures';
import { cameraScreen } from '../../documents';
import { usualScoops } from '../../places';
import { measureText } from '../../places';
import { wireNewBagButton } from '../../places';
import { scoopGrid, type ScoopGrid } from '../../places';
import { choreFeed, countsEggs, countsMilk, guessAmPm, lastMilkUnit } from '../../core/queries/chore-counts';
import { checkOffRecords, checkOffToast } from './check-off-records';
import { doneFormHtml, quickButtons, str } from './done-form-markup';
import { readDoneForm, type DoneFields, type DoneParts } from './done-form-read';
import { eggFlocks, milkAnimals, milkQuick } from './form-sources';
import { afterCheckOff } from './after-check-off';
import { choreTime } from '../../core/queries/chore-schedule';
import { settle } from '../../core/kit/save';

/**
 * Opens the form. `fixedBy` is the person it is for when already known; `draft` fills the fields
 * again after the camera; `also` lists the people to choose from with big chips.
 */
export function doneForm(chore: Chore, date: string, fixedBy: string | null, cameraNow = false, draft: CameraDraft | null = null, also: string[] | null = null): HTMLElement {
  const state = appState;
  const today = localToday();
  const slot = guessAmPm(chore, clockNow(), choreTime(state, chore));
  const eggs = countsEggs(chore);
  const milk = !eggs && countsMilk(chore);
  const gives = choreFeed(state, chore);
  const feed: Feed | undefined = gives ? state.feeds.get(gives.fid) : undefined;
  const measure = feed?.per && feed.per.size > 0 ? feed.per : null;
  const flocks = eggs ? eggFlocks(state, chore) : [];
  const milkers = milk ? milkAnimals(state, chore) : [];
  const photoAsk = chore.photo === 'required' || chore.photo === 'optional' ? chore.photo : 'off';
  let pic: string | null = null;
  let bag = draft?.feedBag === true;
  let who: string | null = fixedBy ?? (str(draft?.by) || null);
  let zeroEggsSeen = false;
  let zeroMilkSeen = false;
  let grid: ScoopGrid | null = null;
  let feedN: number | null = Number.isInteger(draft?.feedN) ? (draft!.feedN as number) : null;

  const body = doneFormHtml(state, chore, {
    fixedBy, also, who, draft, today, slot, flocks, milkers, feed, perDay: gives?.perDay ?? null, measure, photoAsk, eggs, milk,
  });
  const box = modal(`Done - ${chore.title}`, body, (b) => save(b), 'Done');
  wireVoiceFields(box);
  wireSteppers(box);

  for (const chip of $$<HTMLButtonElement>('[data-who]', box)) {
    chip.addEventListener('click', () => {
      for (const c of $$('[data-who]', box)) c.classList.toggle('on', c === chip);
      who = chip.dataset.who ?? null;
    });
  }
  if (also && also.length > 0 && !who) who = also[0]!;
  const bindQuick = (root: ParentNode) => {
    for (const q of $$<HTMLButtonElement>('[data-quick]', root)) {
      q.addEventListener('click', () => {
        const field = $<HTMLInputElement>(`#${q.dataset.quick}`, box);
        if (field) field.value = q.dataset.v ?? '';
      });
    }
  };
  bindQuick(box);
  const milkQuickArea = $('#cdMilkQuick', box);
  const drawMilkQuick = () => {
    if (!milkQuickArea) return;
    milkQuickArea.innerHTML = quickButtons(milkQuick(val(box, '#cdMilkUnit')), 'cdMilk');
    bindQuick(milkQuickArea);
  };
  drawMilkQuick();
  $('#cdMilkUnit', box)?.addEventListener('change', drawMilkQuick);
  const gridEl = $('#cdGrid', box);
  const drawSum = () => {
    const sum = $('#cdFeedSum', box);
    if (sum && feed) sum.textContent = feedN ? `= ${measureText(feed, feedN, 'per')}` : 'Tap the number you put out.';
  };
  if (gridEl && feed) {
    grid = scoopGrid(gridEl, { usual: usualScoops(state, chore).n, value: feedN, onPick: (n) => { feedN = n; drawSum(); } });
    drawSum();
  }
  const bagButton = $('#cdBag', box);
  if (bagButton) wireNewBagButton(bagButton, bag, (on) => { bag = on; });

  const drawPhoto = () => {
    const area = $('#cdPhoto', box);
    if (!area) return;
    const say = photoAsk === 'required' ? 'This chore needs a photo.' : 'A photo is optional.';
    const label = pic ? '📷 Retake' : photoAsk === 'required' ? '📷 Take the photo' : '📷 Take a photo';
    area.innerHTML = (pic ? `<img class="lfshot" src="${esc(pic)}" alt="">` : `<p class="muted">${esc(say)}</p>`) +
      `<button type="button" class="btn ghost" id="cdCam">${esc(label)}</button>`;
    $('#cdCam', area)?.addEventListener('click', () => settle(takePhoto(false)));
  };

  const chosenWho = (): string | null => fixedBy ?? (also && also.length > 0 ? who : val(box, '#cdWho') || null);
  const draftNow = (saveWhenBack: boolean): CameraDraft => ({
    t: 'chore', cid: chore.cid, date, byFixed: fixedBy, by: chosenWho(), eggN: val(box, '#cdEggs'), eggB: val(box, '#cdBroken'),
    flock: val(box, '#cdFlock'), note: val(box, '#cdNote'), feed: val(box, '#cdFeed'), milkA: val(box, '#cdMilk'),
    milkU: val(box, '#cdMilkFrom'), milkUnit: val(box, '#cdMilkUnit'), done: saveWhenBack, feedN: grid?.value() ?? null, feedBag: bag,
  });
  const takePhoto = async (saveWhenBack: boolean): Promise<void> => {
    const by = chosenWho();
    const shot = await cameraScreen(chore.title, by ? state.people.get(by)?.name ?? null : null, draftNow(saveWhenBack));
    if (!shot || !box.isConnected) return;
    pic = shot;
    drawPhoto();
    if (saveWhenBack) $<HTMLButtonElement>('#mSave', box)?.click();
  };
  drawPhoto();
  box.addEventListener('cd-picture', (e) => {
    pic = (e as CustomEvent<string>).detail;
    drawPhoto();
  });

  const parts: DoneParts = { slot, eggs, milk, flocks, milkers, lastMilkUnit: lastMilkUnit(state), feed, measure };
  const save = async (b: HTMLElement): Promise<boolean> => {
    if (photoAsk === 'required' && !pic) {
      toast('Now the photo');
      settle(takePhoto(true));
      return false;
    }
    const fields: DoneFields = {
      eggs: val(b, '#cdEggs'), broken: val(b, '#cdBroken'), flock: val(b, '#cdFlock'), milk: val(b, '#cdMilk'),
      milkFrom: val(b, '#cdMilkFrom'), milkUnit: val(b, '#cdMilkUnit'), feed: val(b, '#cdFeed'), note: val(b, '#cdNote'),
    };
    const read = readDoneForm(parts, fields, { by: chosenWho(), bag, feedN: grid?.value() ?? 0, zeroEggsSeen, zeroMilkSeen });
    if ('ask' in read) {
      if (read.ask === 'eggs') zeroEggsSeen = true;
      else zeroMilkSeen = true;
      toast(read.message);
      return false;
    }
    if (pic) read.input.photo = await savePicture(pic);
    await saveRecords(checkOffRecords(appState, chore, date, read.input));
    afterCheckOff(chore, date, checkOffToast(chore, read.input, read.feedText), false);
    return true;
  };

  if (eggs) $<HTMLInputElement>('#cdEggs', box)?.focus();
  else if ((milk || (feed && !measure)) && !cameraNow) $<HTMLInputElement>(milk ? '#cdMilk' : '#cdFeed', box)?.focus();
  else if (!draft && ((photoAsk === 'required' && fixedBy) || cameraNow)) settle(takePhoto(false));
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
