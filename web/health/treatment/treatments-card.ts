// The animal page's "Treatments" card: each treatment with its clear dates, the question about a
// blank milk or egg time, and the warning when two fixes of it disagree.
import { isDate, shortDate } from '../../core/dates';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';
import type { Treatment } from '../../core/state/types/health';
import type { Unit } from '../../core/state/unit-types';
import { unitName } from '../../core/queries/units';
import { liveEventId } from '../checks/live-event-id';
import { treatmentsOf } from '../rules/treatment-text';
import { blankWithdrawalChecks, changedWithdrawals, type BlankCheck } from '../withdrawal/checks';
import { clearDates } from '../withdrawal/clear-dates';
import { versionsOf, type TreatmentVersionFields } from '../withdrawal/versions';
import { readWithdrawalAmount, type WithdrawalKind } from '../withdrawal/withdrawal-values';

export const CLEAR_RULE = 'Clear date = treatment day + withdrawal days + 1 (The treatment day counts as day 0).';

const CLEAR_WORDS: Readonly<Record<WithdrawalKind, string>> = { meat: 'meat', milk: 'milk', eggs: 'eggs', honey: 'honey supers' };

/** Treatments whose versions disagree, once per state. */
const disagreeing = perState((state) => new Set(changedWithdrawals(state).map((t) => t.tid)));

/** The blank-withdrawal questions of every treatment, once per state. */
const blankChecks = perState((state) => {
  const byTid = new Map<string, BlankCheck[]>();
  for (const b of blankWithdrawalChecks(state)) {
    const key = `${b.tid}\u0000${b.uid}`;
    const list = byTid.get(key);
    if (list) list.push(b);
    else byTid.set(key, [b]);
  }
  return byTid;
});

/** "meat Dec 20, milk Dec 17", or "-". */
export function clearOnText(t: Treatment, today: string): string {
  const dates = clearDates(t).map(([kind, until]) => `${CLEAR_WORDS[kind]} ${shortDate(until, today)}`);
  return dates.length ? dates.join(', ') : '-';
}

function timesText(v: TreatmentVersionFields): string {
  const parts: string[] = [];
  const add = (value: unknown, word: string, unit: string): void => {
    const n = readWithdrawalAmount(value);
    if (n !== null) parts.push(`${word} ${n === 'unreadable' ? '?' : n} ${unit}`);
  };
  add(v.meat_days, 'meat', 'd');
  add(v.milk_hours, 'milk', 'h');
  add(v.egg_days, 'eggs', 'd');
  return parts.length ? parts.join(', ') : 'no times';
}

function versionsText(t: Treatment, today: string): string {
  return versionsOf(t).map((v) => {
    const date = asText(v.date);
    return `${isDate(date) ? shortDate(date, today) : date}: ${timesText(v)}`;
  }).join(' / ');
}

function questionHtml(unit: Unit, checks: readonly BlankCheck[], parent: boolean, today: string): string {
  const name = unitName(unit);
  const d = (date: string): string => shortDate(date, today);
  const lines = checks.map((b) => esc(b.kind === 'milk'
    ? `${name} gave birth ${d(b.on)} - she was treated with ${b.product} on ${d(b.treated)} with "Not in milk" ticked, so NO milk time is on file. Check the label or your vet before her milk is used.`
    : `${name} laid eggs ${d(b.on)} - treated with ${b.product} on ${d(b.treated)} with "Not laying" ticked, so NO egg time is on file. Check the label or your vet before the eggs are used.`));
  return `<div class="warn">⚠ ${lines.join('<br>')}<br><span class="muted">Type the time with Edit on this treatment, or</span> ` +
    (parent
      ? `<button type="button" class="mini" data-dryok="${esc(checks[0]!.tid)}">✓ Checked</button>`
      : '<span class="muted">a parent marks it Checked.</span>') + '</div>';
}

function rowHtml(state: AppState, unit: Unit, t: Treatment, parent: boolean, today: string): string {
  const eventId = liveEventId(state, 'treat', t.tid);
  const date = asText(t.date);
  const product = esc(t.product) + (t.dose ? `<br><small>${esc(t.dose)}</small>` : '') +
    (t.extraLabel ? `<br><small class="bad">Extra-label${t.vet ? ` (${esc(t.vet)})` : ''}</small>` : '');
  let html = `<tr data-tid="${esc(t.tid)}"><td>${esc(isDate(date) ? shortDate(date, today) : date)}</td><td>${product}</td>` +
    `<td>${esc(t.reason)}</td><td>${esc(clearOnText(t, today))} ${eventId ? fixButtons(eventId, state) : ''}</td></tr>`;
  const checks = blankChecks(state).get(`${t.tid}\u0000${unit.uid}`);
  const under: string[] = [];
  if (checks?.length) under.push(questionHtml(unit, checks, parent, today));
  if (disagreeing(state).has(t.tid)) {
    under.push(`<p class="bad">${esc(`⚠ This treatment was fixed on two devices at the same time and they don't agree (${versionsText(t, today)}). ` +
      'The LONGER hold is used. A parent: press Edit, set it right and save - that settles it.')}</p>`);
  }
  if (under.length) html += `<tr class="tunder"><td colspan="4">${under.join('')}</td></tr>`;
  return html;
}

/** The card, or "" when the animal has no treatments. */
export function treatmentsCard(state: AppState, unit: Unit, parent: boolean, today: string): string {
  const list = [...treatmentsOf(state, unit.uid)]
    .map((t, i) => ({ t, i }))
    .sort((a, b) => (asText(a.t.date) < asText(b.t.date) ? 1 : asText(a.t.date) > asText(b.t.date) ? -1 : b.i - a.i))
    .map(({ t }) => t);
  if (list.length === 0) return '';
  return '<section class="card" id="treatCard"><h3>Treatments</h3><table class="ttab"><thead><tr><th>Date</th><th>Product</th>' +
    '<th>Why</th><th>Clear on</th></tr></thead><tbody>' + list.map((t) => rowHtml(state, unit, t, parent, today)).join('') +
    `</tbody></table><p class="muted">${esc(CLEAR_RULE)}</p></section>`;
}
