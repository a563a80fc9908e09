// Today's eggs in one line, with a link to the egg report.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { eggsOnDay } from '../../core/queries/chore-counts';

export function eggsTodayLine(state: AppState, today: string): string {
  const day = eggsOnDay(state, today);
  if (day.total === 0 && day.broken === 0) return '';
  const parts = [['Morning', day.am], ['Evening', day.pm], ['Other', day.other]].filter(([, n]) => Number(n) > 0).map(([w, n]) => `${w} ${n}`);
  const text = `🥚 Eggs today: ${day.total}` + (parts.length ? ` - ${parts.join(' + ')}` : '') + (day.broken > 0 ? ` (${day.broken} thrown out)` : '');
  return `<p class="eggsline">${esc(text)} <a href="#/production">Egg report</a></p>`;
}
