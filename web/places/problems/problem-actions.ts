// Taking a problem ("I've got it") and marking it fixed; a fixed machine problem goes in its repair log.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { refusal } from '../../core/kit/refusal';
import { currentPerson, personName } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { unitName } from '../../core/queries/units';
import { equipRepair } from '../../core/records/equipment/history';
import type { AppState } from '../../core/state/app-state';
import type { Problem } from '../../core/state/types/problems';
import { savePicture } from '../../core/store/pictures';
import { appendEvents } from '../../core/store/records';
import { cameraScreen } from '../../documents';
import { equipmentExpense } from '../equipment/dialogs/machine-money';
import { parseAmount } from '../equipment/units';
import { problemKind } from './problem-kinds';
import { problemAck, problemFix } from './problem-records';
import { markProblemSeen } from './seen-problems';
import { syncSoon } from './sync-run';
import { settle } from '../../core/kit/save';

export async function ackProblem(id: string): Promise<void> {
  await appendEvents(problemAck({ id, by: currentPerson() }));
  markProblemSeen(id);
  toast("👍 They'll see you have it");
  syncSoon();
}

/** The problem's heading: its kind, then its animal and machine. */
export function problemHeading(state: AppState, p: Problem): string {
  const unit = p.uid ? state.units.get(p.uid) : undefined;
  const machine = p.eid ? state.equip.get(p.eid) : undefined;
  return problemKind(p.kind).label + (unit ? ` - ${unitName(unit)}` : '') + (machine ? ` - ${machine.name}` : '');
}

/** The records a fix writes: the fix, and for a problem of a machine that exists, its repair and cost. */
export function fixRecords(state: AppState, p: Problem, done: { note: string; shop: string; cost: number | null; photo: string | null }, today: string): NewRecord[] {
  const records: NewRecord[] = [problemFix({ id: p.id, by: currentPerson(), note: done.note, photo: done.photo })];
  const machine = p.eid ? state.equip.get(p.eid) : undefined;
  if (!machine) return records;
  const what = done.note || p.note || 'Repair';
  let mid: string | null = null;
  if (done.cost !== null && done.cost > 0) {
    const expense = equipmentExpense(machine, today, done.cost, what, null);
    mid = expense.mid;
    records.push(expense.record);
  }
  records.push(equipRepair({
    eid: machine.eid, rid: `pr-${p.id}`, date: today, what, shop: done.shop, meter: null, cost: mid ? done.cost : null, photo: null,
    pr: p.id, mid, by: currentPerson(),
  }));
  return records;
}

export function fixProblemForm(state: AppState, id: string): void {
  const p = state.problems.get(id);
  if (!p) return;
  if (!isParentMode(state)) {
    settle(tell('Parent devices only', 'A parent marks problems fixed.'));
    return;
  }
  const machine = p.eid ? state.equip.get(p.eid) : undefined;
  let photo: string | null = null;
  const body =
    `<p><b>${esc(problemHeading(state, p))}</b></p>` +
    `<label>What was done <span class="muted">(Optional)</span><input id="pfNote" type="text" ` +
    `placeholder="${machine ? 'E.g. New belt, shop replaced the starter' : 'E.g. Wrapped the leg, called the vet'}"></label>` +
    (machine
      ? `<label>Who fixed it<input id="pfShop" type="text" placeholder="Blank = we did / the shop's name"></label>` +
        `<label>Cost $ <span class="muted">(Optional - goes in Money)</span><input id="pfCost" type="text" inputmode="decimal"></label>` +
        `<p class="muted">Goes in ${esc(machine.name)}'s repair log.</p>`
      : '') +
    `<p><button type="button" class="btn ghost" id="pfCam">📷 Photo of the fix <span class="muted">(Optional)</span></button> <img id="pfPic" class="thumb" hidden alt=""></p>`;
  const box = modal('Fixed', body, async (b) => {
    const cost = machine ? parseAmount($<HTMLInputElement>('#pfCost', b)?.value ?? '') : null;
    if (Number.isNaN(cost)) return refusal('Type a number for the cost, or leave it blank', '#pfCost');
    const stored = photo ? await savePicture(photo) : null;
    const note = $<HTMLInputElement>('#pfNote', b)?.value.trim() ?? '';
    const shop = $<HTMLInputElement>('#pfShop', b)?.value.trim() ?? '';
    await appendEvents(...fixRecords(state, p, { note, shop, cost, photo: stored }, localToday()));
    markProblemSeen(p.id);
    toast('✓ Marked fixed');
    syncSoon();
    return true;
  }, 'Mark fixed');
  $('#pfCam', box)?.addEventListener('click', async () => {
    const shot = await cameraScreen('Fixed', personName(currentPerson()));
    if (!shot) return;
    photo = shot;
    const img = $<HTMLImageElement>('#pfPic', box);
    if (img) {
      img.src = shot;
      img.hidden = false;
    }
  });
}
