// Actions on many ticked chores at once: assign, remove, pause and turn on, each one append.
import { isParentMode } from '../../core/authority/parent-mode';
import { errorText } from '../../core/error-text';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, modal, tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { choreSet } from '../../core/records/chores/chore-set';
import type { AppState } from '../../core/state/app-state';
import { appendEvents, appState } from '../../core/store/records';
import { parentOnlyNotice } from './parent-only';
import { settle } from '../../core/kit/save';

export type AssignWay = 'only' | 'add' | 'off';

const plural = (n: number) => (n === 1 ? '' : 's');

/** The assignees of each chore after assigning the picked people one of the three ways. */
export function assignedAfter(current: readonly string[], picked: readonly string[], way: AssignWay): string[] {
  if (way === 'only') return [...picked];
  if (way === 'add') return [...new Set([...current, ...picked])];
  return current.filter((pid) => !picked.includes(pid));
}

/** Writes the batch; a failed write is shown, and answers false. */
async function savedOrShown(records: NewRecord[]): Promise<boolean> {
  try {
    await appendEvents(...records);
    return true;
  } catch (err) {
    toast("Couldn't save: " + errorText(err));
    return false;
  }
}

function liveIds(state: AppState, ids: readonly string[]): string[] {
  return ids.filter((cid) => state.chores.has(cid));
}

export function bulkAssign(ids: readonly string[], after?: () => void): void {
  if (!isParentMode()) {
    settle(parentOnlyNotice());
    return;
  }
  const cids = liveIds(appState, ids);
  if (cids.length === 0) {
    settle(tell('Pick chores first', 'Tick the chores, then press Assign to.'));
    return;
  }
  const people = [...appState.people.values()].filter((p) => p.active);
  const boxes = people.length === 0 ? '<p class="muted">Add people in Settings > People first.</p>' :
    people.map((p) => `<label class="chk"><input type="checkbox" name="baWho" value="${esc(p.pid)}"> ${esc(p.name + (p.role === 'youth' ? ' (Youth)' : ''))}</label>`).join('');
  const ways: [AssignWay, string][] = [['only', 'Only these people'], ['add', "Add them (Keep who's on it now)"], ['off', 'Take them off']];
  const body = `<div class="bar">${boxes}</div>` +
    ways.map(([w, label]) => `<label class="chk"><input type="radio" name="baWay" value="${w}"${w === 'only' ? ' checked' : ''}> ${esc(label)}</label>`).join('') +
    `<p class="muted">${esc('Nobody picked + "Only these people" = Anyone can do it.')}</p>`;
  modal(`Assign ${cids.length} chore${plural(cids.length)}`, body, async (box) => {
    const picked = $$<HTMLInputElement>('input[name="baWho"]', box).filter((i) => i.checked).map((i) => i.value);
    const way = ($$<HTMLInputElement>('input[name="baWay"]', box).find((i) => i.checked)?.value ?? 'only') as AssignWay;
    const records = cids.map((cid) => choreSet({ cid, assign: assignedAfter(appState.chores.get(cid)?.assign ?? [], picked, way) }));
    await appendEvents(...records);
    toast(`${cids.length} chore${plural(cids.length)} assigned`);
    after?.();
  }, 'Assign');
}

export async function bulkRemove(ids: readonly string[]): Promise<void> {
  if (!isParentMode()) {
    await parentOnlyNotice();
    return;
  }
  const cids = liveIds(appState, ids);
  if (cids.length === 0) return;
  const n = cids.length;
  if (!(await ask('Remove chores?', `Remove ${n} chore${plural(n)}? Check-offs already made stay in the history.`, 'Remove'))) return;
  if (await savedOrShown(cids.map((cid) => choreSet({ cid, gone: true, active: false })))) toast('Removed');
}

export async function setChoresActive(ids: readonly string[], active: boolean): Promise<void> {
  if (!isParentMode()) {
    await parentOnlyNotice();
    return;
  }
  const cids = liveIds(appState, ids);
  if (cids.length === 0) return;
  if (await savedOrShown(cids.map((cid) => choreSet({ cid, active })))) toast(active ? 'Turned on' : 'Paused');
}
