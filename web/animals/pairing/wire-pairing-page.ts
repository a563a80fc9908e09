// Drawing and wiring the pairing planner.
import { $, $$ } from '../../core/kit/dom';
import type { PageShell, UnitFormCallback } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import { devicePrefs } from '../../core/store/device-prefs';
import { shownBoxFields } from '../pedigree-card/box-fields';
import { PAIRING_PAGE_ID, PICK_ROWS, pairingMarkup, pairingRows } from './pairing-page';
import { wireRowPages } from '../../core/kit/paged-rows';

export const PAIR_OUT_KEY = 'wbq-pair-out';

function readOutside(): boolean {
  try {
    return sessionStorage.getItem(PAIR_OUT_KEY) === '1';
  } catch {
    return false;
  }
}

function storeOutside(on: boolean): void {
  try {
    sessionStorage.setItem(PAIR_OUT_KEY, on ? '1' : '0');
  } catch {
    // kept only while the pages run anyway
  }
}

export function pairingPage(state: () => AppState, shell: PageShell, arg: string | undefined, onPair: UnitFormCallback): void {
  const draw = (): void => {
    const now = state();
    const view = { outside: readOutside(), canRecord: service('recordBreedingForm') !== undefined, fields: shownBoxFields(devicePrefs().pedShow) };
    const list = pairingRows(now, arg, view);
    shell(pairingMarkup(now, arg, view, list), 'animals');
    const root = $(`#${PAIRING_PAGE_ID}`, appRoot());
    if (!root) return;
    // Rows are links: nothing to wire but the button that adds them.
    wireRowPages(root, { list: list.list, rows: () => list, wire: () => {}, wrapped: list.list === PICK_ROWS });
    for (const chip of $$<HTMLButtonElement>('button[data-out]', root)) {
      chip.addEventListener('click', () => {
        storeOutside(chip.dataset.out === '1');
        draw();
      });
    }
    $('#pairPrint', root)?.addEventListener('click', () => window.print());
    const [uid = '', mate = ''] = (arg ?? '').split('~');
    $('#pairRecord', root)?.addEventListener('click', () => {
      const unit = now.units.get(uid);
      const other = now.units.get(mate);
      if (!unit || !other) return;
      const [dam, sire] = unit.sex === 'F' ? [unit, other] : [other, unit];
      onPair(dam, sire.uid);
    });
  };
  draw();
}
