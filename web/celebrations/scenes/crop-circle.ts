// "Crop Circle": from up above, a striped field fades in and a tractor mows the banner into it point
// by point, column by column, then drives off.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { el } from '../kit/svg';
import { chance } from '../pieces/beats';
import { fitWidth, serpentine } from '../pieces/text-path';

export const CROPCIRCLE_MS = 7600;
export const CROPCIRCLE_TEXT = 'NAILED IT!';
const MOW_FROM = 500;
const MOW_TO = 4600;

const TRACTOR_TOP =
  `<rect x="-12" y="-8" width="24" height="16" rx="3" fill="#e0362a" stroke="#7a1e18"/><rect x="-16" y="-11" width="9" height="5" fill="#222"/><rect x="-16" y="6" width="9" height="5" fill="#222"/>` +
  `<rect x="7" y="-9" width="6" height="4" fill="#222"/><rect x="7" y="5" width="6" height="4" fill="#222"/><rect x="-6" y="-5" width="8" height="10" fill="#bfe3f2"/>`;

function fieldMarkup(): string {
  let stripes = '';
  for (let x = 10; x < 390; x += 20) stripes += `<rect x="${x}" y="24" width="10" height="262" fill="#a8c94a" opacity="0.6"/>`;
  return (
    `<g class="field" opacity="0"><rect x="4" y="20" width="392" height="270" rx="22" fill="#c6dd6a"/>${stripes}` +
    `<rect x="4" y="20" width="392" height="270" rx="22" fill="none" stroke="#7a6a3a" stroke-width="4"/></g>`
  );
}

export const cropCircleScene: SceneFn = (options = {}) => {
  const text = options.text ?? CROPCIRCLE_TEXT;
  const st = K.stage(`${fieldMarkup()}<g class="w" data-text=""></g><g class="clippings"></g><g class="tractor">${TRACTOR_TOP}</g><g class="parts"></g>`);
  const field = st.q('.field');
  const mown = st.q('.w')!;
  mown.setAttribute('data-text', text);
  const tractor = st.q('.tractor');
  const clippings = K.particles(st.q('.clippings')!);
  const parts = K.particles(st.q('.parts')!);
  const path = serpentine(fitWidth(K.textPoints(text, { size: 66, step: 5, x: 200, y: 140 }), 200, 360), 5);
  let done = 0;
  let heading = 0;
  let last = { x: 20, y: 280 };
  K.play(st.wrap, CROPCIRCLE_MS, (t, dt) => {
    field?.setAttribute('opacity', K.seg(t, 0, 400).toFixed(2));
    const due = Math.min(path.length, Math.floor(K.seg(t, MOW_FROM, MOW_TO) * path.length));
    for (; done < due; done++) {
      const p = path[done]!;
      el('rect', { x: (p.x - 2.9).toFixed(1), y: (p.y - 2.9).toFixed(1), width: 5.8, height: 5.8, fill: '#f4f0c8' }, mown);
    }
    let pos = done > 0 ? path[done - 1]! : { x: 20, y: 280 };
    if (t < MOW_FROM) pos = { x: K.lerp(-20, path[0]?.x ?? 20, K.seg(t, 0, MOW_FROM)), y: path[0]?.y ?? 140 };
    if (t >= MOW_TO) {
      const p = K.inn(K.seg(t, 4600, 5400));
      const end = path[path.length - 1] ?? { x: 200, y: 140 };
      pos = { x: K.lerp(end.x, 440, p), y: K.lerp(end.y, 40, p) };
    }
    if (Math.hypot(pos.x - last.x, pos.y - last.y) > 0.5) heading = (Math.atan2(pos.y - last.y, pos.x - last.x) * 180) / Math.PI;
    last = pos;
    K.tf(tractor, `translate(${pos.x.toFixed(1)},${pos.y.toFixed(1)}) rotate(${heading.toFixed(0)})`);
    tractor?.setAttribute('opacity', pos.x > 420 ? '0' : '1');
    if (t >= MOW_FROM && t < MOW_TO && chance(0.3)) clippings.add({ x: pos.x - 10, y: pos.y + K.rnd(-4, 4), vx: K.rnd(-0.5, 0.5), vy: K.rnd(-0.5, 0.5), g: 0, kind: 'straw', color: '#8fae3a', size: 5, life: 900 });
    if (t >= 4700 && t < 4760) parts.burst(60, 200, 140, { power: 7 });
    clippings.update(dt);
    parts.update(dt);
  });
};
