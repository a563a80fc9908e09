// The hive card: the latest inspections and mite checks, and the queen and colony events.
import { localToday, shortDate } from '../../../core/dates';
import { fixButtons } from '../../../core/fixes';
import { esc } from '../../../core/kit';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { sentenceCase } from '../../../animals';
import { COLONY_EVENTS, MITE_METHODS, QUEEN_CELL_KINDS } from '../colony-events';
import { miteRule } from '../forms/hive-forms';
import { latest, unitRecordIndex } from '../production-index';

const text = (v: unknown): string => (typeof v === 'string' || typeof v === 'number' ? String(v) : '');
const yesNo = (v: unknown): string => (v === 'yes' ? '✓' : v === 'no' ? '✗' : '-');

function inspections(state: AppState, uid: string, today: string): string {
  const list = latest(unitRecordIndex(state).inspections.get(uid), 8);
  if (list.length === 0) return '<p class="muted">No inspections yet.</p>';
  const rows = list.map((r) => {
    const cells = text(r.d.qcells);
    const cellWords = cells && cells !== 'none' ? (QUEEN_CELL_KINDS.find((k) => k.code === cells)?.label ?? sentenceCase(cells)) : '-';
    return `<tr><td>${esc(shortDate(r.date, today))}</td><td>${yesNo(r.d.queen)}</td><td>${yesNo(r.d.eggs)}</td>` +
      `<td>${esc(text(r.d.brood) || '-')}</td><td>${esc(text(r.d.frames) || '-')}</td><td>${esc(cellWords)}</td></tr>`;
  }).join('');
  return '<div class="hscroll"><table class="tbl"><thead><tr><th>Date</th><th>Queen</th><th>Eggs</th><th>Brood</th><th>Frames</th><th>Cells</th></tr></thead>' +
    `<tbody>${rows}</tbody></table></div>`;
}

function mites(state: AppState, unit: Unit, today: string): string {
  const list = latest(unitRecordIndex(state).mites.get(unit.uid), 8);
  if (list.length === 0) return '<p class="muted">No mite checks yet - Check at least monthly in season.</p>';
  const rows = list.map((m) => {
    const threshold = miteRule(state, unit, m.date).threshold;
    const method = MITE_METHODS.find((x) => x.code === m.method)?.label ?? m.method;
    return `<tr><td>${esc(shortDate(m.date, today))}</td><td><b${m.per100 >= threshold ? ' class="bad"' : ''}>${esc(m.per100)}</b> ` +
      `<span class="muted">${esc(`(${m.mites}/${m.sampled} ${method})`)}</span></td><td>${esc(threshold)} ${fixButtons(m.id, state)}</td></tr>`;
  }).join('');
  return `<div class="hscroll"><table class="tbl"><thead><tr><th>Date</th><th>Per 100</th><th>Threshold</th></tr></thead><tbody>${rows}</tbody></table></div>`;
}

function events(state: AppState, uid: string, today: string): string {
  const list = latest(unitRecordIndex(state).dated.get(uid), 12);
  if (list.length === 0) return '';
  const lines = list.map((r) => {
    const label = COLONY_EVENTS.find((e) => e.code === r.type)?.label ?? sentenceCase(r.type);
    let line = `${shortDate(r.date, today)} ${label}`;
    if (text(r.d.queen)) line += ` - ${text(r.d.queen)}`;
    if (r.type === 'harvest') line += ` - ${text(r.d.amount)} ${text(r.d.unit)}`;
    return `<li>${esc(line)} ${fixButtons(r.id, state)}</li>`;
  }).join('');
  return `<h4>Queen and colony events</h4><ul class="plain">${lines}</ul>`;
}

export function hiveCard(state: AppState, unit: Unit, today: string = localToday()): string {
  return '<section class="card hivecard"><div class="cols">' +
    `<div><h3>Inspections</h3>${inspections(state, unit.uid, today)}</div><div><h3>Mites</h3>${mites(state, unit, today)}</div></div>` +
    `${events(state, unit.uid, today)}</section>`;
}
