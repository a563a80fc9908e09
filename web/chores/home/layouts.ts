// The home screen's four boards of the day: Dashboard, Kid lanes, Timeline and the phone layout.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { ChoreCardContext } from '../checkoff/chore-card';
import { localTime } from '../checkoff/when';
import { effectiveChoreTime, type ChoreDue } from '../../core/queries/chore-schedule';
import { timeBand } from './day-parts';
import { homeChoreCard } from './home-card';
import { onTimeShare, type Lane } from './lanes';
import { progressRing } from './progress-ring';
import { TIME_BANDS } from './tables';

/** What every layout is drawn with, worked out once per draw. */
export interface LayoutOptions {
  state: AppState;
  ctx: ChoreCardContext;
  /** Keys put away today. */
  away: ReadonlySet<string>;
  /** Side pieces, "" when absent. */
  attention: string;
  occasional: string;
  feed: string;
  eggs: string;
  milk: string;
  money: string;
  coming: string;
  photos: string;
  /** The local hour now, for the timeline's "now" mark. */
  hour: number;
}

const BIG_LANE = 8;

function shown(lane: Lane, o: LayoutOptions): ChoreDue[] {
  return lane.done.filter((i) => !o.away.has(i.key));
}

function laneAwayButton(lane: Lane, o: LayoutOptions): string {
  const done = shown(lane, o);
  if (done.length < 2) return '';
  return `<button type="button" class="mini hlaneaway" data-keys="${esc(done.map((i) => i.key).join(' '))}" title="${esc(`Put away ${lane.name}'s done chores until tomorrow`)}">📦 Put away</button>`;
}

function weekLine(lane: Lane): string {
  const { done, late, missed } = lane.week;
  return `<p class="hweek muted">${esc(`✓ ${done} on time`)} · <span class="${late > 0 ? 'bad' : ''}">${late} late</span> · ` +
    `<span class="${missed > 0 ? 'bad' : ''}">${missed} missed</span> · last 7 days</p>`;
}

function cards(items: readonly ChoreDue[], o: LayoutOptions, options: { who?: boolean; short?: boolean; skip?: boolean } = {}): string {
  return items.map((i) => homeChoreCard(o.state, i, options, o.ctx)).join('');
}

function leftText(lane: Lane, word: string): string {
  return lane.todo.length === 0 ? 'All done 👍' : `${lane.todo.length} ${word}`;
}

function sideColumn(o: LayoutOptions, withComing: boolean, withMoney = true): string {
  return `<aside class="hside">${o.attention}${o.occasional}${o.feed}${withComing ? o.coming : ''}${o.eggs}${o.milk}${withMoney ? o.money : ''}</aside>`;
}

function laneHead(lane: Lane, size: number, text: string): string {
  return `<div class="hlanehead">${progressRing(lane.doneToday.length, lane.today.length, lane.color, size)}` +
    `<div><b>${esc(lane.name)}</b><br><span class="muted">${esc(text)}</span></div></div>`;
}

export function dashboardLayout(lanes: readonly Lane[], _items: readonly ChoreDue[], o: LayoutOptions): string {
  const laneCards = lanes.map((lane) => {
    const done = shown(lane, o);
    return `<section class="card hlane${lane.todo.length > BIG_LANE ? ' big' : ''}" data-lane="${esc(lane.pid ?? '')}" style="border-top-color:${esc(lane.color)}">` +
      laneHead(lane, 58, leftText(lane, 'not done')) +
      (lane.todo.length > 0 ? `<h4>NOT DONE YET</h4>${cards(lane.todo, o)}` : '') +
      (done.length > 0 ? `<h4>DONE TODAY ${laneAwayButton(lane, o)}</h4>${cards(done, o)}` : '') +
      weekLine(lane) + '</section>';
  }).join('');
  return `<div class="hdash"><div class="hlanes">${laneCards}</div>${sideColumn(o, false)}</div>${o.photos}`;
}

function doneRow(item: ChoreDue, o: LayoutOptions): string {
  const photo = item.done?.photo ? `<img class="thumb chdonephoto" data-pic="${esc(item.done.photo)}" alt="">` : '<span class="hbox">✓</span>';
  return `<div class="hdonerow chcard hcard isdone" data-cid="${esc(item.chore.cid)}" data-date="${esc(item.date)}" data-key="${esc(item.key)}" data-pid="">` +
    `${photo} <span>${esc(`✓ ${item.chore.title}`)}</span> <span class="muted">${esc(localTime(item.done!.at))}</span>` +
    ` <button type="button" class="mini hputaway" title="Put this one away - off this screen until tomorrow (it still counts)">📦</button></div>`;
}

/** A kid's column never gets narrower than this; more lanes than fit scroll sideways. */
const LANE_MIN_PX = 220;

export function kidLanesLayout(lanes: readonly Lane[], o: LayoutOptions): string {
  const cols = lanes.map((lane) => {
    const pct = onTimeShare(lane.week);
    const done = shown(lane, o);
    return `<section class="card hcol" data-lane="${esc(lane.pid ?? '')}" style="border-top-color:${esc(lane.color)}">` +
      laneHead(lane, 54, `${lane.todo.length} to do${pct === null ? '' : ` · ${pct}% on time this week`}`) +
      `<h4>TO DO</h4>${lane.todo.length > 0 ? cards(lane.todo, o, { short: true }) : '<p>All done 👍</p>'}` +
      (done.length > 0 ? `<h4>DONE TODAY ${laneAwayButton(lane, o)}</h4>${done.map((i) => doneRow(i, o)).join('')}` : '') +
      weekLine(lane) + '</section>';
  }).join('');
  return `<div class="hkid"><div class="hcols" style="grid-template-columns:repeat(${lanes.length}, minmax(${LANE_MIN_PX}px, 1fr))">${cols}</div>${sideColumn(o, true)}</div>`;
}

/** The timeline column of an item: late items first, else the band of its deadline or its time. */
export function timelineColumn(o: LayoutOptions, item: ChoreDue): number {
  if (item.late) return 0;
  return timeBand(item.by ?? effectiveChoreTime(o.state, item.chore, item.date));
}

export function timelineLayout(lanes: readonly Lane[], items: readonly ChoreDue[], o: LayoutOptions): string {
  const columns: ChoreDue[][] = [[], [], [], [], []];
  const seen = new Set<string>();
  for (const item of items) {
    if (seen.has(item.key) || (item.done && o.away.has(item.key))) continue;
    seen.add(item.key);
    columns[timelineColumn(o, item)]!.push(item);
  }
  const nowBand = timeBand(`${String(o.hour).padStart(2, '0')}:00`);
  const heads = [...TIME_BANDS.map((b) => `${b.name.toUpperCase()} ${b.range}`), 'ANY TIME'];
  const cols = columns.map((list, i) => (i === 4 && list.length === 0 ? '' :
    `<section class="hband" data-band="${i}"><h4>${esc(heads[i]!)}${i === nowBand ? ' ◀ now' : ''}</h4>` +
    (list.length > 0 ? cards(list, o, { who: true, short: true }) : '<p class="muted">-</p>') + '</section>')).join('');
  const minis = lanes.map((lane) => `<div class="card hmini" style="border-top-color:${esc(lane.color)}">` +
    laneHead(lane, 50, `${lane.todo.length} left · ${lane.week.missed} missed this week`) + '</div>').join('');
  return `<div class="htime">${cols}</div><div class="hminis">${minis}</div>` +
    `<div class="hsiderow">${o.attention}${o.occasional}${o.feed}${o.eggs}${o.milk}</div>${o.photos}`;
}

export function phoneHome(lanes: readonly Lane[], _items: readonly ChoreDue[], o: LayoutOptions): string {
  const folds = lanes.map((lane) => {
    const done = shown(lane, o);
    const missed = lane.week.missed > 0 ? ` · ${lane.week.missed} missed this week` : '';
    return `<details class="card hfold" data-lane="${esc(lane.pid ?? '')}"${lane.todo.length > 0 ? ' open' : ''} style="border-top-color:${esc(lane.color)}">` +
      `<summary>${laneHead(lane, 46, leftText(lane, 'not done') + missed)}</summary>` +
      cards(lane.todo, o, { short: true }) +
      (done.length > 0 ? `<h4>DONE TODAY ${laneAwayButton(lane, o)}</h4>${cards(done, o, { short: true })}` : '') + '</details>';
  }).join('');
  return `<div class="hphone">${o.attention}<h3>Chores</h3>${folds}${o.occasional}${o.feed}${o.eggs}${o.milk}${o.money}${o.photos}</div>`;
}
