// The farm map card: the picture with every outlined place filled in its colour and hatch, a label
// per place, the zoom buttons, and on editing devices the outline tools.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { choresForDay, type ChoreDue } from '../../core/queries/chore-schedule';
import { lateAmong, problemsAt } from '../place-facts';
import { animalsAt, samePlace, speciesCounts } from '../../core/queries/place-list';
import { colourAreas } from './colour-areas';
import { mapAreas, type ShownArea } from './map-areas';
import { HATCHES, MAP_COLOURS } from './map-palette';

export const MAP_ROOT = 'farmMap';

export const NO_PICTURE =
  'Upload a map of your farm - a hand-drawn map, a photo of a sketch, a drone shot, anything. Then outline your pastures, barns and pens on it, and the animals show up in them.';
export const TAP_HINT = 'Tap an area to open it. ⚠ = an open problem or a late chore there.';
export const DRAG_HINT = ' Drag a label to move it - its line follows.';
export const OUTLINE_HINT = 'Outline each place: pick it below, then tap its corners on the map.';

export interface ColouredArea extends ShownArea {
  colour: string;
  hatch: readonly [number, number];
}

/** The stored areas of the given places, in stored order, with their colours. */
export function shownAreas(state: AppState, places: readonly string[]): ColouredArea[] {
  const areas = mapAreas(state.farm).filter((a) => places.some((p) => samePlace(p, a.loc)));
  return colourAreas(areas).map((c, i) => ({ ...areas[i]!, colour: MAP_COLOURS[c.colour]!, hatch: HATCHES[c.hatch]! }));
}

const num = (n: number): string => String(Math.round(n * 10) / 10);

function points(pts: ShownArea['pts']): string {
  return pts.map(([x, y]) => `${num(1000 * x)},${num(1000 * y)}`).join(' ');
}

/** The area's hatch pattern and its three shapes. */
function areaShapes(area: ColouredArea, i: number, occupied: boolean): [string, string] {
  const [angle, spacing] = area.hatch;
  const pattern =
    `<pattern id="mapHatch${i}" patternUnits="userSpaceOnUse" width="${spacing}" height="${spacing}" patternTransform="rotate(${angle})">` +
    `<line x1="${spacing / 2}" y1="0" x2="${spacing / 2}" y2="${spacing}" stroke="${area.colour}" stroke-width="2.5"/></pattern>`;
  const pts = points(area.pts);
  const shapes =
    `<g class="mapArea${occupied ? ' occupied' : ''}" data-i="${i}" data-loc="${esc(area.loc)}">` +
    `<polygon class="mapFill" points="${pts}" fill="${area.colour}" fill-opacity="${occupied ? 0.3 : 0.16}"/>` +
    `<polygon class="mapHatch" points="${pts}" fill="url(#mapHatch${i})" fill-opacity="${occupied ? 0.8 : 0.55}"/>` +
    `<polygon class="mapEdge" points="${pts}" fill="none" stroke="${area.colour}" stroke-width="2.5" vector-effect="non-scaling-stroke"/></g>`;
  return [pattern, shapes];
}

function label(state: AppState, area: ColouredArea, i: number, entries: readonly ChoreDue[], mayEdit: boolean): string {
  const units = animalsAt(state, area.loc, true);
  const warnings = problemsAt(state, area.loc).length + lateAmong(entries, area.loc);
  const warn = warnings > 0 ? `<span class="mapWarn" title="Open problem or late chore">⚠${warnings > 1 ? warnings : ''}</span> ` : '';
  const pts = area.pts.map(([x, y]) => `${x},${y}`).join(';');
  return (
    `<div class="mapLabel" data-i="${i}" data-loc="${esc(area.loc)}" data-pts="${esc(pts)}"` +
    (area.lab ? ` data-lab="${area.lab[0]},${area.lab[1]}"` : '') +
    ` style="border-color:${area.colour}"${mayEdit ? ' title="Drag to move this label - tap to open the place"' : ''}>` +
    `${warn}<b>${esc(area.loc)}</b>${units.length > 0 ? ` <span class="mapKinds">${esc(speciesCounts(units))}</span>` : ''}</div>`
  );
}

function toolBar(places: readonly string[], areas: readonly ColouredArea[]): string {
  const outlined = (p: string): boolean => areas.some((a) => samePlace(a.loc, p));
  const options = places.map((p) => `<option value="${esc(p)}">${esc(p)}${outlined(p) ? ' (outlined - redo)' : ''}</option>`).join('');
  const missing = places.filter((p) => !outlined(p));
  return (
    `<div class="bar mapTools"><select id="mapPlace" aria-label="Place to outline">${options}</select>` +
    `<button class="btn" type="button" id="mapOutline">✏️ Outline it</button>` +
    `<button class="btn" type="button" id="mapDone" hidden>✓ Done</button>` +
    `<button class="mini" type="button" id="mapUndo" hidden>↶ Undo a corner</button>` +
    `<button class="mini" type="button" id="mapCancel" hidden>Cancel</button>` +
    `<button class="mini" type="button" id="mapRemove">Remove its outline</button>` +
    (areas.some((a) => a.lab) ? `<button class="mini" type="button" id="mapAuto" title="Put every label back where Barnlow places it">↺ Auto-place labels</button>` : '') +
    `<label class="mini filePick">Change the map picture <input type="file" accept="image/*" id="mapFile"></label></div>` +
    (missing.length > 0 ? `<p class="muted mapMissing">Not on the map yet: ${esc(missing.join(', '))}</p>` : '')
  );
}

export function farmMapView(state: AppState, places: readonly string[], mayEdit: boolean, today: string): string {
  const photo = typeof state.farm.mapPhoto === 'string' && state.farm.mapPhoto ? state.farm.mapPhoto : null;
  if (!photo) {
    return (
      `<section class="card" id="${MAP_ROOT}"><p>${esc(NO_PICTURE)}</p>` +
      (mayEdit
        ? `<label class="btn filePick">📤 Upload a map picture <input type="file" accept="image/*" id="mapFile"></label>` +
          `<p class="muted">Use a picture you made or have the right to use.</p>`
        : '<p class="muted">A parent uploads it on the PC or a parent phone.</p>') +
      `</section>`
    );
  }
  const areas = shownAreas(state, places);
  const drawn = areas.map((a, i) => areaShapes(a, i, animalsAt(state, a.loc, true).length > 0));
  // Today's chore entries once for every label: working them out is a walk over the chores and their check-offs.
  const entries = areas.length > 0 ? choresForDay(state, today) : [];
  const hint = areas.length > 0 ? TAP_HINT + (mayEdit ? DRAG_HINT : '') : mayEdit ? OUTLINE_HINT : 'No areas outlined yet.';
  return (
    `<section class="card" id="${MAP_ROOT}"><div class="mapView${mayEdit ? ' editing' : ''}">` +
    `<div class="mapZoom"><img class="mapPic" data-photo="${esc(photo)}" alt="Farm map">` +
    `<svg class="mapSvg" viewBox="0 0 1000 1000" preserveAspectRatio="none">` +
    `<defs>${drawn.map((d) => d[0]).join('')}</defs><g class="mapAreas">${drawn.map((d) => d[1]).join('')}</g>` +
    `<g class="mapLeaders"></g><polyline class="mapDraft" points="" fill="none" vector-effect="non-scaling-stroke"/></svg>` +
    `<div class="mapLabels">${areas.map((a, i) => label(state, a, i, entries, mayEdit)).join('')}</div></div>` +
    `<div class="mapZoomBtns"><button type="button" data-zoom="in" title="Zoom in (or the mouse wheel / pinch)">+</button>` +
    `<button type="button" data-zoom="out" title="Zoom out">−</button><button type="button" data-zoom="fit" title="Whole map">⤢</button></div></div>` +
    `<p class="muted mapHint">${esc(hint)}</p>` +
    (mayEdit ? toolBar(places, areas) : '') +
    `</section>`
  );
}
