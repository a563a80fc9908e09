// The frame loop of a scene, with the one still frame of reduced motion.
import { clamp } from './easing';

export type FrameFn = (t: number, dt: number, final: boolean) => void;

/** How long the still picture of reduced motion stays. */
export const STILL_MS = 2600;

/** The user's system asks for reduced motion; a platform without media queries does not ask. */
export function reducedMotion(): boolean {
  return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
}

/** The clock of a frame loop: the first frame is time zero with a step of 16 ms; later steps are at most 40 ms. */
export function frameClock(): (now: number) => { t: number; dt: number } {
  let start = -1;
  let last = 0;
  return (now) => {
    let dt = 16;
    if (start < 0) start = now;
    else dt = Math.min(40, now - last);
    last = now;
    return { t: now - start, dt };
  };
}

/** Runs the frame function until duration ms have passed, fading over the last `fade` ms, then removes wrap. */
export function play(wrap: HTMLElement, duration: number, frame: FrameFn, fade = 550): void {
  if (reducedMotion()) {
    frame(duration - fade - 1200, 16, true);
    setTimeout(() => wrap.remove(), STILL_MS);
    return;
  }
  const clock = frameClock();
  const step = (now: number): void => {
    const { t, dt } = clock(now);
    frame(t, dt, false);
    if (t > duration - fade) wrap.style.opacity = String(clamp(1 - (t - (duration - fade)) / fade));
    if (t < duration) requestAnimationFrame(step);
    else wrap.remove();
  };
  requestAnimationFrame(step);
}
