// The chore library: pick ready-made or own texts across categories and add them as chores in one go.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { isModalOpen, modal } from '../../core/kit/modal';
import { refusal, refuse, type Refusal } from '../../core/kit/refusal';
import { saveNow, saveRecords } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { choreLibAdd, choreLibRemove } from '../../core/records/chores/library';
import type { AppState } from '../../core/state/app-state';
import type { ChoreLibItem } from '../../core/state/types/chores';
import { appState, newId } from '../../core/store/records';
import { parentOnlyNotice } from '../setup/parent-only';
import { ownKey, templateChoreEvent, templateCategory } from './library-model';
import { libraryLines, orderedCategories, ownText, petChipName, pickTitle, picksIn } from './library-view';
import { FREQ_WORDS, TEMPLATE_FREQS, type TemplateFreq } from './template-types';
import { settle } from '../../core/kit/save';

export interface LibraryState {
  cat: string;
  freq: TemplateFreq;
  picks: Set<string>;
  people: Set<string>;
}

const SEASON_FREQS: ReadonlySet<string> = new Set(['spring', 'summer', 'fall', 'winter']);
const MAX_OWN = 200;

function chip(attr: string, value: string, label: string, on: boolean): string {
  return `<button type="button" class="chip${on ? ' on' : ''}" ${attr}="${esc(value)}">${esc(label)}</button>`;
}

function countSuffix(n: number): string {
  return n > 0 ? ` (${n})` : '';
}

export function libraryMarkup(state: AppState, view: LibraryState): string {
  const { farm, pets } = orderedCategories(state);
  const category = templateCategory(view.cat);
  const catName = category?.name ?? view.cat;
  const freqWord = FREQ_WORDS[view.freq];
  const lines = libraryLines(state, view.cat, view.freq);
  let html = `<div class="libcats bar">${farm.map((c) => chip('data-lcat', c.id, c.name + countSuffix(picksIn(view.picks, c.id)), c.id === view.cat)).join('')}</div>` +
    `<div class="libcats bar"><span>🐾 Pets:</span>${pets.map((c) => chip('data-lcat', c.id, petChipName(c.name) + countSuffix(picksIn(view.picks, c.id)), c.id === view.cat)).join('')}</div>` +
    `<div class="bar">${TEMPLATE_FREQS.map((f) => chip('data-lfreq', f, FREQ_WORDS[f], f === view.freq)).join('')}</div>`;
  if (category?.note) html += `<p class="muted">${esc(category.note)}</p>`;
  if (SEASON_FREQS.has(view.freq)) {
    html += `<p class="muted">${esc(`${freqWord} chores come up once at the start of ${freqWord} and stay on the list until done. Edit one later to repeat it (E.g. weekly, ${freqWord} only).`)}</p>`;
  }
  html += `<div class="bar"><button type="button" class="mini" data-lall>${esc(`Tick all ${lines.length}`)}</button>` +
    `<button type="button" class="mini" data-lnone>Untick these</button></div><div class="liblist">`;
  for (const line of lines) {
    const mark = line.own ? ` <span class="muted">(Yours${line.used ? ', already added' : ''})</span>` : line.used ? ' <span class="muted">(Already added)</span>' : '';
    html += `<div class="libline${line.used ? ' dim' : ''}"><label class="chk"><input type="checkbox" data-lkey="${esc(line.key)}"` +
      `${line.used ? ' disabled' : view.picks.has(line.key) ? ' checked' : ''}> ${esc(line.title)}${mark}</label>` +
      (line.own ? `<button type="button" class="mini danger" data-lout="${esc(line.own)}" title="Take it out of the library">✕</button>` : '') +
      `</div>`;
  }
  html += `</div><div class="bar"><input id="libOwn" maxlength="${MAX_OWN}" placeholder="${esc(`Write your own ${freqWord.toLowerCase()} chore for ${catName}…`)}">` +
    `<button type="button" class="mini" data-lown>+ Add to the list</button></div>`;
  const people = [...state.people.values()].filter((p) => p.active);
  html += `<label>Assign to (Optional - None = Anyone)</label>` + (people.length === 0 ? '<p class="muted">No people yet.</p>' :
    `<div class="bar">${people.map((p) => `<label class="chk"><input type="checkbox" data-lwho="${esc(p.pid)}"${view.people.has(p.pid) ? ' checked' : ''}> ${esc(p.name)}</label>`).join('')}</div>`);
  html += `<p class="muted libcount">${esc(`${view.picks.size} picked across all groups. You can change times, days and people later on the chore board.`)}</p>`;
  return html;
}

async function addOwn(view: LibraryState, box: HTMLElement, redraw: () => void): Promise<void> {
  const field = $<HTMLInputElement>('#libOwn', box);
  const title = ownText(field?.value ?? '');
  if (!title) {
    field?.focus();
    return;
  }
  const same = libraryLines(appState, view.cat, view.freq).find((l) => l.title.toLowerCase() === title.toLowerCase());
  if (same) {
    if (!same.used) view.picks.add(same.key);
    redraw();
    refuse(box, 'That one is already on this list.', `input[data-lkey="${CSS.escape(same.key)}"]`);
    return;
  }
  const id = newId().replace(/[^A-Za-z0-9-]/g, '');
  if (!(await saveNow([choreLibAdd({ id, cat: view.cat, freq: view.freq, title })]))) return;
  view.picks.add(ownKey(view.cat, view.freq, id));
  if (field) field.value = '';
  redraw();
}

async function takeOut(view: LibraryState, id: string, redraw: () => void): Promise<void> {
  const entry = appState.choreLib.find((e) => e.id === id);
  if (!entry) return;
  const kept: ChoreLibItem = { ...entry };
  if (!(await saveNow([choreLibRemove({ id })]))) return;
  view.picks.delete(ownKey(kept.cat, kept.freq, id));
  redraw();
  toast(`"${kept.title}" taken out of the library`, async () => {
    if ((await saveNow([choreLibAdd(kept)])) && isModalOpen()) redraw();
  });
}

async function addPicks(view: LibraryState): Promise<boolean | Refusal> {
  if (view.picks.size === 0) return refusal('Tick the chores you want, then press Add.', 'input[data-lkey]');
  const today = localToday();
  const people = [...view.people].filter((pid) => appState.people.get(pid)?.active);
  const records = [];
  for (const key of view.picks) {
    const pick = pickTitle(appState, key);
    if (pick) records.push(templateChoreEvent(pick.cat, pick.freq, pick.title, key, newId(), today, people));
  }
  await saveRecords(records);
  toast(`${records.length} chore${records.length === 1 ? '' : 's'} added`);
  return true;
}

function wireLibrary(view: LibraryState, box: HTMLElement, redraw: () => void): void {
  const body = $('.mbody', box);
  if (!body) return;
  for (const b of $$<HTMLButtonElement>('[data-lcat]', body)) b.addEventListener('click', () => { view.cat = b.dataset.lcat ?? view.cat; redraw(); });
  for (const b of $$<HTMLButtonElement>('[data-lfreq]', body)) b.addEventListener('click', () => { view.freq = (b.dataset.lfreq ?? view.freq) as TemplateFreq; redraw(); });
  const boxes = $$<HTMLInputElement>('input[data-lkey]', body);
  for (const input of boxes) {
    input.addEventListener('change', () => {
      const key = input.dataset.lkey ?? '';
      if (input.checked) view.picks.add(key);
      else view.picks.delete(key);
      redraw();
    });
  }
  $('[data-lall]', body)?.addEventListener('click', () => {
    for (const input of boxes) if (!input.disabled) view.picks.add(input.dataset.lkey ?? '');
    redraw();
  });
  $('[data-lnone]', body)?.addEventListener('click', () => {
    for (const input of boxes) view.picks.delete(input.dataset.lkey ?? '');
    redraw();
  });
  for (const input of $$<HTMLInputElement>('input[data-lwho]', body)) {
    input.addEventListener('change', () => {
      if (input.checked) view.people.add(input.dataset.lwho ?? '');
      else view.people.delete(input.dataset.lwho ?? '');
    });
  }
  $('[data-lown]', body)?.addEventListener('click', () => settle(addOwn(view, box, redraw)));
  $('#libOwn', body)?.addEventListener('keydown', (event) => {
    if ((event as KeyboardEvent).key === 'Enter') {
      event.preventDefault();
      settle(addOwn(view, box, redraw));
    }
  });
  for (const b of $$<HTMLButtonElement>('[data-lout]', body)) b.addEventListener('click', () => settle(takeOut(view, b.dataset.lout ?? '', redraw)));
}

export function choreLibraryDialog(): void {
  if (!isParentMode()) {
    settle(parentOnlyNotice());
    return;
  }
  const view: LibraryState = { cat: orderedCategories(appState).farm[0]!.id, freq: 'daily', picks: new Set(), people: new Set() };
  const box = modal('Chore library', libraryMarkup(appState, view), () => addPicks(view), 'Add');
  box.classList.add('wide');
  const redraw = () => {
    const body = $('.mbody', box);
    if (!body || !box.isConnected) return;
    const scroll = body.scrollTop;
    const typed = $<HTMLInputElement>('#libOwn', body)?.value ?? '';
    body.innerHTML = libraryMarkup(appState, view);
    body.scrollTop = scroll;
    const own = $<HTMLInputElement>('#libOwn', body);
    if (own) own.value = typed;
    wireLibrary(view, box, redraw);
  };
  wireLibrary(view, box, redraw);
}
