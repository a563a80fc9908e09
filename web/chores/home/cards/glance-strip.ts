// The glance strip: the day's ring, a chip per part of the day, and five tiles of numbers.
import { esc } from '../../../core/kit/escape';
import type { GlanceNumbers } from '../day-parts';
import { progressRing } from '../progress-ring';

interface Tile {
  icon: string;
  n: string;
  label: string;
  short: string;
  style: string;
  href: string;
}

export function glanceStrip(g: GlanceNumbers, narrow: boolean): string {
  const left = g.ofN - g.doneN;
  let html = `<button type="button" class="hglance" id="hRing" title="See the chores still left today">` +
    progressRing(g.doneN, g.ofN, 'var(--ok, #3a8a3a)', 54) +
    `<span><b>${esc(`${g.doneN} of ${g.ofN}`)}</b><br><span class="muted">${esc(`All chores today · ${left} left`)}</span></span></button>`;
  if (g.parts.length > 1) {
    html += g.parts.map((p) =>
      `<button type="button" class="chip hpart${p.done === p.of ? ' full' : ''}" data-part="${esc(p.k)}" title="${esc(`${p.name} chores - ${p.of - p.done} left`)}">` +
      `${esc(`${p.icon} ${p.name} ${p.done}/${p.of}`)}</button>`).join('');
  }
  const tiles: Tile[] = [
    { icon: '⏰', n: String(g.late), label: 'Late / missed', short: 'late', style: g.late > 0 ? 'warn' : '', href: '' },
    {
      icon: '🥚', n: String(g.eggs), short: 'eggs', style: '', href: '#/production',
      label: g.eggsAm || g.eggsPm ? `Eggs - ${g.eggsAm} morning + ${g.eggsPm} evening` : 'Eggs today',
    },
    { icon: '⚠', n: String(g.probs), label: g.probs === 1 ? 'Open problem' : 'Open problems', short: g.probs === 1 ? 'problem' : 'problems', style: g.probs > 0 ? 'hot' : '', href: '' },
    { icon: '🌾', n: String(g.low), label: 'Feeds running low', short: 'low feed', style: g.low > 0 ? 'warn' : '', href: '#/feed' },
    { icon: '📈', n: g.week === null ? '-' : `${g.week}%`, label: 'On time - last 7 days', short: 'on time', style: '', href: '#/board' },
  ];
  html += tiles.map((t) => {
    const inner = `${esc(t.icon)} <b>${esc(t.n)}</b> <span class="muted">${esc(narrow ? t.short : t.label)}</span>`;
    const cls = `htile${t.style ? ` ${t.style}` : ''}`;
    return t.href ? `<a class="${cls}" href="${t.href}">${inner}</a>` : `<span class="${cls}">${inner}</span>`;
  }).join('');
  return `<div class="hglancebar">${html}</div>`;
}
