// "Snowman Sheep": a sheep rolls three snowballs one after another and stacks them; the snowman gets
// his face and winks at him.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { sheepFigure } from '../pieces/farm-figures';
import { chance, within } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';
import { snowflake } from '../pieces/snow';

export const SNOWMAN_MS = 7800;
export const SNOWMAN_TEXT = 'SNOW-MAZING!';
export const BALL_RADII = [34, 25, 18];
const STACK_X = 230;
const GROUND = 266;
/** Each ball's centre on the finished stack. */
const STACK_Y = [GROUND - 34, GROUND - 68 - 25 + 8, GROUND - 68 - 50 + 8 - 18 + 6];

/** Ball i rolls from x 40 to 230 in 900 ms from 200 + 1300 i, growing from 0.4 of its size, then is lifted in 300 ms. */
export function ballPose(i: number, t: number): { x: number; y: number; scale: number; rot: number; shown: boolean } {
  const start = 200 + 1300 * i;
  const r = BALL_RADII[i]!;
  const roll = K.seg(t, start, start + 900);
  const scale = K.lerp(0.4, 1, roll);
  const lift = i === 0 ? 0 : K.ease(K.seg(t, start + 900, start + 1200));
  const x = K.lerp(40, STACK_X, roll);
  const groundY = GROUND - r * scale;
  return { x, y: K.lerp(groundY, STACK_Y[i]!, lift), scale, rot: (roll * 190 * 180) / (Math.PI * r), shown: t >= start };
}

/** The sheep pushes each ball from behind and walks back for the next; after the last she stands aside. */
export function sheepX(t: number): number {
  for (let i = 0; i < BALL_RADII.length; i++) {
    const start = 200 + 1300 * i;
    const behind = (k: number, at: number): number => {
      const b = ballPose(k, at);
      return b.x - BALL_RADII[k]! * b.scale - 30;
    };
    if (t < start) return i === 0 ? K.lerp(-60, behind(0, 200), K.seg(t, 0, 200)) : K.lerp(behind(i - 1, start - 400), behind(i, start), K.seg(t, start - 400, start));
    if (t < start + 900) return behind(i, t);
  }
  return K.lerp(ballPose(2, 2800 + 900).x - 18 - 30, 120, K.ease(K.seg(t, 3700, 4300)));
}

export const snowmanScene: SceneFn = (options = {}) => {
  const text = options.text ?? SNOWMAN_TEXT;
  const balls = BALL_RADII.map((r, i) => `<g class="ball b${i}" opacity="0"><circle r="${r}" fill="#fff" stroke="#b8cde0" stroke-width="2"/><path d="M${-r * 0.5} ${-r * 0.3} q${r * 0.3} ${-r * 0.2} ${r * 0.5} 0" stroke="#dbe8f4" stroke-width="2" fill="none"/></g>`).join('');
  const face =
    `<g class="face" opacity="0"><circle cx="-6" cy="-4" r="2.4" fill="#222"/><g class="winker"><circle cx="6" cy="-4" r="2.4" fill="#222"/></g>` +
    `<path d="M0 1 l14 3 l-14 3 z" fill="#f08a24"/><path d="M-7 9 q7 5 14 0" stroke="#222" stroke-width="1.6" fill="none"/>` +
    `<rect x="-14" y="-22" width="28" height="4" fill="#222"/><rect x="-9" y="-38" width="18" height="17" fill="#222"/><rect x="-9" y="-26" width="18" height="3" fill="#c0392b"/></g>`;
  const st = K.stage(
    `<rect x="2" y="18" width="396" height="280" rx="24" fill="#dcecfa"/><path d="M2 ${GROUND - 4} q198 -10 396 0 V276 a22 22 0 0 1 -22 22 H24 a22 22 0 0 1 -22 -22 z" fill="#fff"/>` +
      `${groundShadow(272)}${balls}<g class="faceAt" transform="translate(${STACK_X},${STACK_Y[2]})">${face}</g>` +
      `<g class="shp">${sheepFigure('sp')}</g><g class="parts"></g>`,
  );
  const ballNodes = BALL_RADII.map((_, i) => st.q(`.b${i}`));
  const faceNode = st.q('.face');
  const winker = st.q('.winker');
  const sheep = st.q('.shp');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 44, y: 54, fill: '#4cc9f0', stroke: '#fff', sw: 6 });
  K.play(st.wrap, SNOWMAN_MS, (t, dt) => {
    BALL_RADII.forEach((_, i) => {
      const b = ballPose(i, t);
      const node = ballNodes[i];
      node?.setAttribute('opacity', b.shown ? '1' : '0');
      K.tf(node, `translate(${b.x.toFixed(1)},${b.y.toFixed(1)}) rotate(${b.rot.toFixed(0)}) scale(${b.scale.toFixed(3)})`);
    });
    const pushX = sheepX(t);
    const trot = Math.abs(Math.sin(t / 100)) * 3;
    K.tf(sheep, `translate(${pushX.toFixed(1)},${(GROUND - 26 - trot).toFixed(1)}) scale(0.9)`);
    const pop = K.back(K.seg(t, 4200, 4500));
    faceNode?.setAttribute('opacity', t >= 4200 ? '1' : '0');
    K.tf(faceNode, `scale(${pop.toFixed(3)})`);
    K.tf(winker, within(t, 5400, 5800) ? 'translate(0,-4) scale(1,0.15) translate(0,4)' : '');
    if (within(t, 4300, 4360)) parts.burst(40, STACK_X, STACK_Y[2]!, { kind: 'star', colors: ['#ffd23f', '#fff1a8', '#4cc9f0'], power: 6 });
    if (chance(0.3)) snowflake(parts);
    if (t >= 4500) banner.update(t - 4500);
    parts.update(dt);
  });
};
