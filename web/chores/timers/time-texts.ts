// Timer lengths and countdowns as words.

/** Minutes offered for a step timer; 0 = no timer. Any whole number from 1 to 720 may be typed in. */
export const TIMER_CHOICES: readonly number[] = [0, 5, 10, 15, 20, 30, 45, 60, 90, 120];
export const MIN_TIMER_MINUTES = 1;
export const MAX_TIMER_MINUTES = 720;

const two = (n: number): string => String(n).padStart(2, '0');

/** "m:ss", or "h:mm:ss" with hours; seconds rounded up. */
export function countdownText(ms: number): string {
  const total = Math.max(0, Math.ceil(ms / 1000));
  const h = Math.floor(total / 3600);
  const m = Math.floor((total % 3600) / 60);
  const s = total % 60;
  return h > 0 ? `${h}:${two(m)}:${two(s)}` : `${m}:${two(s)}`;
}

/** "2 h", "1 h 30 min", "45 min". */
export function minutesText(mins: number): string {
  const h = Math.floor(mins / 60);
  const m = mins % 60;
  if (h > 0 && m === 0) return `${h} h`;
  if (h > 0) return `${h} h ${m} min`;
  return `${m} min`;
}
