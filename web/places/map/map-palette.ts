// The map's colours (the colour-blind-safe set without black, and white) and hatchings.

export const MAP_COLOURS = ['#E69F00', '#56B4E9', '#009E73', '#F0E442', '#0072B2', '#D55E00', '#CC79A7', '#FFFFFF'] as const;

/** [angle in degrees, spacing in the drawing space]. */
export const HATCHES: readonly (readonly [number, number])[] = [
  [45, 12],
  [-45, 12],
  [0, 14],
  [90, 14],
  [30, 18],
  [-60, 18],
  [60, 10],
  [-30, 10],
];
