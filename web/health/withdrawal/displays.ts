// The hold chips of an animal, the Today board's "Withdrawal holds" section
// and the home page's "🚫 Withdrawals" block.
import { speciesPack } from '../../animals';
import { localToday, shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { isActive, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { routeHref } from '../../core/shell/location';
import { appState } from '../../core/store/records';
import { perStateByKey } from '../../core/state/per-state';
import { blankWithdrawalChecks, changedWithdrawals, missingWithdrawals, NOT_TREATED_UNIT_KINDS, unreadableUnits, unreadableWithdrawals } from './checks';
import { activeWithdrawals, withdrawalsToday } from './holds';
import { uidsOf } from './versions';
import type { WithdrawalKind } from './withdrawal-values';

const PREVIEW_HOLDS = 8;
const PREVIEW_NOTICES = 5;

const KIND_WORDS: Readonly<Record<WithdrawalKind, string>> = {
  meat: 'meat / harvest', milk: 'milk', eggs: 'eggs', honey: 'honey',
};

/**
 * The chips of the animal's holds today, and a warning chip when a withdrawal time can't be read.
 * The holds of every animal are worked out once per state and date, so a list may ask row by row.
 */
export function holdBadges(unit: Unit, state: AppState = appState, today: string = localToday()): string {
  const chips = activeWithdrawals(state, unit.uid, today)
    .map((h) => `<span class="st hold">🚫 ${esc(h.kind)} until ${esc(shortDate(h.until, today))}</span>`);
  if (unreadableUnits(state).has(unit.uid)) {
    chips.push(`<span class="st hold" title="A withdrawal time of a treatment can't be read - check the treatment">⚠ hold unknown</span>`);
  }
  return chips.join(' ');
}

/** The Today board's "Withdrawal holds" section, or "" (kept per state and date: the board asks at every draw). */
export function holdsBoard(state: AppState = appState, today: string = localToday()): string {
  return boardOf(state, today);
}

const boardOf = perStateByKey((state: AppState, today: string): string => {
  const rows: string[] = [];
  for (const unit of state.units.values()) {
    if (!isActive(unit)) continue;
    const chips = holdBadges(unit, state, today);
    if (!chips) continue;
    const species = speciesPack(unit.species)?.label ?? unit.species;
    rows.push(`<a class="brow" href="${esc(routeHref('animal', unit.uid))}"><b>${esc(unitName(unit))}</b> ` +
      `<span class="muted">${esc(species)}</span> ${chips}</a>`);
  }
  if (rows.length === 0) return '';
  return `<div class="tsec board"><h3>Withdrawal holds <small>${rows.length}</small></h3>${rows.join('')}</div>`;
}, { unchangedBy: NOT_TREATED_UNIT_KINDS });

function line(uid: string, html: string): string {
  return `<div class="wdline"><a href="${esc(routeHref('animal', uid))}">${html}</a></div>`;
}

/** The "🚫 Withdrawals" block of the home page's attention card, or "". */
export function withdrawalsPreview(state: AppState = appState, today: string = localToday()): string {
  const { on, clearToday } = withdrawalsToday(state, today);
  const unreadable = unreadableWithdrawals(state);
  const missing = missingWithdrawals(state, today);
  const blanks = blankWithdrawalChecks(state);
  const changed = changedWithdrawals(state);
  if (on.length + clearToday.length + unreadable.length + missing.length + blanks.length + changed.length === 0) return '';
  const name = (uid: string): string => esc(unitName(state.units.get(uid)));
  const date = (d: string): string => esc(shortDate(d, today));
  const out: string[] = ['<div class="wdprev"><b>🚫 Withdrawals</b>'];
  for (const h of clearToday) out.push(line(h.uid, `✅ ${name(h.uid)} - ${KIND_WORDS[h.kind]} OK again today`));
  for (const h of on.slice(0, PREVIEW_HOLDS)) {
    out.push(line(h.uid, `🚫 ${name(h.uid)} - no ${esc(KIND_WORDS[h.kind])} until ${date(h.until)} ` +
      `<span class="muted">(${esc(h.product)})</span>`));
  }
  if (on.length > PREVIEW_HOLDS) out.push(`<div class="wdline muted"> +${on.length - PREVIEW_HOLDS} more</div>`);
  for (const n of unreadable.slice(0, PREVIEW_NOTICES)) {
    out.push(line(n.uid, `⚠ ${name(n.uid)} - withdrawal time can't be read, so no hold is shown ` +
      `(${esc(n.product)}, ${date(n.date)}) - check the treatment`));
  }
  for (const n of missing.slice(0, PREVIEW_NOTICES)) {
    out.push(line(n.uid, `⚠ ${name(n.uid)} - withdrawal not entered (${esc(n.product)}, ${date(n.date)})`));
  }
  for (const b of blanks.slice(0, PREVIEW_NOTICES)) {
    const text = b.kind === 'milk'
      ? `gave birth ${date(b.on)}; treated while dry: no milk time on file`
      : `laying again ${date(b.on)}; treated while not laying: no egg time on file`;
    out.push(line(b.uid, `⚠ ${name(b.uid)} - ${text} (${esc(b.product)}, ${date(b.treated)})`));
  }
  for (const t of changed.slice(0, PREVIEW_NOTICES)) {
    const uid = uidsOf(t)[0] ?? '';
    out.push(line(uid, `⚠ ${name(uid)} - two fixes of one treatment disagree; the longer hold is used ` +
      `(${esc(t.product)}, ${date(String(t.date ?? ''))})`));
  }
  out.push('</div>');
  return out.join('');
}
