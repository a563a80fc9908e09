// The one toolbox every celebration scene is built from, made once when the pages load.
import { back, clamp, ease, elastic, inn, lerp, out, seg } from './easing';
import { pick, rnd } from './random';
import { HEART, STAR } from './shapes';
import { COLORS, FONT } from './style';
import { NS, el, tf } from './svg';
import { stage } from './stage';
import { play } from './player';
import { textPoints, words } from './words';
import { particles } from './particles';

/** A scene: plays at once; `text` replaces its default banner. */
export type SceneFn = (options?: { text?: string }) => void;

export const celebKit = {
  NS,
  clamp,
  seg,
  ease,
  out,
  inn,
  elastic,
  back,
  lerp,
  rnd,
  pick,
  COLORS,
  FONT,
  el,
  tf,
  stage,
  play,
  words,
  textPoints,
  particles,
  STAR,
  HEART,
  /** Scene key to scene function: the scenes that are drawn add themselves. */
  scenes: new Map<string, SceneFn>(),
};
