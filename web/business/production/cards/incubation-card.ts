// The incubation card of an egg set: the day it is on, the candling, lockdown and hatch days, the result.
import { addDays, daysBetween, isDate, shortDate } from '../../../core/dates';
import { esc } from '../../../core/kit';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { incubationFor, speciesPack } from '../../../animals';
import { latest, unitRecordIndex } from '../production-index';

const figure = (d: Record<string, unknown>, key: string): number => Number(d[key] ?? 0) || 0;

function hatchLine(state: AppState, uid: string): string {
  const hatch = latest((unitRecordIndex(state).dated.get(uid) ?? []).filter((r) => r.type === 'hatch'), 1)[0];
  if (!hatch) return '';
  const hatched = figure(hatch.d, 'hatched');
  const dis = figure(hatch.d, 'dis');
  const clear = figure(hatch.d, 'clear');
  return `<p>${esc(`${hatched} of ${hatched + figure(hatch.d, 'unhatched')} hatched` +
    (dis ? ` · ${dis} died in the shell` : '') + (clear ? ` · ${clear} clear` : '') + '.')}</p>`;
}

export function incubationCard(state: AppState, unit: Unit, today: string): string {
  const pack = speciesPack(unit.species);
  const inc = pack ? incubationFor(pack, unit.subtype) : null;
  if (!inc || !isDate(unit.birth)) return '';
  const set = unit.birth;
  const n = daysBetween(set, today);
  const heading = unit.status === 'hatched' ? 'Hatch result' : `Day ${n} of ${inc.days}`;
  const days: Array<[number, string]> = inc.candles.map((d, i): [number, string] => [d, `Candle #${i + 1}`]);
  if (inc.lockdown) days.push([inc.lockdown, 'Lockdown']);
  days.push([inc.days, 'Hatch']);
  days.sort((a, b) => a[0] - b[0]);
  const rows = days.map(([d, label]) => {
    const cls = n > d ? ' class="past"' : n === d ? ' class="now"' : '';
    return `<tr${cls}><td>${esc(`Day ${d}`)}</td><td>${esc(shortDate(addDays(set, d), today))}</td><td>${esc(label)}</td></tr>`;
  }).join('');
  return `<section class="card inccard"><h3>${esc(heading)}</h3>${hatchLine(state, unit.uid)}` +
    `<table class="tbl"><tbody>${rows}</tbody></table>` + (inc.note ? `<p class="muted">${esc(inc.note)}</p>` : '') + '</section>';
}
