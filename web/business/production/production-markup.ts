// The Production page: eggs and milk by day for a week or a month, with the tables by week or
// month and the monthly snapshots.
import { addDays, shortDate } from '../../core/dates';
import { esc } from '../../core/kit';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { eggsByDay, sumEggs, sumMilk, HERD_SOURCE, milkByAnimal, milkByDay, round1, type EggDayRow, type MilkDayRow } from './by-day';
import { milkAmountText } from './milk';
import { lastMilkUnit } from '../../core/queries/chore-counts/milk';
import { monthLabel, monthOf } from '../../shared/calendar/months';
import { eggBuckets, milkBuckets, type Buckets } from './production-buckets';
import { productionIndex } from './production-index';
import { ALL_MILK, periodOf, type ProductionPeriod, type ProductionPageState } from './production-state';
import { layingUnits } from './snapshot-data';
import { readSnapshot } from './snapshot-read';
import { changeBox, statBoxes, type StatBox } from './stat-boxes';

export const PRODUCTION_ID = 'prodPg';

/** The meat-batch table placed between the day tables and the snapshots, once that part is there. */
let meatBatchTable: ((state: AppState, today: string) => string) | null = null;
export function setMeatBatchTable(table: (state: AppState, today: string) => string): void {
  meatBatchTable = table;
}

const flockUid = (ps: ProductionPageState): string | undefined => (ps.flock ? ps.flock : undefined);
const milkUid = (ps: ProductionPageState): string | undefined => (ps.doe === ALL_MILK ? undefined : ps.doe);

function monthChoices(state: AppState, today: string): string[] {
  const months = new Set<string>([monthOf(today)]);
  for (const m of eggBuckets(state).byMonth.keys()) months.add(m);
  for (const m of milkBuckets(state).byMonth.keys()) months.add(m);
  return [...months].sort().reverse();
}

function topBar(state: AppState, ps: ProductionPageState, p: ProductionPeriod, today: string): string {
  const view = (id: string, label: string, on: boolean): string =>
    `<button type="button" class="btn${on ? '' : ' ghost'}" id="${id}" aria-pressed="${on}">${label}</button>`;
  let html = '<div class="bar noprint">' + view('pWeek', 'Week', ps.view === 'week') + view('pMonth', 'Month', ps.view === 'month');
  if (ps.view === 'week') {
    html += '<button type="button" class="mini" id="pPrev" title="Week before">‹</button>' +
      `<span id="pLabel">${esc(p.label)}</span>` +
      `<button type="button" class="mini" id="pNext" title="Next week"${p.current ? ' disabled' : ''}>›</button>` +
      (p.current ? '' : '<button type="button" class="mini" id="pThis">This week</button>');
  } else {
    html += '<label for="pMonthSel">Month</label><select id="pMonthSel" style="width:auto">' +
      monthChoices(state, today).map((m) => `<option value="${esc(m)}"${m === ps.month ? ' selected' : ''}>${esc(monthLabel(m))}</option>`).join('') +
      '</select>';
  }
  const flocks = layingUnits(state);
  if (flocks.length > 1) {
    html += '<label for="pFlock">Flock</label><select id="pFlock" style="width:auto"><option value="">All flocks</option>' +
      flocks.map((u) => `<option value="${esc(u.uid)}"${u.uid === ps.flock ? ' selected' : ''}>${esc(unitName(u))}</option>`).join('') + '</select>';
  }
  const card = ps.view === 'week' ? `#/reportcard/${ps.week}` : '#/reportcard';
  html += `<a class="btn ghost" href="${esc(card)}">📋 Chores report card</a>` +
    '<button type="button" class="btn ghost" id="pPrint">Print / Save</button></div>';
  return html;
}

function milkBoxes(state: AppState, ps: ProductionPageState, p: ProductionPeriod): string {
  const unit = lastMilkUnit(state);
  const shown = (lb: number): string => milkAmountText(lb, unit) || '0';
  const now = sumMilk(milkByDay(state, p.from, p.to, milkUid(ps)));
  const before = sumMilk(milkByDay(state, p.prevFrom, p.prevTo, milkUid(ps)));
  const boxes: StatBox[] = [
    { value: `${shown(now.lb)} ${unit}`, label: p.current ? 'Milk so far' : 'Milk' },
    { value: shown(now.am), label: 'Morning' },
    { value: shown(now.pm), label: 'Evening' },
    { value: now.days ? shown(now.lb / now.days) : '0', label: 'A day (Days milked)' },
  ];
  if (now.days || before.days) {
    const change = now.lb - before.lb;
    boxes.push(changeBox(change, `${shown(Math.abs(change))} ${unit}`, `Vs last ${p.word}`));
  }
  return statBoxes(boxes);
}

function eggBoxes(state: AppState, ps: ProductionPageState, p: ProductionPeriod): string {
  const now = sumEggs(eggsByDay(state, p.from, p.to, flockUid(ps)));
  const before = sumEggs(eggsByDay(state, p.prevFrom, p.prevTo, flockUid(ps)));
  const boxes: StatBox[] = [
    { value: String(now.total), label: `Eggs${p.current ? ' so far' : ''} (${round1(now.total / 12)} dozen)` },
    { value: String(now.am), label: 'Morning' },
    { value: String(now.pm), label: 'Evening' },
  ];
  if (now.other) boxes.push({ value: String(now.other), label: 'No time' });
  boxes.push({ value: now.days ? String(round1(now.total / now.days)) : '0', label: 'A day (Days counted)' });
  if (now.broken) boxes.push({ value: String(now.broken), label: 'Thrown out', tone: 'bad' });
  if (now.days || before.days) boxes.push(changeBox(now.total - before.total, String(Math.abs(now.total - before.total)), `Vs last ${p.word}`));
  return statBoxes(boxes);
}

function dayRows(rows: readonly { date: string; am: string; pm: string; total: string; other: string; running: string; extra?: string }[],
  today: string, totalRow: string[], extraHead = ''): string {
  const body = rows.map((r) => `<tr><td>${esc(shortDate(r.date, today))}</td><td>${esc(r.am)}</td><td>${esc(r.pm)}</td>` +
    `<td><b>${esc(r.total)}</b>${r.other ? ` <span class="muted">${esc(`(${r.other} no time)`)}</span>` : ''}</td>` +
    `<td>${esc(r.running)}</td>${r.extra === undefined ? '' : `<td>${esc(r.extra)}</td>`}</tr>`).join('');
  return '<table class="tbl"><thead><tr><th>Day</th><th>Morning</th><th>Evening</th><th>Total</th><th>Running total</th>' +
    `${extraHead}</tr></thead><tbody>${body}<tr class="total">${totalRow.map((c) => `<td>${esc(c)}</td>`).join('')}</tr></tbody></table>`;
}

/** The weeks (Mondays) of the list: 12 ending with the shown one, newest first, none before the first record. */
function weekList(ps: ProductionPageState, first: string, own: Buckets): string[] {
  const out: string[] = [];
  for (let i = 0; i < 12; i += 1) {
    const monday = addDays(ps.week, -7 * i);
    if (first && addDays(monday, 6) < first && !own.byWeek.has(monday)) continue;
    if (!first && !own.byWeek.has(monday)) continue;
    out.push(monday);
  }
  return out;
}

/** The months of the shown month's year: those with records, and those from the first one to this month. */
function monthList(ps: ProductionPageState, own: Buckets, today: string): string[] {
  const year = ps.month.slice(0, 4);
  const firstMonth = own.first.slice(0, 7);
  const out: string[] = [];
  for (let m = 12; m >= 1; m -= 1) {
    const month = `${year}-${String(m).padStart(2, '0')}`;
    if (own.byMonth.has(month) || (firstMonth && month >= firstMonth && month <= monthOf(today))) out.push(month);
  }
  return out;
}

function weekLabel(monday: string, today: string): string {
  return monday === weekStart(today) ? 'This week' : `Week of ${shortDate(monday, today)} - ${shortDate(addDays(monday, 6), today)}`;
}

function firstRecord(state: AppState): string {
  const index = productionIndex(state);
  const dates = [index.eggs[0]?.date, index.milk[0]?.date].filter((d): d is string => !!d);
  return dates.sort()[0] ?? '';
}

function periodTable(state: AppState, ps: ProductionPageState, today: string, own: Buckets,
  cells: (n: number) => string[], title: { week: string; month: string }): string {
  if (ps.view === 'week') {
    const rows = weekList(ps, firstRecord(state), own).map((w) =>
      `<tr><td>${esc(weekLabel(w, today))}</td>${cells(own.byWeek.get(w) ?? 0).map((c) => `<td>${esc(c)}</td>`).join('')}</tr>`).join('');
    return `<h3>${esc(title.week)}</h3><table class="tbl"><tbody>${rows}</tbody></table>`;
  }
  const rows = monthList(ps, own, today).map((m) =>
    `<tr><td>${esc(monthLabel(m))}</td>${cells(own.byMonth.get(m) ?? 0).map((c) => `<td>${esc(c)}</td>`).join('')}</tr>`).join('');
  return `<h3>${esc(title.month)}</h3><table class="tbl"><tbody>${rows}</tbody></table>`;
}

function milkSourceSelect(state: AppState, ps: ProductionPageState): string {
  const sources = productionIndex(state).milkSources();
  if (sources.length <= 1) return '';
  const animals = sources.filter((uid) => uid !== '').map((uid): [string, string] => {
    const unit = state.units.get(uid);
    return [uid, unit ? unitName(unit) : '(Removed)'];
  });
  const options: Array<[string, string]> = [[ALL_MILK, 'All milk'], ...animals];
  if (sources.includes('')) options.push(['', 'The herd (Not split)']);
  return '<label for="pDoe">From</label><select id="pDoe" style="width:auto">' +
    options.map(([v, w]) => `<option value="${esc(v)}"${v === ps.doe ? ' selected' : ''}>${esc(w)}</option>`).join('') + '</select>';
}

function milkCardOf(state: AppState, ps: ProductionPageState, p: ProductionPeriod, today: string): string {
  const unit = lastMilkUnit(state);
  const shown = (lb: number): string => milkAmountText(lb, unit);
  const rows = milkByDay(state, p.from, p.to, milkUid(ps));
  let html = `<section class="card"><h2>${esc(`🥛 Milk - ${p.label} (${unit})`)}</h2>${milkSourceSelect(state, ps)}`;
  if (rows.length === 0) {
    html += `<p class="muted">${esc(`No milk logged this ${p.word} yet. It comes from milking chores ("Milk the goats", "Morning milking"...) and 🥛 Milk on a doe's page.`)}</p>`;
  } else {
    const total = sumMilk(rows);
    html += dayRows(rows.map((r) => ({
      date: r.date, am: shown(r.am), pm: shown(r.pm), total: shown(r.lb), other: shown(r.other), running: shown(r.running),
    })), today, [p.word === 'week' ? 'Week' : 'Month', shown(total.am), shown(total.pm), shown(total.lb), '']);
  }
  const byAnimal = milkByAnimal(state, p.from, p.to);
  if (byAnimal.length > 1) {
    html += '<h3>By animal</h3><table class="tbl"><tbody>' + byAnimal.map((r) =>
      `<tr><td>${esc(r.uid === '' ? HERD_SOURCE : r.name)}</td><td>${esc(`${shown(r.lb) || '0'} ${unit}`)}</td>` +
      `<td>${esc(r.days === 1 ? '1 day' : `${r.days} days`)}</td></tr>`).join('') + '</tbody></table>';
  }
  html += periodTable(state, ps, today, milkBuckets(state, milkUid(ps)),
    (lb) => [`${shown(lb) || '0'} ${unit}`, ...(unit === 'lb' ? [] : [`${Math.round(lb)} lb`])],
    { week: '🥛 Milk week by week', month: `🥛 ${ps.month.slice(0, 4)} milk by month` });
  return html + '</section>';
}

function eggCardOf(state: AppState, ps: ProductionPageState, p: ProductionPeriod, today: string): string {
  const rows = eggsByDay(state, p.from, p.to, flockUid(ps));
  let html = `<section class="card"><h2>${esc(`🥚 Eggs - ${p.label}`)}</h2>`;
  if (rows.length === 0) {
    html += `<p class="muted">${esc(`No eggs counted this ${p.word} yet. The counts come from the "Collect eggs, morning" and ` +
      '"Collect eggs, evening" chores (Or Eggs collected on a flock\'s page).')}</p>`;
  } else {
    const total = sumEggs(rows);
    const cell = (n: number): string => (n ? String(n) : '');
    html += dayRows(rows.map((r) => ({
      date: r.date, am: cell(r.am), pm: cell(r.pm), total: String(r.total), other: cell(r.other), running: String(r.running), extra: cell(r.broken),
    })), today, [p.word === 'week' ? 'Week' : 'Month', String(total.am), String(total.pm), String(total.total), '', cell(total.broken)],
    '<th>Thrown out</th>');
  }
  html += periodTable(state, ps, today, eggBuckets(state, flockUid(ps)),
    (n) => [`${n} eggs`, `${round1(n / 12)} dozen`],
    { week: '🥚 Eggs week by week', month: `🥚 ${ps.month.slice(0, 4)} by month` });
  return html + '</section>';
}

function snapshotList(state: AppState, today: string, parentMode: boolean): string {
  const months = [...state.snapshots.keys()].sort().reverse();
  let html = '<section class="card"><h2>📊 Monthly snapshots</h2>';
  if (months.length === 0) {
    html += '<p class="muted">On the 1st of each month a parent device saves last month\'s snapshot: eggs, milk, feed left ' +
      '(Hay, rations, minerals...), money in / out and animals born / sold.</p>';
  } else {
    html += '<ul class="snaplist">' + months.map((m) => {
      const made = readSnapshot(m, state.snapshots.get(m)).made;
      return `<li><a href="${esc(`#/production/snap-${m}`)}">${esc(monthLabel(m))}</a>` +
        (made ? ` <span class="muted">${esc(`Saved ${shortDate(made, today)}`)}</span>` : '') + '</li>';
    }).join('') + '</ul>';
  }
  if (parentMode) html += '<button type="button" class="btn ghost noprint" id="pPreview">Preview this month\'s so far</button>';
  return html + '</section>';
}

export function productionMarkup(state: AppState, ps: ProductionPageState, today: string, parentMode: boolean): string {
  const p = periodOf(ps, today);
  const hasMilk = state.milk.length > 0;
  const showEggs = layingUnits(state).length > 0 || state.eggs.length > 0 || !hasMilk;
  let html = `<section id="${PRODUCTION_ID}"><h1>Production</h1>${topBar(state, ps, p, today)}`;
  if (hasMilk) html += milkBoxes(state, ps, p);
  if (showEggs) html += eggBoxes(state, ps, p);
  const cards = (hasMilk ? milkCardOf(state, ps, p, today) : '') + (showEggs ? eggCardOf(state, ps, p, today) : '');
  html += `<div class="grid2">${cards}</div>`;
  html += meatBatchTable ? meatBatchTable(state, today) : '';
  return html + snapshotList(state, today, parentMode) + '</section>';
}
