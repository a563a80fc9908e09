// The "🎉 Celebrations" part of the Settings card "Cheers on this device": the scenes on offer today as
// tiles, each switched on or off for this device and playable; the last one again, and a random one.
import { shortDate } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { toast } from '../../core/kit/toast';
import { celebrate, celebList, playCelebration } from '../catalogue/celebrate';
import { celebOff, lastCeleb, setSceneOn } from '../catalogue/device-choice';
import { celebDay, isNewScene, nextRotation, sceneSeason, seasonEnds } from '../catalogue/schedule';
import { CELEB_SEASONS } from '../catalogue/seasons';
import type { CelebrationRow } from '../catalogue/celebrations';

export const CELEB_CARD_TITLE = '🎉 Celebrations';

/** The tag after a tile's name: its season with the season's end, or "NEW!". */
export function sceneTag(key: string, date: string): string {
  const season = sceneSeason(key, date);
  if (season) {
    const s = CELEB_SEASONS[season];
    const end = seasonEnds(key, date);
    return `${s.icon} ${s.name}${end ? ` · until ${shortDate(end)}` : ''}`;
  }
  return isNewScene(key, date) ? 'NEW!' : '';
}

function tile(row: CelebrationRow, on: boolean, date: string): string {
  const tag = sceneTag(row.key, date);
  return (
    `<div class="celtile" data-celeb="${esc(row.key)}"><div class="celhead"><span class="celicon">${esc(row.emoji)}</span> <b>${esc(row.title)}</b>` +
    (tag ? ` <span class="celtag">${esc(tag)}</span>` : '') +
    `</div><p class="muted">${esc(row.blurb)}</p>` +
    `<label class="chk"><input type="checkbox" data-celeb-on="${esc(row.key)}"${on ? ' checked' : ''}> Use it</label> ` +
    `<button type="button" class="btn ghost mini" data-celeb-play="${esc(row.key)}" title="Watch it">▶</button></div>`
  );
}

export function celebGrid(date: string = celebDay()): string {
  const off = new Set(celebOff());
  const next = nextRotation(date);
  return (
    `<div class="celgrid">${celebList(date).map((row) => tile(row, !off.has(row.key), date)).join('')}</div>` +
    (next ? `<p class="muted celnext">${esc(`🎁 Next new one: ${shortDate(next)}`)}</p>` : '')
  );
}

/** The section drawn inside "Cheers on this device". */
export function celebCard(): string {
  return (
    `<div id="celebCard"><h3>${esc(CELEB_CARD_TITLE)}</h3>` +
    `<p class="muted">When a kid finishes all of today's chores, or finds the surprise chore, one of these plays at the bottom of the screen. Untick the ones this device shouldn't show.</p>` +
    `<div id="celGrid">${celebGrid()}</div>` +
    `<p><button type="button" class="btn ghost" id="celLast">↻ Play the last one again</button> ` +
    `<button type="button" class="btn ghost" id="celRandom">🎲 Play a random one</button></p></div>`
  );
}

export function wireCelebCard(root: ParentNode): void {
  const card = $<HTMLElement>('#celebCard', root);
  if (!card) return;
  card.addEventListener('change', (e) => {
    const box = e.target as HTMLInputElement;
    const key = box.dataset?.celebOn;
    if (!key) return;
    setSceneOn(key, box.checked);
    const grid = $<HTMLElement>('#celGrid', card);
    if (grid) grid.innerHTML = celebGrid();
    toast('Saved for this device');
  });
  card.addEventListener('click', (e) => {
    const button = (e.target as Element).closest<HTMLButtonElement>('button');
    if (!button) return;
    const key = button.dataset.celebPlay;
    if (key) playCelebration(key);
    else if (button.id === 'celLast') {
      const last = lastCeleb();
      if (last) playCelebration(last.k, false);
      else toast('None played yet - press ▶ on one');
    } else if (button.id === 'celRandom' && !celebrate()) toast('Tick at least one first');
  });
}
