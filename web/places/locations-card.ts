// The Settings card "📍 Locations": the farm's places, nested up to three deep, added, renamed,
// removed and brought back.
import { ask, clearRefusal, modal, refusal, refuseOnPage, saveNow, saveRecords, tell, type Refusal as DialogRefusal, settle } from '../core/kit';
import { $, $$ } from '../core/kit/dom';
import { holdTyping } from '../core/kit/held-typing';
import { esc } from '../core/kit/escape';
import type { AppState } from '../core/state/app-state';
import { textItems } from '../core/state/event-data';
import { addInside, addPlace, bringBack, innerPlaces, removePlace, removeQuestion, renamePlace, type PlaceEdit, type Refusal as PlaceRefusal } from './place-edits';
import { animalsAt, headCount, leafName, MAX_DEPTH, normPath, pathDepth, PLACE_TYPES, placeList, placeType, typeWord } from '../core/queries/place-list';

export function placeHref(path: string): string {
  return `#/loc/${encodeURIComponent(normPath(path))}`;
}

function rowMarkup(state: AppState, path: string, mayEdit: boolean): string {
  const depth = pathDepth(path);
  const type = placeType(state, path);
  const heads = headCount(animalsAt(state, path, true));
  const tools = mayEdit
    ? `<span class="locTools">` +
      (depth < MAX_DEPTH ? `<button class="mini" type="button" data-in="${esc(path)}" title="${esc(`Stalls, pens, paddocks... inside ${leafName(path)}`)}">+ Inside</button>` : '') +
      `<button class="mini" type="button" data-ren="${esc(path)}">Rename</button>` +
      `<button class="mini danger" type="button" data-rm="${esc(path)}">Remove</button></span>`
    : '';
  return (
    `<li class="locRow" style="margin-left:${((depth - 1) * 1.4).toFixed(1)}rem"><div><a href="${esc(placeHref(path))}">${depth === 1 ? '📍 ' : '↳ '}<b>${esc(leafName(path))}</b></a>` +
    `<div class="muted">${type ? esc(typeWord(type)) + ' · ' : ''}${heads > 0 ? `${heads} head` : 'Empty'}</div></div>${tools}</li>`
  );
}

/** The card's markup; `mayEdit` is whether this device may change places. */
export function locationsCard(state: AppState, mayEdit: boolean): string {
  const rows = placeList(state).map((p) => rowMarkup(state, p, mayEdit)).join('');
  const removed = textItems(state.farm.locOff);
  const editor = mayEdit
    ? `<div class="bar locAdd"><input id="locNew" type="text" placeholder="E.g. Pasture 1, Barn, Chicken run" aria-label="New place">` +
      `<button class="btn" type="button" id="locAddBtn">+ Add</button></div>` +
      (removed.length > 0
        ? `<details class="locOff"><summary>Removed places (${removed.length}) - kept for their history</summary><ul class="tl">` +
          removed.map((p) => `<li>${esc(p)} <button class="mini" type="button" data-back="${esc(p)}">Bring back</button></li>`).join('') +
          `</ul></details>`
        : '')
    : `<p class="muted">🔒 Places are added and renamed on the PC or a parent phone.</p>`;
  return (
    `<section class="card" id="locCard"><h2>📍 Locations</h2>` +
    `<p class="muted">Pastures, barns, pens, runs... Type them once - then every animal's Location, problem reports and chores pick from them.</p>` +
    `<p class="muted"><b>+ Inside</b> adds stalls, pens or paddocks inside a place (up to 3 deep: Barn › Aisle A › Stall 1).</p>` +
    `<ul class="tl locRows">${rows}</ul>${editor}</section>`
  );
}

function isRefusal(x: PlaceEdit | PlaceRefusal): x is PlaceRefusal {
  return !('evs' in x);
}

/**
 * A dialog's save: the refusal (shown in the dialog at `field`), or the action's events saved with
 * their toast; a failed write is thrown to the dialog, which shows it and stays open.
 */
async function applyInDialog(result: PlaceEdit | PlaceRefusal | null, field: (r: PlaceRefusal) => string | null): Promise<true | DialogRefusal> {
  if (result === null) return true;
  if (isRefusal(result)) return refusal(result.text, field(result));
  await saveRecords(result.evs, { toast: result.toast });
  return true;
}

/** A save from the card itself: true when written; a failed write is shown, never dropped. */
function applyNow(result: PlaceEdit | null): Promise<boolean> {
  return result === null ? Promise.resolve(true) : saveNow(result.evs, { toast: result.toast });
}

function insideDialog(state: () => AppState, place: string, redraw: () => void): void {
  if (pathDepth(place) >= MAX_DEPTH) {
    settle(tell("That's as deep as it goes", 'Places go 3 deep at most (Barn › Aisle A › Stall 1).'));
    return;
  }
  const leaf = leafName(place);
  const kinds = PLACE_TYPES.map((t) => `<option value="${t}"${t === 'stall' ? ' selected' : ''}>${esc(typeWord(t))}</option>`).join('');
  const box = modal(
    `Inside ${leaf}`,
    `<label>What kind <select id="inKind">${kinds}</select></label>` +
      `<div class="bar"><label><input type="radio" name="inHow" value="one" checked> One</label>` +
      `<label><input type="radio" name="inHow" value="set"> A numbered set</label></div>` +
      `<div id="inOne"><label>Name <input id="inName" type="text" placeholder="E.g. Foaling stall"></label></div>` +
      `<div id="inSet" hidden><label>Name <input id="inSetName" type="text" value="Stall"></label>` +
      `<div class="row2"><label>From <input id="inFrom" type="number" inputmode="numeric" value="1"></label>` +
      `<label>To <input id="inTo" type="number" inputmode="numeric" value="12"></label></div>` +
      `<p class="muted" id="inPrev"></p></div>`,
    async (b) => {
      const set = $<HTMLInputElement>('input[name="inHow"][value="set"]', b)?.checked ?? false;
      const form = {
        type: $<HTMLSelectElement>('#inKind', b)?.value ?? 'stall',
        set,
        name: (set ? $<HTMLInputElement>('#inSetName', b) : $<HTMLInputElement>('#inName', b))?.value ?? '',
        from: $<HTMLInputElement>('#inFrom', b)?.value ?? '',
        to: $<HTMLInputElement>('#inTo', b)?.value ?? '',
      };
      const nameField = set ? '#inSetName' : '#inName';
      const ok = await applyInDialog(addInside(state(), place, form), (r) => (r.title === 'The set' ? '#inFrom' : nameField));
      if (ok === true) redraw();
      return ok;
    },
    'Add',
  );
  const preview = (): void => {
    const name = normPath($<HTMLInputElement>('#inSetName', box)?.value ?? '');
    const from = $<HTMLInputElement>('#inFrom', box)?.value ?? '';
    const to = $<HTMLInputElement>('#inTo', box)?.value ?? '';
    const line = $('#inPrev', box);
    if (line) line.textContent = `${leaf} › ${name} ${from} … ${name} ${to}`;
  };
  for (const radio of $$<HTMLInputElement>('input[name="inHow"]', box)) {
    radio.addEventListener('change', () => {
      const set = radio.value === 'set' && radio.checked;
      const one = $('#inOne', box);
      const many = $('#inSet', box);
      if (one) one.hidden = set;
      if (many) many.hidden = !set;
    });
  }
  $<HTMLSelectElement>('#inKind', box)?.addEventListener('change', (e) => {
    const name = $<HTMLInputElement>('#inSetName', box);
    if (name) name.value = typeWord((e.currentTarget as HTMLSelectElement).value);
    preview();
  });
  for (const id of ['#inSetName', '#inFrom', '#inTo']) $(id, box)?.addEventListener('input', preview);
  preview();
}

function renameDialog(state: () => AppState, place: string, redraw: () => void): void {
  const leaf = leafName(place);
  const inner = innerPlaces(state(), place).length > 0 ? ' (and the places inside it)' : '';
  modal(
    `Rename ${leaf}`,
    `<label>New name <input id="renName" type="text" value="${esc(leaf)}"></label>` +
      `<p class="muted">${esc(`Every animal and chore at ${leaf}${inner} moves to the new name.`)}</p>`,
    async (b) => {
      const result = await applyInDialog(renamePlace(state(), place, $<HTMLInputElement>('#renName', b)?.value ?? ''), () => '#renName');
      if (result === true) redraw();
      return result;
    },
    'Rename',
  );
}

/** Wires the drawn card: `state` reads the current farm state, `today` the day, `redraw` draws it again. */
export function wireLocationsCard(root: ParentNode, state: () => AppState, today: () => string, redraw: () => void): void {
  const locCard = $<HTMLElement>('#locCard', root);
  if (locCard) holdTyping(locCard);
  const add = async (): Promise<void> => {
    const field = $<HTMLInputElement>('#locNew', root);
    const card = $<HTMLElement>('#locCard', root);
    if (!field || !card) return;
    clearRefusal(card);
    const result = addPlace(state(), field.value);
    if (result !== null && isRefusal(result)) {
      refuseOnPage(card, refusal(result.text, '#locNew'));
      return;
    }
    if ((await applyNow(result)) && normPath(field.value) !== '') redraw();
  };
  $('#locAddBtn', root)?.addEventListener('click', () => {
    settle(add());
  });
  $('#locNew', root)?.addEventListener('keydown', (e) => {
    if ((e as KeyboardEvent).key === 'Enter') settle(add());
  });
  for (const b of $$<HTMLButtonElement>('[data-in]', root)) b.addEventListener('click', () => insideDialog(state, b.dataset.in ?? '', redraw));
  for (const b of $$<HTMLButtonElement>('[data-ren]', root)) b.addEventListener('click', () => renameDialog(state, b.dataset.ren ?? '', redraw));
  for (const b of $$<HTMLButtonElement>('[data-rm]', root)) {
    b.addEventListener('click', async () => {
      const place = b.dataset.rm ?? '';
      if (!(await ask(`Remove ${leafName(place)}?`, removeQuestion(state(), place), 'Remove'))) return;
      if (await applyNow(removePlace(state(), place, today()))) redraw();
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-back]', root)) {
    b.addEventListener('click', async () => {
      if (await applyNow(bringBack(state(), b.dataset.back ?? ''))) redraw();
    });
  }
}
