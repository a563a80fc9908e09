import { localToday } from '../dates';
import { isModalOpen } from '../kit/modal';
import { rerender } from '../kit/render-hook';

let drawnFor = '';

/** Remembers today as the date of the last draw. */
export function rememberToday(): void {
  drawnFor = localToday();
}

/** Past midnight the page is drawn again, unless a dialog is open (then the next check tries again). */
export function checkDayRollover(): void {
  const today = localToday();
  if (today === drawnFor || isModalOpen()) return;
  drawnFor = today;
  rerender();
}
