// The check-off form: who did it, eggs, milk, feed, the photo and a note; saved as one append.
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { stepper, wireSteppers } from '../../core/kit/stepper';
import { toast } from '../../core/kit/toast';
import { voiceField, wireVoiceFields } from '../../core/kit/voice-hook';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import type { Feed } from '../../core/state/types/feed';
import { appendEvents, appState } from '../../core/store/records';
import { savePicture } from '../../core/store/pictures';
import { currentPerson } from '../../core/kit/notes';
import { cameraScreen } from '../../documents';
import { usualScoops } from '../../places';
import { measureText } from '../../places';
import { newBagButton, wireNewBagButton } from '../../places';
import { scoopGrid, type ScoopGrid } from '../../places';
import { choreFeed, countsEggs, countsMilk, guessAmPm, lastMilkUnit, MILK_UNITS } from '../../core/queries/chore-counts';
import { checkOffRecords, checkOffToast, typedAmount, typedCount, type CheckOffInput } from './check-off-records';
import { activePeople, EGG_QUICK, eggFlocks, feedQuick, milkAnimals, milkQuick } from './form-sources';
import { afterCheckOff } from './after-check-off';
import { choreTime } from '../../core/queries/chore-schedule';
import { holdWarnings } from './hold-warnings';

const str = (v: unknown): string => (typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '');
const PART_OF_DAY = { am: 'Morning', pm: 'Evening' } as const;

function whoPart(state: AppState, chore: Chore, fixedBy: string | null, also: readonly string[] | null, chosen: string | null): string {
  if (also && also.length > 0) {
    const me = currentPerson();
    const chips = also.map((pid, i) => {
      const name = state.people.get(pid)?.name ?? '?';
      const mark = also.length > 1 && i === also.length - 1 && pid === me ? ' (Me)' : '';
      const on = chosen ? pid === chosen : i === 0;
      return `<button type="button" class="chip big${on ? ' on' : ''}" data-who="${esc(pid)}">${esc(name + mark)}</button>`;
    }).join('');
    return `<p><b>Who did it?</b></p><div class="chips">${chips}</div>`;
  }
  const people = activePeople(state);
  if (fixedBy || people.length === 0) return '';
  const only = chosen ?? (chore.assign.length === 1 ? chore.assign[0]! : '');
  const options = [`<option value="">-</option>`,
    ...people.map((p) => `<option value="${esc(p.pid)}"${p.pid === only ? ' selected' : ''}>${esc(p.name)}</option>`)].join('');
  return `<label>Who did it<select id="cdWho">${options}</select></label>`;
}

function unitOptions(units: readonly { uid: string; name: string; tag: string }[], chosen: string, first = ''): string {
  return first + units.map((u) => `<option value="${esc(u.uid)}"${u.uid === chosen ? ' selected' : ''}>${esc(u.name || u.tag || '?')}</option>`).join('');
}

function quickButtons(values: readonly number[], target: string): string {
  return `<div class="lfquick">${values.map((n) => `<button type="button" class="mini" data-quick="${esc(target)}" data-v="${n}">${n}</button>`).join('')}</div>`;
}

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

  let body = whoPart(state, chore, fixedBy, also, who);
  if (eggs) {
    body +=
      `<fieldset class="cdpart"><legend>🥚 How many eggs? (${PART_OF_DAY[slot]})</legend>` +
      (flocks.length > 1 ? `<label>From<select id="cdFlock">${unitOptions(flocks, str(draft?.flock))}</select></label>` : '') +
      stepper('cdEggs', str(draft?.eggN), 'Eggs') + stepper('cdBroken', str(draft?.eggB), 'Cracked / Dirty / Thrown out') +
      quickButtons(EGG_QUICK, 'cdEggs') + holdWarnings(state, flocks.map((f) => f.uid), 'eggs', today) + `</fieldset>`;
  }
  if (milk) {
    const unit = str(draft?.milkUnit) || lastMilkUnit(state);
    body +=
      `<fieldset class="cdpart"><legend>🥛 How much milk? (${PART_OF_DAY[slot]})</legend>` +
      (milkers.length > 1
        ? `<label>From<select id="cdMilkFrom">${unitOptions(milkers, str(draft?.milkU), '<option value="">All of them (The herd)</option>')}</select></label>`
        : '') +
      `<div class="row2"><input id="cdMilk" type="text" inputmode="decimal" placeholder="E.g. 6.5" value="${esc(str(draft?.milkA))}">` +
      `<select id="cdMilkUnit">${MILK_UNITS.map((u) => `<option${u.unit === unit ? ' selected' : ''}>${esc(u.unit)}</option>`).join('')}</select></div>` +
      `<div id="cdMilkQuick"></div>` + holdWarnings(state, milkers.map((m) => m.uid), 'milk', today) + `</fieldset>`;
  }
  if (feed && gives) {
    const per = gives.perDay;
    body += `<fieldset class="cdpart">`;
    if (measure) {
      const about = `(one ${measure.name} is about ${measure.size} ${feed.unit}${per ? ` · ration ${per} ${feed.unit} a day` : ''})`;
      body += `<legend>🌾 How many ${esc(measure.name)}s of ${esc(feed.name)}?</legend><p class="muted">${esc(about)}</p>` +
        `<div id="cdGrid" class="scoopgrid"></div><p id="cdFeedSum" class="muted"></p>`;
    } else {
      body += `<legend>🌾 How much ${esc(feed.name)}?</legend>` +
        `<input id="cdFeed" type="text" inputmode="decimal" placeholder="E.g. ${esc(per ?? 5)}" value="${esc(str(draft?.feed))}">` +
        quickButtons(feedQuick(per), 'cdFeed');
    }
    body += newBagButton('cdBag') +
      `<p class="muted">${esc('Optional - it goes in the feed tracker (Feed page) so the "days left" stays right.')}</p></fieldset>`;
  }
  if (photoAsk !== 'off') body += `<div id="cdPhoto" class="lfpic"></div>`;
  body += voiceField('cdNote', str(draft?.note), 'Optional - Tap 🎤 to talk', true) +
    `<p class="muted">The date and time are saved with it - and printed on the photo.</p>`;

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
    $('#cdCam', area)?.addEventListener('click', () => void takePhoto(false));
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

  const save = async (b: HTMLElement): Promise<boolean> => {
    if (photoAsk === 'required' && !pic) {
      toast('Now the photo');
      void takePhoto(true);
      return false;
    }
    const by = chosenWho();
    const input: CheckOffInput = { by, photo: null, note: val(b, '#cdNote').trim(), slot };
    if (eggs) {
      const count = typedCount(val(b, '#cdEggs'));
      const broken = typedCount(val(b, '#cdBroken'));
      if (count === 0 && broken === 0 && !zeroEggsSeen) {
        zeroEggsSeen = true;
        toast('No eggs? Type how many - Or press Done again to save 0.');
        return false;
      }
      input.eggs = { uid: val(b, '#cdFlock') || flocks[0]?.uid || '', count, broken };
    }
    if (milk) {
      const amount = typedAmount(val(b, '#cdMilk'));
      if (amount === 0 && !zeroMilkSeen) {
        zeroMilkSeen = true;
        toast('How much milk? Type it - Or press Done again to save 0.');
        return false;
      }
      const uid = milkers.length > 1 ? val(b, '#cdMilkFrom') : milkers[0]?.uid ?? '';
      input.milk = { uid, amount, unit: val(b, '#cdMilkUnit') || lastMilkUnit(state) };
    }
    if (pic) input.photo = await savePicture(pic);
    let feedText: string | null = null;
    if (feed) {
      if (measure) {
        const n = grid?.value() ?? 0;
        const amount = Math.round(n * measure.size * 100) / 100;
        input.feed = { fid: feed.fid, amount, bag, ...(n > 0 ? { n, qty: measureText(feed, n, 'per') } : {}) };
        if (n > 0) feedText = `${measureText(feed, n, 'per')} ${feed.name}`;
      } else {
        const amount = typedAmount(val(b, '#cdFeed'));
        input.feed = { fid: feed.fid, amount, bag };
        if (amount > 0) feedText = `${amount} ${feed.unit} ${feed.name}`;
      }
    }
    const current = appState;
    await appendEvents(...checkOffRecords(current, chore, date, input));
    afterCheckOff(chore, date, checkOffToast(chore, input, feedText), false);
    return true;
  };

  if (eggs) $<HTMLInputElement>('#cdEggs', box)?.focus();
  else if ((milk || (feed && !measure)) && !cameraNow) $<HTMLInputElement>(milk ? '#cdMilk' : '#cdFeed', box)?.focus();
  else if (!draft && ((photoAsk === 'required' && fixedBy) || cameraNow)) void takePhoto(false);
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
  void showPicture(box, picture, draft.done === true);
}

async function showPicture(box: HTMLElement, picture: string, saveNow: boolean): Promise<void> {
  box.dispatchEvent(new CustomEvent('cd-picture', { detail: picture }));
  if (saveNow) $<HTMLButtonElement>('#mSave', box)?.click();
  else toast('📷 The photo is in - Check it and press Done');
}
