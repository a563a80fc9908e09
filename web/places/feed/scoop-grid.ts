// The scoop-count picker: nine numbers in a 3 × 3 grid that moves by three, from 1 to 50.
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { MAX_SCOOPS } from './constants';
import { clamp } from '../numbers';

const GRID_TOP = MAX_SCOOPS - 8;

export function scoopGridStart(n: number): number {
  return Math.min(GRID_TOP, Math.max(1, n - 4));
}

export interface ScoopGridOptions {
  usual?: number | null;
  tag?: string;
  value?: number | null;
  onPick?: (n: number | null) => void;
}

export interface ScoopGrid {
  value: () => number | null;
  set: (n: number) => void;
}

const valid = (n: unknown): n is number => typeof n === 'number' && Number.isInteger(n) && n >= 1 && n <= MAX_SCOOPS;

export function scoopGrid(el: HTMLElement, options: ScoopGridOptions): ScoopGrid {
  const usual = clamp(Math.round(options.usual ?? 5), 1, MAX_SCOOPS);
  const home = scoopGridStart(usual);
  const tag = options.tag ?? 'usual';
  const back = options.tag === undefined ? 'Back to usual' : tag ? `Back to ${tag}` : 'Back to the start';
  let chosen: number | null = valid(options.value) ? options.value : null;
  let first = chosen !== null && (chosen < home || chosen > home + 8) ? scoopGridStart(chosen) : home;

  const draw = (): void => {
    const cells: string[] = [];
    for (let n = first; n < first + 9; n += 1) {
      if (n > MAX_SCOOPS) {
        cells.push('<span class="sgcell"></span>');
        continue;
      }
      const isUsual = tag && n === usual;
      const label = isUsual ? ` aria-label="${esc(`${n}, the ${tag}`)}"` : '';
      cells.push(`<button type="button" class="sgcell${isUsual ? ' usual' : ''}" data-n="${n}" aria-pressed="${n === chosen}"${label}>` +
        `${n}${isUsual ? `<small>${esc(tag)}</small>` : ''}</button>`);
    }
    el.innerHTML =
      `<button type="button" class="mini sgmove" data-move="-3">▲ Fewer</button><div class="sgrid">${cells.join('')}</div>` +
      `<button type="button" class="mini sgmove" data-move="3">▼ More</button>` +
      `<div class="sgfoot muted">Showing ${first} to ${Math.min(MAX_SCOOPS, first + 8)} · goes 1 to ${MAX_SCOOPS} ` +
      `<button type="button" class="mini sghome"${first === home ? ' disabled' : ''}>${esc(back)}</button></div>`;
    for (const b of $$<HTMLButtonElement>('[data-n]', el)) {
      b.addEventListener('click', () => {
        const n = Number(b.dataset.n);
        chosen = chosen === n ? null : n;
        draw();
        options.onPick?.(chosen);
      });
    }
    for (const b of $$<HTMLButtonElement>('[data-move]', el)) {
      b.addEventListener('click', () => {
        first = clamp(first + Number(b.dataset.move), 1, GRID_TOP);
        draw();
      });
    }
    $('.sghome', el)?.addEventListener('click', () => {
      first = home;
      draw();
    });
  };
  draw();
  return {
    value: () => chosen,
    set: (n) => {
      if (!valid(n)) return;
      chosen = n;
      if (n < first || n > first + 8) first = scoopGridStart(n);
      draw();
    },
  };
}
