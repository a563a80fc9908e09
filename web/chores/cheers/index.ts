// Rewards around a check-off: streaks, the mystery chore, praise, confetti and parents' cheers.
export { choreStreak } from './streak';
export { surpriseChore } from './surprise';
export { praise } from './praise';
export { PRAISE, QUICK_CHEERS, STREAK_MILESTONES } from './reward-words';
export { CONFETTI_STYLES, CONFETTI_COLOURS, CONFETTI_EMOJI } from './confetti-styles';
export { cheersOn, cheerToast } from './cheer-toast';
export { confetti } from './confetti';
export { reactToChoreDone, startChoreCheers } from './react';
export { cheerButton, cheerLine, lastCheerLine } from './cheer-markup';
export { cheerDialog, wireCheers } from './cheer-dialog';
export { cheerNotice } from './cheer-notice';
