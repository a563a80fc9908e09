// "Disco Cow": a mirror ball drops and turns, coloured beams sweep the floor, the tiles change colour
// and the cow busts her moves, with a spin.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { cowFigure } from '../pieces/farm-figures';
import { chance } from '../pieces/beats';
import { bannerWords, swingLegs } from '../pieces/motion';

export const DISCO_MS = 7600;
export const DISCO_TEXT = 'GROOVY!';
const TILE_COLOURS = ['#ff4d6d', '#ffb703', '#06d6a0', '#4cc9f0', '#b5179e', '#f08a24'];
const BEAMS = ['#ff4d6d', '#4cc9f0', '#ffd23f', '#06d6a0'];
const BALL = { x: 200, y: 100 };

/** The colour of floor tile i at t: the six colours in turn, one step every 250 ms. */
export function tileColour(i: number, t: number): string {
  return TILE_COLOURS[(i + Math.floor(t / 250)) % TILE_COLOURS.length]!;
}

export const discoScene: SceneFn = (options = {}) => {
  const text = options.text ?? DISCO_TEXT;
  const tiles = Array.from({ length: 10 }, (_, i) => `<rect class="tile" x="${20 + (i % 5) * 72}" y="${244 + Math.floor(i / 5) * 22}" width="70" height="20" rx="3" opacity="0.85"/>`).join('');
  const glints = Array.from({ length: 8 }, (_, i) => `<rect class="glint" x="${-14 + (i % 4) * 7}" y="${-10 + Math.floor(i / 4) * 9}" width="5" height="5" fill="#fff"/>`).join('');
  const beams = BEAMS.map((c) => `<path class="beam" d="M0 0 L-18 190 L18 190 z" fill="${c}" opacity="0"/>`).join('');
  const st = K.stage(
    `${tiles}<g class="beams" transform="translate(${BALL.x},${BALL.y})">${beams}</g>` +
      `<g class="ball"><line x1="0" y1="-120" x2="0" y2="-18" stroke="#777" stroke-width="1.5"/><circle r="18" fill="#c8d0da" stroke="#8894a2" stroke-width="1.5"/>` +
      `<g class="facets">${glints}</g><path d="M-18 0 h36 M0 -18 v36" stroke="#8894a2"/></g>` +
      `<g class="cow">${cowFigure('cw')}</g><g class="parts"></g>`,
  );
  const tileNodes = [...st.svg.querySelectorAll('.tile')];
  const glintNodes = [...st.svg.querySelectorAll('.glint')];
  const beamNodes = [...st.svg.querySelectorAll('.beam')];
  const ball = st.q('.ball');
  const cow = st.q('.cow');
  const head = st.q('.chd');
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 58 });
  K.play(st.wrap, DISCO_MS, (t, dt) => {
    tileNodes.forEach((tile, i) => tile.setAttribute('fill', t >= 900 ? tileColour(i, t) : '#5a5070'));
    const drop = K.out(K.seg(t, 0, 900));
    K.tf(ball, `translate(${BALL.x},${(K.lerp(-30, BALL.y, drop)).toFixed(1)})`);
    glintNodes.forEach((g, i) => g.setAttribute('opacity', Math.sin(t / 70 + i * 1.9) > 0.3 ? '0.95' : '0.2'));
    beamNodes.forEach((b, i) => {
      b.setAttribute('opacity', t >= 900 ? '0.28' : '0');
      K.tf(b, `rotate(${(Math.sin(t / 500 + i * 1.6) * 50).toFixed(1)})`);
    });
    const dancing = t >= 1000;
    const sway = dancing ? Math.sin(t / 220) * 14 : 0;
    const bounce = dancing ? Math.abs(Math.sin(t / 220)) * 8 : 0;
    const spin = t >= 3800 && t < 4400 ? Math.cos(K.seg(t, 3800, 4400) * Math.PI * 2) : 1;
    K.tf(cow, `translate(${(200 + sway).toFixed(1)},${(236 - bounce).toFixed(1)}) scale(${spin.toFixed(3)},1)`);
    K.tf(head, dancing ? `rotate(${(Math.sin(t / 220) * 14).toFixed(1)} 40 -10)` : '');
    if (dancing) swingLegs(st, ['.cl1', '.cl2'], t, 110, 30);
    if (dancing && chance(0.15)) parts.add({ x: 200 + K.rnd(-80, 80), y: 200, vy: -1.2, vx: K.rnd(-0.5, 0.5), g: 0, kind: K.pick(['♪', '♫']), color: K.pick(TILE_COLOURS), size: 16, rot: 0, vr: 0, life: 1200 });
    if (t >= 2400) banner.update(t - 2400);
    parts.update(dt);
  });
};
