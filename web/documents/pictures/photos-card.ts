// The Settings card "📷 Photos": how many pictures the farm keeps and about how much room they
// take, the keep limits, and the clean-up run at once.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { holdTyping } from '../../core/kit/held-typing';
import { esc } from '../../core/kit/escape';
import { reportSaveFailure, saveNow } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { farmSet } from '../../core/records/farm-settings';
import type { AppState } from '../../core/state/app-state';
import type { PhotoKeep } from '../../core/state/farm-settings';
import { pictureCounts, dayCleanupPlan, sizeEstimate } from './cleanup-plan';
import { dailyPhotoCleanup } from './daily-cleanup';
import { photoKeepLimits } from './keep-limits';

const FIELDS: ReadonlyArray<[keyof PhotoKeep, string, string]> = [
  ['fun', 'phFun', 'Fun pictures kept per animal'],
  ['choreDays', 'phChore', 'Chore photos full size for (days)'],
  ['otherDays', 'phOtherDays', "Kids' other pictures kept (days)"],
  ['otherCount', 'phOtherCount', '…or at least the newest, per animal'],
];

/** A typed limit: a whole number from 0; empty or unreadable is 0. */
export function limitValue(text: string): number {
  const n = Number(text.trim());
  return Number.isFinite(n) ? Math.max(0, Math.round(n)) : 0;
}

export function photosCard(state: AppState, parent: boolean, today: string): string {
  if (!parent) return '';
  const c = pictureCounts(state);
  const limits = photoKeepLimits(state);
  const plan = dayCleanupPlan(state, today);
  const line = `${c.total} pictures, about ${sizeEstimate(c)} on the PC and parent phones: ${c.records} on records · ${c.fun} fun pictures · ${c.kid} sent by kids · ${c.chore} chore photos` +
    `${c.choreThin > 0 ? ` (+ ${c.choreThin} kept as previews)` : ''}.`;
  const button = plan.remove.length === 0 && plan.thin.length === 0 ? 'Clean up now (nothing to do)' : `Clean up now (${plan.remove.length} out, ${plan.thin.length} to previews)`;
  return `<div class="card" id="photosCard"><h3>📷 Photos</h3><p>${esc(line)}</p>` +
    FIELDS.map(([key, id, label]) => `<label>${esc(label)}<input id="${id}" type="number" min="0" step="1" value="${limits[key]}"></label>`).join('') +
    `<p class="muted"><b>${esc('Never cleaned up:')}</b> ${esc('official head shots, tag / tattoo pictures, health and problem photos, anything a parent added, and anything with ⭐ Keep. 0 = never clean that kind up. Photos turned down with "Not this one" are deleted 30 days later. The cleanup runs by itself once a day on this device.')}</p>` +
    `<p class="muted"><b>${esc('To delete one picture for good:')}</b> ${esc('tap it to see it big, then 🗑 Delete for good.')}</p>` +
    `<p><button type="button" class="btn" id="phSave">Save limits</button> <button type="button" class="btn ghost" id="phClean">${esc(button)}</button></p></div>`;
}

export function wirePhotosCard(root: ParentNode, redraw: () => void): void {
  const card = $<HTMLElement>('#photosCard', root as HTMLElement);
  if (card) holdTyping(card);
  $('#phSave', root as HTMLElement)?.addEventListener('click', async () => {
    const value = (id: string) => limitValue(($<HTMLInputElement>(`#${id}`, root as HTMLElement)?.value ?? ''));
    const photoKeep = { fun: value('phFun'), choreDays: value('phChore'), otherDays: value('phOtherDays'), otherCount: value('phOtherCount') };
    if (await saveNow([farmSet({ photoKeep })], { toast: 'Photo limits saved' })) redraw();
  });
  $('#phClean', root as HTMLElement)?.addEventListener('click', async () => {
    try {
      const n = await dailyPhotoCleanup(true);
      toast(n > 0 ? `Cleaned up ${n} picture${n === 1 ? '' : 's'}` : 'Nothing to clean up');
    } catch (err) {
      reportSaveFailure(err);
    }
    redraw();
  });
}

export const photosCardHtml = (state: AppState): string => photosCard(state, isParentMode(state), localToday());
