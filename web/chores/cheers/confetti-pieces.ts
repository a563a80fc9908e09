// Where each confetti piece starts, flies and turns, per style; random values come from the given source.
import { CONFETTI_COLOURS, CONFETTI_EMOJI, CONFETTI_STYLES, type ConfettiStyle } from './confetti-styles';

export interface ConfettiPiece {
  /** Start, across in vw and down in vh. */
  x: number;
  y: number;
  /** Travel, across in vw and down in vh (negative: up). */
  dx: number;
  dy: number;
  turn: number;
  flip: number;
  /** Seconds. */
  dur: number;
  delay: number;
  colour: string;
  round: boolean;
  /** Streamers: size in px. */
  w?: number;
  h?: number;
  emoji?: string;
  size?: number;
}

export type Random = () => number;

const between = (random: Random, lo: number, hi: number) => lo + random() * (hi - lo);
const colourAt = (i: number) => CONFETTI_COLOURS[i % CONFETTI_COLOURS.length]!;
const FALL_VH = 110;

function rain(count: number, random: Random, streamer: boolean): ConfettiPiece[] {
  return Array.from({ length: count }, (_, i) => ({
    x: between(random, 0, 100), y: -5, dx: between(random, -20, 20), dy: FALL_VH,
    turn: between(random, -360, 360), flip: between(random, 540, 1440),
    dur: streamer ? between(random, 2.4, 3.4) : between(random, 1.6, 3), delay: between(random, 0, 0.4),
    colour: colourAt(i), round: i % 3 === 0,
    ...(streamer ? { w: 5, h: between(random, 26, 44) } : {}),
  }));
}

function emojiRain(count: number, random: Random, given: readonly string[] | undefined): ConfettiPiece[] {
  const list = given && given.length > 0 ? [...given, ...given, '⭐', '🎉'] : [...CONFETTI_EMOJI];
  return Array.from({ length: count }, (_, i) => ({
    x: between(random, 0, 96), y: -5, dx: between(random, -12, 12), dy: FALL_VH,
    turn: between(random, -200, 200), flip: 0, dur: between(random, 2, 3.2), delay: between(random, 0, 0.5),
    colour: colourAt(i), round: false, emoji: list[i % list.length]!, size: between(random, 20, 36),
  }));
}

function burstPiece(random: Random, i: number, source: number, x: number, y: number, delay: number): ConfettiPiece {
  const angle = between(random, 0, 2 * Math.PI);
  const distance = between(random, 8, 26);
  return {
    x, y, dx: Math.cos(angle) * distance, dy: Math.sin(angle) * distance,
    turn: between(random, -540, 540), flip: between(random, 540, 1260), dur: between(random, 1.6, 2.6), delay,
    colour: colourAt(i + source), round: i % 3 === 0,
  };
}

function burst(count: number, random: Random): ConfettiPiece[] {
  const sources = random() < 0.5 ? 2 : 3;
  const each = Math.round(count / sources);
  const out: ConfettiPiece[] = [];
  for (let k = 0; k < sources; k += 1) {
    const x = between(random, 20, 80);
    const y = between(random, 18, 50);
    for (let i = 0; i < each; i += 1) out.push(burstPiece(random, i, k, x, y, k * 0.35));
  }
  return out;
}

function cannons(count: number, random: Random): ConfettiPiece[] {
  const each = Math.round(count / 2);
  const out: ConfettiPiece[] = [];
  for (const [k, x, towards] of [[0, 2, 1], [1, 98, -1]] as const) {
    for (let i = 0; i < each; i += 1) {
      out.push({
        ...burstPiece(random, i, k, x, 98, between(random, 0, 0.15)),
        dx: towards * between(random, 10, 55), dy: -between(random, 35, 85),
      });
    }
  }
  return out;
}

export function pickStyle(random: Random): ConfettiStyle {
  return CONFETTI_STYLES[Math.min(CONFETTI_STYLES.length - 1, Math.floor(random() * CONFETTI_STYLES.length))]!;
}

export function confettiPieces(count: number, style: ConfettiStyle, random: Random, emoji?: readonly string[]): ConfettiPiece[] {
  switch (style) {
    case 'rain': return rain(count, random, false);
    case 'streamers': return rain(Math.round(count * 0.55), random, true);
    case 'emoji': return emojiRain(Math.round(count * 0.45), random, emoji);
    case 'burst': return burst(count, random);
    case 'cannons': return cannons(count, random);
    default: return [];
  }
}
