// Warnings of the check-off form for flocks or milk animals under a withdrawal hold.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { whyLink } from '../../health';
import { activeWithdrawals } from '../../health';

export function holdWarnings(state: AppState, uids: readonly string[], kind: 'eggs' | 'milk', today: string): string {
  return uids.flatMap((uid) => {
    const unit = state.units.get(uid);
    const name = unit?.name || unit?.tag || '?';
    return activeWithdrawals(state, uid, today)
      .filter((h) => h.kind === kind)
      .map((h) => `<p class="bad warnline">${esc(`⚠ ${name} is on a${kind === 'eggs' ? 'n egg' : ' milk'} withdrawal until ${h.until} (${h.product})`)} ${whyLink('holds')}</p>`);
  }).join('');
}
