// "Bat Fly-Out": eyes glow in the barn's loft door under the night sky, the door bangs open and the
// bats swirl out into a ring round the banner, hover there flapping, and at last fly off.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { moments } from '../pieces/beats';
import { bannerWords } from '../pieces/motion';
import { nightScene, showNight } from '../pieces/night-sky';

export const BATS_MS = 7800;
export const BATS_TEXT = 'SPOOKTACULAR!';
export const RING_BATS = 70;
const DOOR = { x: 200, y: 196 };

/** Bat i's place on the oval ring round (200, 120): angle i / 70 of a turn ± 0.04, radius 74..98. */
export function ringPlace(i: number, jitter: number, radius: number): { x: number; y: number } {
  const a = (i / RING_BATS + jitter) * Math.PI * 2;
  return { x: 200 + Math.cos(a) * radius * 1.25, y: 120 + Math.sin(a) * radius * 0.8 };
}

export const batsScene: SceneFn = (options = {}) => {
  const text = options.text ?? BATS_TEXT;
  const st = K.stage(
    `${nightScene('bcHN3')}<path d="M2 256 q198 -12 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#1e2a1a"/>` +
      `<path d="M130 262 V200 L200 150 L270 200 V262 z" fill="#2a1630" stroke="#4a2a50" stroke-width="2"/>` +
      `<rect x="${DOOR.x - 18}" y="${DOOR.y - 20}" width="36" height="30" fill="#0a0510"/>` +
      `<g class="eyes" opacity="0"><ellipse cx="193" cy="${DOOR.y - 6}" rx="3" ry="2" fill="#ffe36a"/><ellipse cx="205" cy="${DOOR.y - 6}" rx="3" ry="2" fill="#ffe36a"/></g>` +
      `<g class="door"><rect x="${DOOR.x - 18}" y="${DOOR.y - 20}" width="36" height="30" fill="#5a2e3e" stroke="#7a4a5a" stroke-width="2"/></g>` +
      `<g class="parts"></g>`,
  );
  const eyes = st.q('.eyes');
  const door = st.q('.door');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 36, y: 50, stagger: 55, fill: '#c9a0ff', stroke: '#2a1040' });
  const at = moments();
  K.play(st.wrap, BATS_MS, (t, dt) => {
    showNight(st, t);
    const glowing = t >= 700 && t < 1500 && Math.sin(t / 90) > -0.6;
    eyes?.setAttribute('opacity', glowing ? '1' : '0');
    const bang = K.out(K.seg(t, 1500, 1750));
    K.tf(door, `translate(${DOOR.x - 18},0) scale(${(1 - 1.15 * bang).toFixed(3)},1) translate(${-(DOOR.x - 18)},0)`);
    if (at(t, 1500)) {
      for (let i = 0; i < RING_BATS; i++) {
        const place = ringPlace(i, K.rnd(-0.04, 0.04), K.rnd(74, 98));
        parts.add({ x: DOOR.x, y: DOOR.y - 6, vx: K.rnd(-2, 2), vy: K.rnd(-3, -1), g: 0, kind: 'bat', color: '#141018', size: K.rnd(14, 20), life: 99999, fade: 1, rot: 0, vr: 0, target: { t0: K.rnd(500, 1100) + 1.5 * i, dur: K.rnd(900, 1300), x: place.x, y: place.y, arc: K.rnd(-40, 40) } });
      }
      for (let i = 0; i < 14; i++) parts.add({ x: DOOR.x, y: DOOR.y - 6, vx: K.rnd(-3, 3), vy: K.rnd(-3, -1), g: -0.01, sway: 1.5, kind: 'bat', color: '#241a2a', size: K.rnd(10, 16), rot: 0, vr: 0, life: 3000, fade: 600 });
    }
    if (at(t, 6400)) {
      for (const b of parts.ps) {
        if (!b.target) continue;
        const away = Math.atan2(b.y - 120, b.x - 200);
        b.target = null;
        b.vx = Math.cos(away) * K.rnd(4, 7);
        b.vy = Math.sin(away) * K.rnd(4, 7) - 1;
        b.g = 0;
        b.vr = 0;
        b.life = b.age + 1300;
        b.fade = 500;
      }
    }
    parts.update(dt);
    // Every bat flaps: a quick squash of its wings about its body.
    parts.ps.forEach((b, i) => {
      const flap = 0.45 + 0.55 * Math.abs(Math.sin(t / 45 + i));
      b.el.setAttribute('transform', `translate(${b.x.toFixed(1)},${b.y.toFixed(1)}) scale(1,${flap.toFixed(2)})`);
    });
    if (t >= 3600) banner.update(t - 3600);
    banner.g.setAttribute('opacity', (1 - K.seg(t, 6600, 7000)).toFixed(2));
  });
};
