// Confetti over the page: one container of pieces, each animated by CSS from its own values, gone after 4.2 s.
import { esc } from '../../core/kit/escape';
import { confettiPieces, pickStyle, type ConfettiPiece } from './confetti-pieces';
import { CONFETTI_MS, type ConfettiStyle } from './confetti-styles';

export interface ConfettiOptions {
  style?: ConfettiStyle;
  emoji?: readonly string[];
}

export function prefersReducedMotion(): boolean {
  return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
}

const num = (n: number) => String(Math.round(n * 100) / 100);

function pieceHtml(p: ConfettiPiece): string {
  const vars = `--x:${num(p.x)}vw;--y:${num(p.y)}vh;--dx:${num(p.dx)}vw;--dy:${num(p.dy)}vh;--turn:${num(p.turn)}deg;` +
    `--flip:${num(p.flip)}deg;--dur:${num(p.dur)}s;--delay:${num(p.delay)}s;--c:${p.colour}` +
    (p.w ? `;--w:${p.w}px;--h:${num(p.h ?? 0)}px` : '') + (p.size ? `;--size:${num(p.size)}px` : '');
  const cls = p.emoji ? 'cfp cfe' : `cfp${p.round ? ' cfr' : ''}${p.w ? ' cfs' : ''}`;
  return `<i class="${cls}" style="${esc(vars)}">${p.emoji ? esc(p.emoji) : ''}</i>`;
}

/** Nothing at all when the user prefers reduced motion. */
export function confetti(count = 90, options: ConfettiOptions = {}, random: () => number = Math.random): void {
  if (prefersReducedMotion()) return;
  const style = options.style ?? pickStyle(random);
  const box = document.createElement('div');
  box.className = 'confetti';
  box.dataset.style = style;
  box.setAttribute('aria-hidden', 'true');
  box.innerHTML = confettiPieces(count, style, random, options.emoji).map(pieceHtml).join('');
  document.body.append(box);
  setTimeout(() => box.remove(), CONFETTI_MS);
}
