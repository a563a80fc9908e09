// The words, milestones, colours and emoji of the rewards around a check-off.

export const PRAISE = [
  'Nice work', 'Way to go', 'Great job', 'You rock', 'Awesome', 'Look at you go', 'Well done', 'Thank you', "That's how it's done",
  'Barn boss',
] as const;

export const QUICK_CHEERS = ['👍 Great job!', '⭐ Awesome!', '💪 Way to go!', '❤️ Thank you!', '🏆 Barn boss!'] as const;

export const STREAK_MILESTONES: readonly number[] = [3, 7, 14, 21, 30, 60];

export const DEFAULT_CHEER = '👍';
export const CHEER_MAX_CHARS = 200;
/** How much older than the day a cheer may be and still show under the next occurrence. */
export const LAST_CHEER_DAYS = 14;
