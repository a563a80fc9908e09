// The money page of a device that is not in parent mode: a way to ask a parent to record an expense.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { ChangeRequest } from '../../core/state/types/devices';

/** A decided request stays in the list this long. */
export const REQUEST_SHOWN_MS = 259_200_000;

/** This device's money requests that wait, or were decided less than 3 days ago. */
export function myMoneyRequests(state: AppState, device: string, now: number): ChangeRequest[] {
  return [...state.changeReqs.values()].filter((r) => r.dev === device && r.kind === 'money.set' &&
    (r.status === 'waiting' || (r.decided !== null && now - Date.parse(r.decided.at) < REQUEST_SHOWN_MS)));
}

const WORD: Readonly<Record<ChangeRequest['status'], string>> = { waiting: '⏳ Waiting', ok: '✓ Approved', no: '✗ Not approved' };

export function helperMoneyMarkup(requests: readonly ChangeRequest[]): string {
  const lines = requests.map((r) =>
    `<li>${esc(`${WORD[r.status]}: ${r.label}`)}${r.decided?.reason ? esc(` - ${r.decided.reason}`) : ''}</li>`).join('');
  return '<section id="moneyPg"><h1>Money</h1><section class="card">' +
    "<p>The farm's money is kept on the parent devices. Your own project's money is under 4-H / FFA › Money.</p>" +
    '<p><button type="button" class="btn" data-mact="request">+ Add an expense</button> <span class="muted">A parent approves it before it counts.</span></p>' +
    (lines ? `<ul class="mreqs">${lines}</ul>` : '') + '</section></section>';
}
