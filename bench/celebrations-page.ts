// Runs in headless Chromium: plays the chosen celebration scenes and measures, per display frame, the
// time of the scene's own frame work (script) and the time from frame to frame (script, style, layout
// and paint together), with the most elements the drawing held at once.
import { celebKit } from '../web/celebrations/kit/celeb-kit';
import { setRandomSource } from '../web/celebrations/kit/random';
import { seededRandom } from '../web/shared/seeded-random';
import { DRAWN_SCENES } from '../web/celebrations/scenes/drawn-scenes';

/** The scenes with the most elements and particles on screen at once (from a run with --all). */
const HEAVIEST = ['cow', 'rabbit', 'bees', 'cropcircle', 'countdown', 'leaves', 'ubees', 'scarecrow', 'sleigh', 'snowman'];
const BUDGET_MS = 16;

for (const [key, scene] of Object.entries(DRAWN_SCENES)) celebKit.scenes.set(key, scene);

const work: number[] = [];
const native = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) =>
  native((now) => {
    const t = performance.now();
    callback(now);
    work.push(performance.now() - t);
  });

const quantile = (xs: number[], q: number): number => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))] ?? 0;
};

async function playOnce(key: string): Promise<{ work: number[]; gaps: number[]; most: number }> {
  work.length = 0;
  const gaps: number[] = [];
  let most = 0;
  let last = performance.now();
  celebKit.scenes.get(key)!();
  await new Promise<void>((done) => {
    const watch = (now: number): void => {
      gaps.push(now - last);
      last = now;
      const box = document.querySelector('.bcel, .pigdive');
      if (!box) return done();
      most = Math.max(most, box.querySelectorAll('*').length);
      native(watch);
    };
    native(watch);
  });
  return { work: [...work], gaps: gaps.slice(1), most };
}

async function measure(): Promise<string> {
  const choice = (await (await fetch('/celebrations-choice.json')).json()) as { all?: boolean; scenes?: string[]; plays?: number };
  const keys = choice.all ? Object.keys(DRAWN_SCENES) : choice.scenes?.length ? choice.scenes : HEAVIEST;
  const plays = choice.plays ?? 3;
  const lines = [`Celebration scenes, ${navigator.userAgent.match(/Chrom(e|ium)\/[\d.]+/)?.[0] ?? 'Chromium'}, 620 px wide, ${plays} play(s) each, budget ${BUDGET_MS} ms a frame:`];
  let worstMedian = 0;
  let over = 0;
  for (const key of keys) {
    if (!celebKit.scenes.has(key)) {
      lines.push(`  ${key}: no such scene`);
      continue;
    }
    setRandomSource(seededRandom(1));
    const runs = [];
    for (let i = 0; i < plays; i++) runs.push(await playOnce(key));
    const w = runs.flatMap((r) => r.work);
    const g = runs.flatMap((r) => r.gaps);
    const slow = w.filter((ms) => ms > BUDGET_MS).length;
    worstMedian = Math.max(worstMedian, quantile(w, 0.5));
    over += slow;
    lines.push(
      `  ${key.padEnd(10)} frame work median ${quantile(w, 0.5).toFixed(2)} ms, p95 ${quantile(w, 0.95).toFixed(2)} ms, max ${Math.max(...w).toFixed(2)} ms, ${slow} over ${BUDGET_MS} ms; ` +
        `frame to frame median ${quantile(g, 0.5).toFixed(1)} ms, p95 ${quantile(g, 0.95).toFixed(1)} ms; ` +
        `${Math.round(w.length / plays)} frames a play; at most ${Math.max(...runs.map((r) => r.most))} elements`,
    );
  }
  lines.push(`Worst median frame work ${worstMedian.toFixed(2)} ms; ${over} frame(s) of scene work over ${BUDGET_MS} ms in all.`);
  return lines.join('\n');
}

setTimeout(async () => {
  const done = document.createElement('pre');
  done.textContent = await measure();
  done.id = 'figures';
  document.body.append(done);
}, 0);
