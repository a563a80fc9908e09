// The map card wired: on devices that may edit places the picture upload and the outline tools;
// the view itself (zoom, pan, taps, label dragging) is wired in map-view-wiring.ts. What each button
// saves is read in map-saves.ts.
import { errorText } from '../../core/error-text';
import { $ } from '../../core/kit/dom';
import { ask } from '../../core/kit/modal';
import { clearRefusal, isRefusal, refusal, refuseOnPage, type Refusal } from '../../core/kit/refusal';
import { saveNow, settle } from '../../core/kit/save';
import type { AppState } from '../../core/state/app-state';
import { shrinkPicture } from '../../core/store/picture-images';
import { savePicture } from '../../core/store/pictures';
import type { Point } from './geometry';
import { storedAreas } from './map-areas';
import { autoPlaceSave, newPictureSave, outlineSave, removeOutlineSave, type MapSave } from './map-saves';
import { MAP_ROOT, TAP_HINT } from './map-view';
import { wireMapView } from './map-view-wiring';

export interface MapEditorContext {
  state: () => AppState;
  mayEdit: boolean;
  rerender: () => void;
}

/** Saves what a button read (then draws the card again), or shows its refusal in the card. */
function write(card: HTMLElement, save: MapSave | Refusal, rerender: () => void): void {
  clearRefusal(card);
  if (isRefusal(save)) {
    refuseOnPage(card, save);
    return;
  }
  settle(saveNow(save.records, { toast: save.toast }).then((saved) => {
    if (saved) rerender();
  }));
}

function wireUpload(card: HTMLElement, ctx: MapEditorContext): void {
  const input = $<HTMLInputElement>('#mapFile', card);
  input?.addEventListener('change', async () => {
    const file = input.files?.[0];
    if (!file) return;
    const state = ctx.state();
    if (state.farm.mapPhoto && storedAreas(state.farm).length > 0) {
      const sure = await ask(
        'Change the map picture?',
        "The outlines are drawn on the old picture - they won't line up with a new one, so they're cleared and you outline again.",
        'Change it',
      );
      if (!sure) {
        input.value = '';
        return;
      }
    }
    let id: string;
    try {
      id = await savePicture(await shrinkPicture(file, 2000));
    } catch (err) {
      input.value = '';
      refuseOnPage(card, refusal(`That picture didn't work - ${errorText(err)}`, '#mapFile'));
      return;
    }
    write(card, newPictureSave(id), ctx.rerender);
  });
}

export function farmMapEditor(ctx: MapEditorContext): void {
  const card = document.getElementById(MAP_ROOT);
  if (!card) return;
  if (ctx.mayEdit) wireUpload(card, ctx);
  const hint = $('.mapHint', card);
  const draft = $<SVGPolylineElement>('.mapDraft', card);
  let outlining = false;
  let corners: Point[] = [];
  const drawDraft = (): void => {
    const pts = corners.length >= 3 ? [...corners, corners[0]!] : corners;
    draft?.setAttribute('points', pts.map(([x, y]) => `${x * 1000},${y * 1000}`).join(' '));
  };
  const shown = wireMapView(card, ctx, {
    active: () => outlining,
    corner: (p) => {
      corners.push(p);
      drawDraft();
    },
  });
  const view = $('.mapView', card);
  if (!shown || !view) return;

  // Outlining.
  const place = (): string => $<HTMLSelectElement>('#mapPlace', card)?.value ?? '';
  const showOutlining = (on: boolean): void => {
    outlining = on;
    view.classList.toggle('outlining', on);
    for (const id of ['#mapDone', '#mapUndo', '#mapCancel']) {
      const b = $(id, card);
      if (b) b.hidden = !on;
    }
    const start = $('#mapOutline', card);
    if (start) start.hidden = on;
    if (hint) hint.textContent = on ? 'Tap the corners of the area, then ✓ Done.' : TAP_HINT;
  };
  $('#mapOutline', card)?.addEventListener('click', () => {
    corners = [];
    drawDraft();
    showOutlining(true);
  });
  $('#mapUndo', card)?.addEventListener('click', () => {
    corners.pop();
    drawDraft();
  });
  $('#mapCancel', card)?.addEventListener('click', () => {
    corners = [];
    drawDraft();
    showOutlining(false);
  });
  $('#mapDone', card)?.addEventListener('click', () => {
    // A refusal shows in the card without drawing it again, so the outline stays open.
    write(card, outlineSave(ctx.state(), place(), corners), ctx.rerender);
  });
  $('#mapRemove', card)?.addEventListener('click', () => {
    write(card, removeOutlineSave(ctx.state(), place()), ctx.rerender);
  });
  $('#mapAuto', card)?.addEventListener('click', () => {
    write(card, autoPlaceSave(ctx.state()), ctx.rerender);
  });
}

