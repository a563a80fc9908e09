// The child's side of newly arrived cheers: confetti and a big pop-up.
import { cheerToast, cheersOn } from './cheer-toast';
import { confetti } from './confetti';

export function cheerNotice(cheers: ReadonlyArray<{ title: string; body?: string }>, random: () => number = Math.random): void {
  if (cheers.length === 0 || !cheersOn()) return;
  confetti(110, random() < 0.5 ? { style: 'emoji', emoji: ['👍', '❤️', '⭐', '💪'] } : {}, random);
  cheerToast(cheers.length === 1 ? cheers[0]!.title : `👍 ${cheers.length} cheers from your parents!`, true);
}
