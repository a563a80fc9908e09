// The Equipment pages: the list, a machine's page and the machine list to print, and what their buttons do.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday, shortDate } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { exportWindow } from '../../core/kit/export-window';
import { ask } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { saveNow } from '../../core/kit/save';
import { equipFuel } from '../../core/records/equipment/history';
import { equipStock } from '../../core/records/equipment/service';
import type { AppState } from '../../core/state/app-state';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { navigate } from '../../core/shell/location';
import { fillPictures } from '../../core/store/fill-pictures';
import { appState } from '../../core/store/records';
import { reportProblemForm } from '../problems/report-form';
import { costForm } from './dialogs/cost-form';
import { fillUpForm } from './dialogs/fill-up-form';
import { jobDoneForm } from './dialogs/job-done-form';
import { serviceJobForm } from './dialogs/job-form';
import { machineForm } from './dialogs/machine-form';
import { moneyRemoved } from './dialogs/machine-money';
import { meterReadingForm } from './dialogs/meter-form';
import { partForm } from './dialogs/part-form';
import { repairForm } from './dialogs/repair-form';
import { equipmentListMarkup } from './equipment-list';
import { machineFiles } from './machine-files';
import { MACHINE_FILES_NOTE, machineListPrintMarkup } from './machine-list-print';
import { machinePageMarkup } from './machine-page';
import { wireFixMenus } from '../../core/fixes/fix-menus';
import { fuelUnit } from './units';
import { settle } from '../../core/kit/save';

/** The page's markup for its address argument: none the list, "print"/"print-all" the list to print, else a machine. */
export function equipmentMarkup(state: AppState, arg: string | undefined, parent: boolean, today: string): string {
  if (arg === 'print' || arg === 'print-all') return machineListPrintMarkup(state, arg === 'print-all', parent, today);
  if (arg) return machinePageMarkup(state, arg, parent, today);
  return equipmentListMarkup(state, parent, today);
}

async function removeFillUp(state: AppState, eid: string, fid: string): Promise<void> {
  const machine = state.equip.get(eid);
  const fill = machine?.fuel.find((f) => f.fid === fid);
  if (!machine || !fill) return;
  const question = `Remove the ${fill.amount} ${fuelUnit(state)} fill-up on ${shortDate(fill.date)}${fill.mid ? ' and its Money entry' : ''}?`;
  if (!(await ask('Remove fill-up', question, 'Remove'))) return;
  // The money entry goes first, so a fill-up never leaves its cost behind.
  await saveNow([...(fill.mid ? [moneyRemoved(fill.mid)] : []), equipFuel({ eid, fid, removed: true })], { toast: 'Removed' });
}

async function changeStock(state: AppState, eid: string, pid: string, delta: 1 | -1): Promise<void> {
  const part = state.equip.get(eid)?.parts.find((p) => p.pid === pid && !p.gone);
  if (!part || (delta < 0 && part.qty <= 0)) return;
  if (!(await saveNow([equipStock({ eid, pid, delta })]))) return;
  toast(`${part.name}: ${appState.equip.get(eid)?.parts.find((p) => p.pid === pid)?.qty ?? part.qty + delta}`);
}

/** Wires the page's buttons; `current` reads the state afresh at each press. */
export function wireEquipmentPage(root: HTMLElement, current: () => AppState): void {
  fillPictures(root);
  const eid = root.dataset.eid ?? '';
  for (const el of $$<HTMLElement>('[data-eq]', root)) {
    const action = el.dataset.eq ?? '';
    if (action === 'retired') {
      el.addEventListener('change', () => navigate('equipment', (el as HTMLInputElement).checked ? 'print-all' : 'print'));
      continue;
    }
    el.addEventListener('click', () => {
      const state = current();
      const machine = state.equip.get(eid);
      const { jid, rid, pid, fid, title } = el.dataset;
      switch (action) {
        case 'add': machineForm(state, null); break;
        case 'print': window.print(); break;
        case 'files': {
          const today = localToday();
          settle(exportWindow('Machine list', `Machine list ${today}`, machineFiles(state, Number(today.slice(0, 4))), { photos: false, note: MACHINE_FILES_NOTE }));
          break;
        }
        default: break;
      }
      if (!machine) return;
      switch (action) {
        case 'edit': machineForm(state, machine); break;
        case 'meter': meterReadingForm(state, machine); break;
        case 'done': if (jid) jobDoneForm(state, machine, jid); break;
        case 'job': serviceJobForm(state, machine, jid ?? null, title ?? null); break;
        case 'repair': repairForm(state, machine, machine.repairs.find((r) => r.rid === rid) ?? null); break;
        case 'broken': reportProblemForm(state, { kind: 'equipment', eid: machine.eid, where: machine.location }); break;
        case 'cost': costForm(state, machine); break;
        case 'fuel': fillUpForm(state, machine); break;
        case 'unfuel': if (fid) settle(removeFillUp(state, machine.eid, fid)); break;
        case 'less': if (pid) settle(changeStock(state, machine.eid, pid, -1)); break;
        case 'more': if (pid) settle(changeStock(state, machine.eid, pid, 1)); break;
        case 'part': partForm(state, machine, machine.parts.find((p) => p.pid === pid && !p.gone) ?? null); break;
        default: break;
      }
    });
  }
}

export function equipmentPage(shell: PageShell, arg: string | undefined): void {
  shell(equipmentMarkup(appState, arg, isParentMode(appState), localToday()), 'animals');
  const root = $<HTMLElement>('section.equipment, #machinePg, #machinePrint', appRoot());
  if (!root) return;
  wireEquipmentPage(root, () => appState);
  wireFixMenus(root, () => equipmentPage(shell, arg));
}
