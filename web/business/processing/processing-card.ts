// The processing record of a processed animal, and the line of an animal going to a processor.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit';
import { toDisplayWeight, weightUnit } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { dollars } from '../../shared/money/cents';
import { batchWeightText } from '../meat/meat-terms';
import { dropoffText } from './procday-markup';

export function processingCard(state: AppState, unit: Unit, today: string): string {
  const p = unit.proc;
  if (unit.status !== 'butchered' || !p) return '';
  const units = state.farm.units;
  const w = (kg: number | null): string => batchWeightText(kg, units);
  const rows: Array<[string, string]> = [];
  const place = p.where === 'processor' ? `at ${p.who || 'a processor'}` : 'on the farm';
  rows.push(['Date', `${unit.statusDate ? shortDate(unit.statusDate, today) : ''} · ${place}`]);
  if (p.liveKg !== null) rows.push(['Live weight', w(p.liveKg)]);
  if (p.hangKg !== null) rows.push(['Hanging weight', w(p.hangKg) + (p.liveKg ? ` (${Math.round((p.hangKg / p.liveKg) * 100)}% of live)` : '')]);
  if (p.pkgKg !== null) rows.push(['Take-home meat', w(p.pkgKg) + (p.hangKg ? ` (${Math.round((p.pkgKg / p.hangKg) * 100)}% of hanging)` : '')]);
  if (p.fee !== null) {
    const meatKg = p.pkgKg ?? p.hangKg;
    const per = meatKg ? ` (${dollars(p.fee / toDisplayWeight(meatKg, units))} a ${weightUnit(units)} of meat)` : '';
    rows.push(['Processing bill', dollars(p.fee) + per]);
  }
  if (p.hours !== null) rows.push(['Hours', String(p.hours)]);
  if (p.note) rows.push(['Note', p.note]);
  return `<section class="card" id="procCard"><h3>🔪 Processing day</h3><dl class="kv">${rows.map(([k, v]) => `<dt>${esc(k)}</dt><dd>${esc(v)}</dd>`).join('')}</dl></section>`;
}

export function toProcessorLine(state: AppState, unit: Unit, today: string): string {
  const booking = unit.toProc;
  if (!booking) return '';
  const p = state.processors.get(booking.pid);
  const instr = p?.instr[unit.species];
  return `<p><b>${esc(`🚚 Going to ${p?.name ?? 'a processor'}`)}</b>${booking.dropoff ? esc(` · drop-off ${dropoffText(booking.dropoff, today)}`) : ''}</p>` +
    (instr ? `<p class="small muted">${esc(instr)}</p>` : '');
}
