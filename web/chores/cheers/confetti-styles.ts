// The confetti's styles, colours and emoji.

export const CONFETTI_STYLES = ['rain', 'burst', 'cannons', 'streamers', 'emoji'] as const;
export type ConfettiStyle = (typeof CONFETTI_STYLES)[number];

export const CONFETTI_COLOURS = [
  '#A03320', '#D99A3E', '#6E8B5B', '#3B82C4', '#E8B05A', '#B05AA0', '#E06A55', '#ff4d6d', '#ffb703', '#06d6a0', '#4cc9f0', '#ffffff',
] as const;

export const CONFETTI_EMOJI = ['🐐', '🐔', '🥚', '🐇', '🐄', '🐖', '🐝', '🌻', '⭐', '🐑', '🦙', '🐴'] as const;

/** How long the confetti stays up. */
export const CONFETTI_MS = 4200;
