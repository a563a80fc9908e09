// "Shearing Surprise": the clippers circle the sheep twice and her wool flies off puff by puff; she
// shivers bare; the wool flies back and turns into a knitted sweater.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { hopping } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const SHEAR_MS = 7600;
export const SHEAR_TEXT = 'WOOL DONE!';
const SHEEP = { x: 200, y: 220 };
/** The 16 wool puffs on an ellipse of 34 by 22 round the sheep. */
export const PUFFS = Array.from({ length: 16 }, (_, i) => {
  const a = (i / 16) * Math.PI * 2;
  return { x: Math.cos(a) * 34, y: Math.sin(a) * 22, a };
});

function shearMarkup(): string {
  const puffs = PUFFS.map((p, i) => `<circle class="puff${i}" cx="${p.x.toFixed(1)}" cy="${p.y.toFixed(1)}" r="12" fill="#f6f3ea" stroke="#ddd6c6"/>`).join('');
  const stripes = [-14, 0, 14].map((y) => `<path d="M-36 ${y} h72" stroke="#fff" stroke-width="3" stroke-dasharray="4 3"/>`).join('');
  return (
    `<g class="sheep"><g class="shIn">` +
    `<path d="M-20 14 v22 M-8 16 v20 M10 16 v20 M22 14 v22" stroke="#333" stroke-width="5" stroke-linecap="round"/>` +
    `<ellipse cx="0" cy="0" rx="34" ry="22" fill="#f3d3c6" stroke="#c9a698" stroke-width="1.5"/>` +
    `<g class="sweater" opacity="0"><ellipse cx="0" cy="0" rx="38" ry="25" fill="#d4452b" stroke="#8a1e12" stroke-width="2"/>${stripes}` +
    `<path d="M-38 0 q38 14 76 0" stroke="#ffd23f" stroke-width="4" fill="none"/></g>` +
    `<g class="wool">${puffs}</g>` +
    `<ellipse cx="40" cy="-14" rx="11" ry="13" fill="#333"/><ellipse cx="30" cy="-22" rx="7" ry="3" fill="#333"/><circle cx="44" cy="-17" r="2" fill="#fff"/>` +
    `</g></g>` +
    `<g class="clip"><rect x="-10" y="-6" width="26" height="12" rx="5" fill="#4cc9f0" stroke="#1d6f95" stroke-width="1.5"/><path d="M-10 -4 h-6 M-10 0 h-6 M-10 4 h-6" stroke="#777" stroke-width="2"/></g>`
  );
}

export const shearScene: SceneFn = (options = {}) => {
  const text = options.text ?? SHEAR_TEXT;
  const st = K.stage(`${groundShadow(262)}${shearMarkup()}<g class="parts"></g>`);
  const sheep = st.q('.sheep');
  const inner = st.q('.shIn');
  const clip = st.q('.clip');
  const sweater = st.q('.sweater');
  const puffs = PUFFS.map((_, i) => st.q(`.puff${i}`));
  const gone = PUFFS.map(() => false);
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 46, y: 64, stroke: '#fff', sw: 6 });
  K.play(st.wrap, SHEAR_MS, (t, dt) => {
    const hop = hopping(t, 4400, SHEAR_MS, 600, 16);
    K.tf(sheep, `translate(${SHEEP.x},${(SHEEP.y - hop).toFixed(1)})`);
    const shiver = t >= 2700 && t < 3900 ? Math.sin(t / 20) * 2.5 : 0;
    K.tf(inner, `translate(${shiver.toFixed(1)},0)`);
    // The clippers go round twice; each puff flies off as they pass it.
    const round = K.seg(t, 600, 2600) * 2;
    const angle = round * Math.PI * 2;
    const on = t >= 600 && t < 2600;
    clip?.setAttribute('opacity', on ? '1' : '0');
    K.tf(clip, `translate(${(SHEEP.x + Math.cos(angle) * 46).toFixed(1)},${(SHEEP.y + Math.sin(angle) * 32).toFixed(1)}) rotate(${((angle * 180) / Math.PI + 90).toFixed(0)})`);
    PUFFS.forEach((p, i) => {
      if (!gone[i] && on && round >= p.a / (Math.PI * 2)) {
        gone[i] = true;
        puffs[i]?.setAttribute('opacity', '0');
        parts.add({ x: SHEEP.x + p.x, y: SHEEP.y + p.y, vx: Math.cos(p.a) * 4, vy: Math.sin(p.a) * 4 - 3, kind: 'dot', color: '#f6f3ea', size: 18, life: 1400, g: 0.12 });
      }
    });
    if (t >= 3700 && t < 3760) {
      for (let i = 0; i < 14; i++) {
        const a = K.rnd(0, Math.PI * 2);
        parts.add({ x: SHEEP.x + Math.cos(a) * 180, y: SHEEP.y - 60 + Math.sin(a) * 60, kind: 'dot', color: '#f6f3ea', size: 14, life: 700, fade: 200, target: { t0: 0, dur: 500, x: SHEEP.x + K.rnd(-20, 20), y: SHEEP.y + K.rnd(-10, 10) } });
      }
    }
    const knit = K.back(K.seg(t, 4200, 4600));
    sweater?.setAttribute('opacity', t >= 4200 ? '1' : '0');
    K.tf(sweater, `scale(${knit.toFixed(3)})`);
    if (t >= 4200 && t < 4260) parts.burst(40, 200, 130, { power: 7 });
    if (t >= 4400) banner.update(t - 4400);
    parts.update(dt);
  });
};
