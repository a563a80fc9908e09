// "📷 Send a picture": the kind, the animals, who's in it, tags, a note and the picture; sends
// at once or waits for a parent, as the send model decides.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { service } from '../../core/shell/service-registry';
import { savePicture } from '../../core/store/pictures';
import { appendEvents, appState, newId } from '../../core/store/records';
import { cameraScreen, pictureSource } from '../camera';
import { voiceField, wireVoiceFields } from '../voice';
import { PICTURE_KINDS, pictureKind, type PictureKind } from './picture-kinds';
import { animalGroups, taggablePeople, usedTags, type AnimalChoice } from './send-choices';
import { addTags, pictureAnimals, sendRecords, showsSomething } from './send-model';
import { settle } from '../../core/kit/save';

/** The note over the picture button on a device that picks a picture file instead of taking one. */
const FILE_NOTE = 'Choose a picture file - this device has no camera Barnlow can use.';

export interface PictureDraft {
  kind?: string;
  uid?: string | null;
  tag?: string;
  note?: string;
  more?: string[];
  pids?: string[];
  tags?: string[];
  pic?: string | null;
}

const isKind = (k: unknown): k is PictureKind => PICTURE_KINDS.some((row) => row.key === k);
const strings = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : []);

function animalOptions(groups: { mine: AnimalChoice[]; others: AnimalChoice[] }, chosen: string | null, fun: boolean): string {
  const option = (a: AnimalChoice) => `<option value="${esc(a.uid)}"${a.uid === chosen ? ' selected' : ''}>${esc(a.name)}</option>`;
  const empty = `<option value="">${esc(fun ? '- None / Pick one -' : 'Not sure / a new animal')}</option>`;
  if (groups.mine.length === 0) return empty + `<optgroup label="Animals">${groups.others.map(option).join('')}</optgroup>`;
  return empty + `<optgroup label="Mine">${groups.mine.map(option).join('')}</optgroup>` +
    `<optgroup label="Everyone else">${groups.others.map(option).join('')}</optgroup>`;
}

/** Opens the send dialog, optionally filled from a camera draft; `after` runs once something was sent. */
export function sendPictureDialog(draft: PictureDraft = {}, after?: () => void): HTMLElement {
  const state = appState;
  const person = currentPerson();
  const parent = isParentMode(state);
  let kind: PictureKind = isKind(draft.kind) ? draft.kind : 'fun';
  let pic: string | null = typeof draft.pic === 'string' && draft.pic ? draft.pic : null;
  let more = strings(draft.more);
  let pids = strings(draft.pids);
  let tags = addTags([], strings(draft.tags).join(','));
  const groups = animalGroups(state, person);
  const names = new Map([...groups.mine, ...groups.others].map((a) => [a.uid, a.name]));
  const people = taggablePeople(state);
  const funOrOther = () => kind === 'fun' || kind === 'other';
  const body =
    `<p><b>What is it?</b></p><div class="chips spkinds">${PICTURE_KINDS.map((k) =>
      `<button type="button" class="chip${k.key === kind ? ' on' : ''}" data-spk="${k.key}"><b>${esc(`${k.icon} ${k.label}`)}</b> <span class="muted">${esc(k.help)}</span></button>`).join('')}</div>` +
    `<label>Which animal<select id="spUnit"></select></label>` +
    `<div id="spMany"><p><button type="button" class="mini" id="spMore">+ Another animal</button> <span id="spMoreList" class="chips"></span></p>` +
    (people.length ? `<p><b>Who's in it?</b></p><p class="chips">${people.map((p) =>
      `<button type="button" class="chip${pids.includes(p.pid) ? ' on' : ''}" data-spp="${esc(p.pid)}" style="color:${esc(p.color || 'inherit')}">${esc(`${p.role === 'youth' ? '🧒' : '🧑'} ${p.name}`)}</button>`).join('')}</p>` : '') +
    `<label>Tags<input id="spTagIn" type="text" list="spTagList" placeholder="Type a word, then Enter or a comma"></label>` +
    `<datalist id="spTagList">${usedTags(state).map((t) => `<option value="${esc(t)}">`).join('')}</datalist><p id="spTags" class="chips"></p></div>` +
    `<div id="spEar" hidden><p><b>Which ear?</b></p><p class="chips"><button type="button" class="chip on" data-spe="L">Left ear - tattoo</button>` +
    `<button type="button" class="chip" data-spe="R">Right ear - registration</button></p></div>` +
    `<label id="spTagRow" hidden>What does the tag / tattoo say?<input id="spTag" type="text" value="${esc(draft.tag ?? '')}"></label>` +
    `<label>Note${voiceField('spNote', draft.note ?? '')}</label>` +
    `<p id="spWait" class="muted" hidden>${esc("This one waits for a parent's OK before it goes on the record.")}</p>` +
    `<p><img id="spPic" class="thumb"${pic ? ` src="${esc(pic)}"` : ' hidden'} alt=""> <span id="spCamNote" class="muted"${pic ? ' hidden' : ''}>${esc('The camera opens - a new picture, not from the gallery.')}</span> ` +
    `<button type="button" class="btn" id="spCam">${pic ? '📷 Retake' : '📷 Take the picture'}</button></p>`;
  let ear: 'L' | 'R' = 'L';
  let box: HTMLElement;
  const chosenUid = (): string | null => $<HTMLSelectElement>('#spUnit', box)?.value || null;
  const isRabbit = (): boolean => state.units.get(chosenUid() ?? '')?.species === 'rabbit';
  const drawChips = (): void => {
    const list = $<HTMLElement>('#spMoreList', box);
    if (list) list.innerHTML = more.map((uid) => `<button type="button" class="chip on" data-spx="${esc(uid)}">${esc(names.get(uid) ?? '?')} ✕</button>`).join('');
    const tagList = $<HTMLElement>('#spTags', box);
    if (tagList) tagList.innerHTML = tags.map((t) => `<button type="button" class="chip on" data-spt="${esc(t)}">#${esc(t)} ✕</button>`).join('');
    for (const chip of $$<HTMLElement>('[data-spx]', box)) chip.addEventListener('click', () => { more = more.filter((u) => u !== chip.dataset.spx); drawChips(); });
    for (const chip of $$<HTMLElement>('[data-spt]', box)) chip.addEventListener('click', () => { tags = tags.filter((t) => t !== chip.dataset.spt); drawChips(); });
  };
  const showKind = (): void => {
    const select = $<HTMLSelectElement>('#spUnit', box);
    if (select) select.innerHTML = animalOptions(groups, select.value || (draft.uid ?? null), funOrOther());
    for (const b of $$<HTMLElement>('[data-spk]', box)) b.classList.toggle('on', b.dataset.spk === kind);
    const many = $<HTMLElement>('#spMany', box);
    if (many) many.hidden = !funOrOther();
    const earRow = $<HTMLElement>('#spEar', box);
    if (earRow) earRow.hidden = !(kind === 'tag' && isRabbit());
    const tagRow = $<HTMLElement>('#spTagRow', box);
    if (tagRow) tagRow.hidden = kind !== 'tag';
    const wait = $<HTMLElement>('#spWait', box);
    if (wait) wait.hidden = funOrOther() || parent;
  };
  const takeTypedTags = (): void => {
    const field = $<HTMLInputElement>('#spTagIn', box);
    if (!field || !field.value.trim()) return;
    tags = addTags(tags, field.value);
    field.value = '';
    drawChips();
  };
  const readDraft = (): PictureDraft => ({
    kind, uid: chosenUid(), tag: $<HTMLInputElement>('#spTag', box)?.value ?? '', note: $<HTMLTextAreaElement>('#spNote', box)?.value.trim() ?? '',
    more, pids, tags,
  });
  const send = async (): Promise<boolean> => {
    takeTypedTags();
    const d = readDraft();
    if (funOrOther() && !showsSomething({ uid: d.uid ?? null, more, pids, tags })) {
      await tell("Who or what's in it?", 'Pick an animal, tap a person, or type a tag.');
      return false;
    }
    if (!pic) {
      toast('Now the picture');
      settle(takePicture(true));
      return false;
    }
    const photo = await savePicture(pic);
    const result = sendRecords(appState, {
      kind, uid: d.uid ?? null, more: funOrOther() ? more : [], pids: funOrOther() ? pids : [], tags: funOrOther() ? tags : [],
      note: d.note ?? '', tagText: d.tag ?? '', ear, by: person, parentMode: parent, today: localToday(), photo, picId: newId(), subId: newId(),
    });
    await appendEvents(...result.records);
    // A new fun picture gets the cheer pop-up; where none is offered, the plain toast.
    const popUp = service('cheerToast');
    const shown = result.cheer ?? result.toast;
    if (result.cheer && popUp) popUp(result.cheer);
    else if (shown) toast(shown);
    void Promise.resolve().then(() => service('syncNow')?.()).catch(() => {});
    after?.();
    return true;
  };
  const takePicture = async (thenSend: boolean): Promise<void> => {
    const d = readDraft();
    const name = d.uid ? names.get(d.uid) : '';
    const shot = await cameraScreen(`${pictureKind(kind).label}${name ? ` - ${name}` : ''}`, null, { t: 'aphoto', ...d }, true);
    if (!shot) return;
    pic = shot;
    const img = $<HTMLImageElement>('#spPic', box);
    if (img) {
      img.src = shot;
      img.hidden = false;
    }
    const note = $<HTMLElement>('#spCamNote', box);
    if (note) note.hidden = true;
    const cam = $<HTMLButtonElement>('#spCam', box);
    if (cam) cam.textContent = '📷 Retake';
    if (thenSend) $<HTMLButtonElement>('#mSave', box)?.click();
  };
  box = modal('📷 Send a picture', body, () => send(), 'Send it');
  showKind();
  drawChips();
  for (const b of $$<HTMLElement>('[data-spk]', box)) b.addEventListener('click', () => { kind = b.dataset.spk as PictureKind; showKind(); });
  $('#spUnit', box)?.addEventListener('change', showKind);
  $('#spMore', box)?.addEventListener('click', () => {
    const uid = chosenUid();
    if (!uid) {
      toast('Pick an animal in the list first');
      return;
    }
    more = pictureAnimals(null, [...more, uid]);
    drawChips();
  });
  for (const chip of $$<HTMLElement>('[data-spp]', box)) {
    chip.addEventListener('click', () => {
      const pid = chip.dataset.spp ?? '';
      pids = pids.includes(pid) ? pids.filter((p) => p !== pid) : [...pids, pid];
      chip.classList.toggle('on', pids.includes(pid));
    });
  }
  $('#spTagIn', box)?.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      takeTypedTags();
    }
  });
  $('#spTagIn', box)?.addEventListener('input', () => {
    if ($<HTMLInputElement>('#spTagIn', box)?.value.includes(',')) takeTypedTags();
  });
  for (const b of $$<HTMLElement>('[data-spe]', box)) {
    b.addEventListener('click', () => {
      ear = b.dataset.spe === 'R' ? 'R' : 'L';
      for (const c of $$<HTMLElement>('[data-spe]', box)) c.classList.toggle('on', c === b);
    });
  }
  $('#spCam', box)?.addEventListener('click', () => settle(takePicture(false)));
  wireVoiceFields(box);
  // Where no camera can be used, the camera screen offers a picture file: the note says so.
  settle(
    pictureSource().then((source) => {
      const note = $<HTMLElement>('#spCamNote', box);
      if (source === 'file' && note) note.textContent = FILE_NOTE;
    }),
  );
  return box;
}
