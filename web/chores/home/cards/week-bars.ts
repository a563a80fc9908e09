// Seven bars for Monday to Sunday of this week, as the eggs and milk charts draw them.
import { addDays, shortDate } from '../../../core/dates';
import { esc } from '../../../core/kit/escape';
import { weekStart } from '../../../shared/calendar/seasons-weeks';

const LETTERS = ['M', 'T', 'W', 'T', 'F', 'S', 'S'];

export interface WeekBar {
  date: string;
  value: number;
  /** The number shown over the bar ("" for none). */
  label: string;
  title: string;
}

/** The week's days from Monday, each with its value. */
export function weekDays(today: string, valueOf: (date: string) => number): { date: string; value: number }[] {
  const monday = weekStart(today);
  return LETTERS.map((_l, i) => {
    const date = addDays(monday, i);
    return { date, value: valueOf(date) };
  });
}

/** Bar heights: round(n ÷ scale × 46). */
export function barHeight(value: number, scale: number): number {
  return Math.round((value / scale) * 46);
}

export function weekBarsSvg(bars: readonly WeekBar[], scale: number, today: string, letterY: number): string {
  const parts = bars.map((bar, i) => {
    const x = 46 * i + 4;
    const h = barHeight(bar.value, scale);
    const fill = bar.date === today ? 'var(--accent, #c06a2b)' : 'var(--muted, #b8aea4)';
    return `<rect x="${x}" y="${62 - h}" width="34" height="${h}" rx="4" fill="${fill}"><title>${esc(bar.title)}</title></rect>` +
      `<text x="${x + 17}" y="${Math.max(10, 62 - h - 3)}" text-anchor="middle" font-size="11">${esc(bar.label)}</text>` +
      `<text x="${x + 17}" y="${letterY}" text-anchor="middle" font-size="10">${LETTERS[i]}</text>`;
  });
  return `<svg class="weekbars" width="322" height="78" viewBox="0 0 322 78">${parts.join('')}</svg>`;
}

export function barTitle(date: string, today: string, text: string): string {
  return `${shortDate(date, today)}: ${text}`;
}
