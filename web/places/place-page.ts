// The page of one place (#/loc/<path>): what is inside it, who is here now, its chores and its moves.
import { shortDate } from '../core/dates';
import { $, $$ } from '../core/kit/dom';
import { esc } from '../core/kit/escape';
import { toast } from '../core/kit/toast';
import { unitName } from '../core/queries/units';
import type { AppState } from '../core/state/app-state';
import { speciesLabel } from '../animals';
import { placeHref } from './locations-card';
import { moveHistory } from './place-facts';
import { animalsAt, comparePlaces, headCount, leafName, normPath, parentPath, PATH_SEP, placeList, placeType, samePlace, speciesCounts, typeWord } from '../core/queries/place-list';
import { paddockAt } from './pastures/queries';

export const PLACE_ROOT = 'placePg';

function heading(path: string): string {
  const levels = path.split(PATH_SEP);
  const parts = levels.map((level, i) =>
    i === levels.length - 1 ? `<b>${esc(level)}</b>` : `<a href="${esc(placeHref(levels.slice(0, i + 1).join(PATH_SEP)))}">${esc(level)}</a>`,
  );
  return `<h1>📍 ${parts.join(' › ')}</h1>`;
}

function insideCard(state: AppState, path: string): string {
  const inner = placeList(state).filter((p) => samePlace(parentPath(p), path));
  if (inner.length === 0) return '';
  const rows = inner
    .map((p) => {
      const units = animalsAt(state, p, true);
      const heads = headCount(units);
      return `<li><a href="${esc(placeHref(p))}">${esc(leafName(p))}</a> <span class="muted">${esc(typeWord(placeType(state, p)))}</span> · ${heads > 0 ? esc(`${heads} head · ${speciesCounts(units)}`) : 'Empty'}</li>`;
    })
    .join('');
  return `<section class="card"><h2>Inside ${esc(leafName(path))}</h2><p class="muted">${headCount(animalsAt(state, path, true))} head in all</p><ul class="tl">${rows}</ul></section>`;
}

function hereCard(state: AppState, path: string): string {
  const units = animalsAt(state, path).sort((a, b) =>
    a.species < b.species ? -1 : a.species > b.species ? 1 : comparePlaces(unitName(a), unitName(b)),
  );
  const heads = headCount(units);
  const rows = units
    .map(
      (u) =>
        `<li class="plUnit"><input type="checkbox" value="${esc(u.uid)}" aria-label="${esc(unitName(u))}"><a href="#/animal/${esc(encodeURIComponent(u.uid))}">${esc(unitName(u))}</a>` +
        ` <span class="muted">${esc(speciesLabel(u.species))}${u.kind === 'group' ? esc(` · ${u.count} head`) : ''}</span></li>`,
    )
    .join('');
  const list = units.length > 0
    ? `<ul class="tl">${rows}</ul><button class="btn ghost" type="button" id="plMove">Move the ticked ones…</button>`
    : `<p class="muted">Nobody here right now.</p>`;
  return `<section class="card"><h2>Here now <small class="muted">${heads > 0 ? `${heads} head` : 'Empty'}</small></h2>${list} <button class="btn" type="button" id="plHere">+ Move animals here</button></section>`;
}

function choresCard(state: AppState, path: string): string {
  const titles = [...state.chores.values()].filter((c) => c.active && !c.gone && samePlace(c.loc, path)).map((c) => `<li>${esc(c.title)}</li>`);
  return titles.length === 0 ? '' : `<section class="card"><h2>Chores here</h2><ul class="tl">${titles.join('')}</ul></section>`;
}

function movesCard(state: AppState, path: string, today: string): string {
  const moves = moveHistory(state, path).slice(0, 25);
  const rows = moves.map((m) => {
    const link = `<a href="#/animal/${esc(encodeURIComponent(m.unit.uid))}">${esc(unitName(m.unit))}</a>`;
    const what = m.dir === 'in' ? `came in${m.other ? ` from ${esc(m.other)}` : ''}` : `went to ${esc(m.other || '(no location)')}`;
    return `<li>${esc(shortDate(m.date, today))} · ${link} ${what}</li>`;
  });
  return `<section class="card"><h2>Moves</h2>${rows.length > 0 ? `<ul class="tl">${rows.join('')}</ul>` : '<p class="muted">No moves recorded yet.</p>'}</section>`;
}

export function placeMarkup(state: AppState, place: string, today: string): string {
  const path = normPath(place);
  const paddock = paddockAt(state, path);
  return (
    `<section id="${PLACE_ROOT}" class="placePg"><div class="bar"><a href="#/locations">‹ Locations</a><a href="#/animals">Animals</a>` +
    (paddock?.on ? `<a href="#/pastures/${esc(encodeURIComponent(path))}">🌱 Paddock: moves + grass</a>` : '') +
    `</div>${heading(path)}${insideCard(state, path)}${hereCard(state, path)}${choresCard(state, path)}${movesCard(state, path, today)}</section>`
  );
}

export interface PlaceActions {
  move: (uids: string[]) => void;
  moveHere: () => void;
}

export function wirePlacePage(root: HTMLElement, actions: PlaceActions): void {
  $('#plMove', root)?.addEventListener('click', () => {
    const uids = $$<HTMLInputElement>('input[type="checkbox"]:checked', root).map((i) => i.value);
    if (uids.length === 0) toast('Tick the ones to move first');
    else actions.move(uids);
  });
  $('#plHere', root)?.addEventListener('click', () => actions.moveHere());
}
