// The rabbit's fireworks: the six kinds of shell and the eight launches.

export type FireworkKind = 'peony' | 'chrys' | 'willow' | 'blue' | 'crackle' | 'pink';

export interface FireworkShell {
  colour: string;
  stars: number;
  speed: number;
  /** Velocity factor per 16 ms. */
  drag: number;
  /** Added to the downward speed per 16 ms. */
  gravity: number;
  life: number;
  trail: number;
}

export const FIREWORK_KINDS: Readonly<Record<FireworkKind, FireworkShell>> = {
  peony: { colour: '#ff4060', stars: 70, speed: 3.1, drag: 0.955, gravity: 0.05, life: 1500, trail: 0.5 },
  chrys: { colour: '#ffc040', stars: 85, speed: 3.5, drag: 0.95, gravity: 0.045, life: 1700, trail: 1 },
  willow: { colour: '#ffd27a', stars: 60, speed: 2.6, drag: 0.975, gravity: 0.07, life: 2300, trail: 1 },
  blue: { colour: '#60a0ff', stars: 70, speed: 3, drag: 0.955, gravity: 0.05, life: 1400, trail: 0.5 },
  crackle: { colour: '#60ff90', stars: 75, speed: 3.3, drag: 0.95, gravity: 0.05, life: 1600, trail: 0.4 },
  pink: { colour: '#ff7ad9', stars: 70, speed: 3.1, drag: 0.955, gravity: 0.05, life: 1500, trail: 0.6 },
};

/** When (ms), what kind, and at what angle (degrees counter-clockwise from the right; 90 is straight up). */
export const FIREWORK_LAUNCHES: readonly { at: number; kind: FireworkKind; angle: number }[] = [
  { at: 600, kind: 'peony', angle: 128 },
  { at: 1250, kind: 'chrys', angle: 104 },
  { at: 1900, kind: 'willow', angle: 140 },
  { at: 2550, kind: 'blue', angle: 116 },
  { at: 3100, kind: 'crackle', angle: 132 },
  { at: 3700, kind: 'pink', angle: 100 },
  { at: 3700, kind: 'chrys', angle: 124 },
  { at: 3760, kind: 'willow', angle: 146 },
];
