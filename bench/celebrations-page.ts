// Runs in headless Chromium: plays each drawn celebration scene three times and measures, per display
// frame, the time of the scene's own frame work (script) and the time from frame to frame (script,
// style, layout and paint together), with the most elements the drawing held at once.
import { celebKit } from '../web/celebrations/kit/celeb-kit';
import { setRandomSource } from '../web/celebrations/kit/random';
import { seededRandom } from '../web/shared/seeded-random';
import { DRAWN_SCENES } from '../web/celebrations/scenes/drawn-scenes';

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
  const lines = [`Celebration scenes, ${navigator.userAgent.match(/Chrom(e|ium)\/[\d.]+/)?.[0] ?? 'Chromium'}, 620 px wide, 3 plays each:`];
  for (const key of Object.keys(DRAWN_SCENES)) {
    setRandomSource(seededRandom(1));
    const runs = [];
    for (let i = 0; i < 3; i++) runs.push(await playOnce(key));
    const w = runs.flatMap((r) => r.work);
    const g = runs.flatMap((r) => r.gaps);
    lines.push(
      `  ${key.padEnd(7)} frame work median ${quantile(w, 0.5).toFixed(2)} ms, p95 ${quantile(w, 0.95).toFixed(2)} ms, max ${Math.max(...w).toFixed(2)} ms; ` +
        `frame to frame median ${quantile(g, 0.5).toFixed(1)} ms, p95 ${quantile(g, 0.95).toFixed(1)} ms; ` +
        `${Math.round(w.length / 3)} frames a play; at most ${Math.max(...runs.map((r) => r.most))} elements`,
    );
  }
  return lines.join('\n');
}

setTimeout(async () => {
  const done = document.createElement('pre');
  done.textContent = await measure();
  done.id = 'figures';
  document.body.append(done);
}, 0);
