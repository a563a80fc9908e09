// One month's snapshot as a page: stored, or a preview of this month so far.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit';
import { dollars } from '../../shared/money/cents';
import { round1 } from './by-day';
import { milkAmountText } from './milk';
import { monthLabel } from '../../shared/calendar/months';
import { MONTH_NAMES } from '../../shared/calendar/names';
import type { SnapshotData } from './snapshot-data';
import { changeBox, statBoxes, type StatBox } from './stat-boxes';

function eggsSection(d: SnapshotData): string {
  const e = d.eggs;
  if (d.milk && e.total === 0 && e.flocks.length === 0) return '';
  let html = '<section class="card"><h2>🥚 Eggs</h2>';
  if (e.total === 0) html += '<p class="muted">No eggs counted.</p>';
  else {
    const boxes: StatBox[] = [
      { value: String(e.total), label: `Eggs (${e.dozens} dozen)` },
      { value: String(e.am), label: 'Morning' },
      { value: String(e.pm), label: 'Evening' },
      { value: String(e.perDay), label: 'A day' },
      changeBox(e.total - e.prevTotal, String(Math.abs(e.total - e.prevTotal)), `Vs the month before (${e.prevTotal})`),
    ];
    if (e.broken > 0) boxes.push({ value: String(e.broken), label: 'Thrown out', tone: 'bad' });
    html += statBoxes(boxes);
  }
  if (e.flocks.length) {
    html += '<table class="tbl"><thead><tr><th>Flock</th><th>Eggs</th><th>Birds</th><th>Lay rate</th></tr></thead><tbody>' +
      e.flocks.map((f) => `<tr><td>${esc(f.name)}</td><td>${esc(f.eggs)}</td><td>${esc(f.birds)}</td>` +
        `<td>${f.layRate === null ? '' : esc(`${f.layRate}%`)}</td></tr>`).join('') + '</tbody></table>';
  }
  return html + '</section>';
}

function milkSection(d: SnapshotData): string {
  const m = d.milk;
  if (!m) return '';
  const u = m.unit;
  const shown = (lb: number): string => milkAmountText(lb, u);
  const change = m.lb - m.prevLb;
  const boxes: StatBox[] = [
    { value: `${shown(m.lb) || '0'} ${u}`, label: u === 'lb' ? 'Milk' : `Milk (${Math.round(m.lb)} lb)` },
    { value: shown(m.am) || '0', label: 'Morning' },
    { value: shown(m.pm) || '0', label: 'Evening' },
    { value: shown(m.perDay) || '0', label: 'A day milked' },
    changeBox(change, `${shown(Math.abs(change)) || '0'} ${u}`, `Vs the month before (${shown(m.prevLb) || '0'} ${u})`),
    { value: String(m.days), label: 'Days milked' },
  ];
  const rows = m.animals.map((r) => `<tr><td>${esc(r.name)}</td><td>${esc(shown(r.lb))}</td><td>${esc(r.days)}</td></tr>`).join('');
  return `<section class="card"><h2>🥛 Milk</h2>${statBoxes(boxes)}` +
    `<table class="tbl"><thead><tr><th>From</th><th>${esc(`Milk (${u})`)}</th><th>Days</th></tr></thead><tbody>${rows}</tbody></table></section>`;
}

const daysText = (n: number): string => (n === 1 ? '1 day' : `${n} days`);

function feedSection(d: SnapshotData, today: string): string {
  let html = '<section class="card"><h2>🌾 Feed and supplies left</h2>';
  if (d.feeds.length === 0) {
    return html + '<p class="muted">No feeds yet. Add each one on the Feed page (Hay, chicken / goat / swine ration, minerals...) ' +
      'and the snapshot shows what\'s left and when it runs out.</p></section>';
  }
  const monthName = MONTH_NAMES[Number(d.month.slice(5, 7)) - 1] ?? '';
  html += '<table class="tbl"><thead><tr><th>Feed</th><th>On hand</th><th>Used a day</th><th>Lasts</th><th>Runs out</th>' +
    `<th>${esc(`Bought in ${monthName}`)}</th></tr></thead><tbody>`;
  html += d.feeds.map((f) => `<tr${f.low ? ' class="bad"' : ''}><td>${esc(f.name + (f.low ? ' ⚠' : ''))}</td>` +
    `<td>${esc(`${Math.round(f.onHand)} ${f.unit}`)}</td><td>${esc(f.perDay ? `${round1(f.perDay)} ${f.unit}` : '')}</td>` +
    `<td>${esc(f.daysLeft === null ? '' : daysText(f.daysLeft))}</td><td>${esc(f.runOut ? shortDate(f.runOut, today) : '')}</td>` +
    `<td>${esc(f.bought ? `${Math.round(f.bought)} ${f.unit}` : '')}</td></tr>`).join('');
  return html + '</tbody></table><p class="muted">Estimates from the Feed page: what was bought, the rations (Or feedings logged) ' +
    'and the last recount. Add hay, minerals, each ration as a feed there to see them here.</p></section>';
}

function moneyAndAnimals(d: SnapshotData): string {
  const net = d.money.net;
  const money = '<section class="card"><h2>💲 Money (Farm)</h2><dl>' +
    `<dt>In</dt><dd>${esc(dollars(d.money.income))}</dd><dt>Out</dt><dd>${esc(dollars(d.money.expense))}</dd>` +
    `<dt>${net < 0 ? 'Loss' : 'Profit'}</dt><dd class="${net < 0 ? 'bad' : 'good'}">${esc(dollars(net))}</dd></dl></section>`;
  const a = d.animals;
  const animals = '<section class="card"><h2>🐐 Animals</h2><dl>' +
    `<dt>Born</dt><dd>${esc(a.born)}</dd><dt>Sold</dt><dd>${esc(a.sold)}</dd><dt>Died</dt><dd>${esc(a.died)}</dd>` +
    `<dt>Processed</dt><dd>${esc(a.butchered)}</dd><dt>On the farm now</dt><dd>${esc(`${a.active} animals / groups`)}</dd>` +
    `<dt>Chores done</dt><dd>${esc(d.chores.done)}</dd></dl></section>`;
  return `<div class="grid2">${money}${animals}</div>`;
}

/** The snapshot page of the month: stored data, a preview, or the note that there is none. */
export function snapshotPageMarkup(month: string, data: SnapshotData | null, preview: boolean, today: string): string {
  const label = monthLabel(month);
  if (!data) {
    return `<section id="snapPg"><h1>Snapshot</h1><p>${esc(`No snapshot for ${label}.`)}</p><a href="#/production">Back</a></section>`;
  }
  const line = preview
    ? 'Not saved - The real one is saved on the 1st.'
    : `Saved ${shortDate(data.made || today, today)} - What the farm looked like at the end of the month.`;
  return '<section id="snapPg" class="snappg"><a class="back noprint" href="#/production">‹ Production</a>' +
    `<h1>${esc(`📊 ${label}${preview ? ' - So far (Preview)' : ''}`)}</h1>` +
    `<div class="bar"><span class="muted">${esc(line)}</span>` +
    '<button type="button" class="btn ghost noprint" id="snapPrint">Print / Save</button></div>' +
    eggsSection(data) + milkSection(data) + feedSection(data, today) + moneyAndAnimals(data) + '</section>';
}
