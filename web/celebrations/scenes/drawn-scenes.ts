// The scenes that are drawn so far, by catalogue key: only these are offered and picked.
import type { SceneFn } from '../kit/celeb-kit';
import { cowScene } from './cow';
import { pigDive } from './pig-dive';
import { rabbitScene } from './rabbit-fireworks';

export const DRAWN_SCENES: Readonly<Record<string, SceneFn>> = {
  pig: (options) => void pigDive(options),
  cow: cowScene,
  rabbit: rabbitScene,
};
