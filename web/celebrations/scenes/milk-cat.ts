// "Barn Cat Milk Mustache": the milk pail rattles, a cat pops out of it with a milk mustache, hops out,
// a drip falls, and she licks the mustache off and purrs.
import { celebKit as K, type SceneFn } from '../kit/celeb-kit';
import { chance, moments } from '../pieces/beats';
import { bannerWords, groundShadow } from '../pieces/motion';

export const MILKCAT_MS = 7400;
export const MILKCAT_TEXT = 'PURR-FECT!';
const GROUND = 262;
const PAIL_X = 170;

function catMarkup(): string {
  return (
    `<g class="cat"><g class="catIn">` +
    `<path class="ctail" d="M-22 0 q-22 -6 -18 -30" stroke="#e8913a" stroke-width="7" fill="none" stroke-linecap="round"/>` +
    `<ellipse cx="0" cy="0" rx="24" ry="16" fill="#f2a552"/>` +
    `<path d="M-14 10 v12 M-4 12 v10 M8 12 v10 M16 10 v12" stroke="#e8913a" stroke-width="6" stroke-linecap="round"/>` +
    `<g class="chead"><path d="M8 -34 l4 -14 l8 10 z M28 -38 l6 -12 l4 14 z" fill="#f2a552" stroke="#c9762a" stroke-width="1.2"/>` +
    `<circle cx="22" cy="-24" r="17" fill="#f2a552" stroke="#c9762a" stroke-width="1.2"/>` +
    `<path d="M10 -34 l6 4 M30 -36 l-4 5" stroke="#c9762a" stroke-width="2"/>` +
    `<g class="eyesOpen"><ellipse cx="16" cy="-27" rx="2.6" ry="3.4" fill="#2a6a2a"/><ellipse cx="29" cy="-27" rx="2.6" ry="3.4" fill="#2a6a2a"/></g>` +
    `<g class="eyesHappy" opacity="0"><path d="M13 -27 q3 -4 6 0 M26 -27 q3 -4 6 0" stroke="#3a2416" stroke-width="2" fill="none"/></g>` +
    `<path d="M21 -20 l2 2 l2 -2 z" fill="#e86a8a"/><path d="M23 -18 q-3 4 -6 2 M23 -18 q3 4 6 2" stroke="#3a2416" stroke-width="1.2" fill="none"/>` +
    `<path class="tongue" d="M21 -16 q2 8 4 0 z" fill="#ff7a9a" opacity="0"/>` +
    `<g class="stache"><path d="M12 -16 q5 -6 11 -1 q6 -5 11 1 q-4 5 -11 2 q-7 3 -11 -2 z" fill="#fff" stroke="#e8e8e8"/>` +
    `<circle class="drip" cx="23" cy="-12" r="2.2" fill="#fff"/></g>` +
    `<path d="M6 -20 h-10 M6 -17 l-10 3 M38 -20 h10 M38 -17 l10 3" stroke="#7a5a3a" stroke-width="0.8"/></g>` +
    `</g></g>`
  );
}

function pailMarkup(): string {
  return (
    `<g class="pail"><path d="M-30 -58 L-24 0 H24 L30 -58 z" fill="#b9c2cc" stroke="#6a7480" stroke-width="2"/>` +
    `<ellipse cx="0" cy="-58" rx="30" ry="7" fill="#fdfdfd" stroke="#6a7480" stroke-width="2"/>` +
    `<path d="M-28 -40 h56 M-26 -18 h52" stroke="#8a96a4" stroke-width="2"/>` +
    `<path d="M-30 -58 q30 -40 60 0" stroke="#6a7480" stroke-width="2.5" fill="none"/></g>`
  );
}

export const milkCatScene: SceneFn = (options = {}) => {
  const text = options.text ?? MILKCAT_TEXT;
  // The cat is drawn between the pail's back rim and its front, so she rises out of it.
  const st = K.stage(`${groundShadow(GROUND + 4)}<g class="catLayer">${catMarkup()}</g><g class="front"></g><g class="parts"></g>`);
  const frontLayer = st.q('.front')!;
  frontLayer.innerHTML = pailMarkup();
  const pail = st.q('.pail');
  const cat = st.q('.cat');
  const head = st.q('.chead');
  const tail = st.q('.ctail');
  const stache = st.q('.stache');
  const drip = st.q('.drip');
  const tongue = st.q('.tongue');
  const [open, happy] = [st.q('.eyesOpen'), st.q('.eyesHappy')];
  const parts = K.particles(st.q('.parts')!);
  const banner = bannerWords(st, text, { size: 46, y: 64 });
  const at = moments();
  K.play(st.wrap, MILKCAT_MS, (t, dt) => {
    const rattle = t >= 300 && t < 1600 ? Math.sin(t / 25) * 5 : 0;
    K.tf(pail, `translate(${PAIL_X},${GROUND}) rotate(${rattle.toFixed(1)} 0 0)`);
    let x = PAIL_X - 20;
    let y = GROUND + 10;
    if (t >= 1600) y = K.lerp(GROUND + 10, GROUND - 78, K.back(K.seg(t, 1600, 2300)));
    if (t >= 2700) {
      const p = K.seg(t, 2700, 3300);
      x = K.lerp(PAIL_X - 20, 268, K.ease(p));
      y = K.lerp(GROUND - 78, GROUND - 22, p) - Math.sin(p * Math.PI) * 50;
    }
    if (t >= 2700 && t < 3000) st.q('.catLayer')!.parentNode?.appendChild(st.q('.catLayer')!);
    cat?.setAttribute('opacity', t < 1600 ? '0' : '1');
    K.tf(cat, `translate(${x.toFixed(1)},${y.toFixed(1)})`);
    if (at(t, 1600)) parts.burst(24, PAIL_X, GROUND - 62, { kind: 'dot', color: '#ffffff', power: 5, size: 5, spread: 1.6 });
    const dripFall = K.seg(t, 3400, 4000);
    K.tf(drip, `translate(0,${(dripFall * 40).toFixed(1)})`);
    drip?.setAttribute('opacity', t >= 3400 && t < 4000 ? '1' : t < 3400 ? '1' : '0');
    tongue?.setAttribute('opacity', t >= 4000 && t < 4800 ? '1' : '0');
    K.tf(tongue, t >= 4000 && t < 4800 ? `translate(${(Math.sin(t / 90) * 6).toFixed(1)},0)` : '');
    stache?.setAttribute('opacity', (1 - K.seg(t, 4200, 4800)).toFixed(2));
    const content = t >= 4800;
    open?.setAttribute('opacity', content ? '0' : '1');
    happy?.setAttribute('opacity', content ? '1' : '0');
    K.tf(head, content ? `rotate(${(Math.sin(t / 300) * 8).toFixed(1)} 22 -10)` : '');
    K.tf(tail, `rotate(${(Math.sin(t / 240) * 10).toFixed(1)} -22 0)`);
    if (at(t, 4800)) parts.burst(16, x + 20, y - 40, { kind: 'heart', colors: ['#ff4d6d', '#ff8fab'], power: 4, size: 10 });
    if (content && t < 6800 && chance(0.02)) parts.add({ x: x + 30, y: y - 50, vy: -0.8, g: 0, kind: 'purr', color: '#b5651d', size: 13, rot: 0, vr: 0, life: 1200 });
    if (t >= 5000) banner.update(t - 5000);
    parts.update(dt);
  });
};
