// The markup of "📷 Send a picture": the kinds, the animal list, who's in it, tags, the ear, the
// tag's words, the note and the picture. Every value goes through `esc`.
import { esc } from '../../core/kit/escape';
import type { Person } from '../../core/state/types/people';
import { voiceField } from '../voice';
import { PICTURE_KINDS, type PictureKind } from './picture-kinds';
import type { AnimalChoice } from './send-choices';

/** What the dialog shows as it opens. */
export interface SendView {
  kind: PictureKind;
  people: readonly Pick<Person, 'pid' | 'name' | 'role' | 'color'>[];
  pids: readonly string[];
  usedTags: readonly string[];
  tagText: string;
  note: string;
  pic: string | null;
}

export function animalOptions(groups: { mine: AnimalChoice[]; others: AnimalChoice[] }, chosen: string | null, fun: boolean): string {
  const option = (a: AnimalChoice) => `<option value="${esc(a.uid)}"${a.uid === chosen ? ' selected' : ''}>${esc(a.name)}</option>`;
  const empty = `<option value="">${esc(fun ? '- None / Pick one -' : 'Not sure / a new animal')}</option>`;
  if (groups.mine.length === 0) return empty + `<optgroup label="Animals">${groups.others.map(option).join('')}</optgroup>`;
  return empty + `<optgroup label="Mine">${groups.mine.map(option).join('')}</optgroup>` +
    `<optgroup label="Everyone else">${groups.others.map(option).join('')}</optgroup>`;
}

/** The chips of the further animals and of the tags, each with its ✕. */
export function moreChips(more: readonly string[], names: ReadonlyMap<string, string>): string {
  return more.map((uid) => `<button type="button" class="chip on" data-spx="${esc(uid)}">${esc(names.get(uid) ?? '?')} ✕</button>`).join('');
}

export function tagChips(tags: readonly string[]): string {
  return tags.map((t) => `<button type="button" class="chip on" data-spt="${esc(t)}">#${esc(t)} ✕</button>`).join('');
}

function kindChips(kind: PictureKind): string {
  return PICTURE_KINDS.map((k) =>
    `<button type="button" class="chip${k.key === kind ? ' on' : ''}" data-spk="${k.key}"><b>${esc(`${k.icon} ${k.label}`)}</b> <span class="muted">${esc(k.help)}</span></button>`).join('');
}

function peopleChips(v: SendView): string {
  if (!v.people.length) return '';
  return `<p><b>Who's in it?</b></p><p class="chips">${v.people.map((p) =>
    `<button type="button" class="chip${v.pids.includes(p.pid) ? ' on' : ''}" data-spp="${esc(p.pid)}" style="color:${esc(p.color || 'inherit')}">${esc(`${p.role === 'youth' ? '🧒' : '🧑'} ${p.name}`)}</button>`).join('')}</p>`;
}

export function sendPictureHtml(v: SendView): string {
  const pic = v.pic;
  return `<p><b>What is it?</b></p><div class="chips spkinds">${kindChips(v.kind)}</div>` +
    `<label>Which animal<select id="spUnit"></select></label>` +
    `<div id="spMany"><p><button type="button" class="mini" id="spMore">+ Another animal</button> <span id="spMoreList" class="chips"></span></p>` +
    peopleChips(v) +
    `<label>Tags<input id="spTagIn" type="text" list="spTagList" placeholder="Type a word, then Enter or a comma"></label>` +
    `<datalist id="spTagList">${v.usedTags.map((t) => `<option value="${esc(t)}">`).join('')}</datalist><p id="spTags" class="chips"></p></div>` +
    `<div id="spEar" hidden><p><b>Which ear?</b></p><p class="chips"><button type="button" class="chip on" data-spe="L">Left ear - tattoo</button>` +
    `<button type="button" class="chip" data-spe="R">Right ear - registration</button></p></div>` +
    `<label id="spTagRow" hidden>What does the tag / tattoo say?<input id="spTag" type="text" value="${esc(v.tagText)}"></label>` +
    `<label>Note${voiceField('spNote', v.note)}</label>` +
    `<p id="spWait" class="muted" hidden>${esc("This one waits for a parent's OK before it goes on the record.")}</p>` +
    `<p><img id="spPic" class="thumb"${pic ? ` src="${esc(pic)}"` : ' hidden'} alt=""> <span id="spCamNote" class="muted"${pic ? ' hidden' : ''}>${esc('The camera opens - a new picture, not from the gallery.')}</span> ` +
    `<button type="button" class="btn" id="spCam">${pic ? '📷 Retake' : '📷 Take the picture'}</button></p>`;
}
