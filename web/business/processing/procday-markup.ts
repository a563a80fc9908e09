// The processing-day checklist page: the lists, the timer box, helpers, the processor card, one card
// per section and the closing card.
import { clockText as timeOfDay, shortDate } from '../../core/dates';
import { esc } from '../../core/kit';
import type { AppState } from '../../core/state/app-state';
import type { ProcessingDay, Processor } from '../../core/state/types/money';
import type { Unit } from '../../core/state/unit-types';
import { dollars } from '../../shared/money/cents';
import { CHECKLIST_NAMES, DROPOFF_ITEM, type ChecklistSection } from './checklist-data';
import { elapsedMinutes, processingMinutesText, tickKey } from './processing-model';
import { latestQuote } from './processor-terms';

export const PROCDAY_ID = 'procDayPg';

/** What was typed and not yet saved, kept across redraws. */
export interface ProcDayDraft {
  adults?: string;
  youth?: string;
  note?: string;
}

export interface ProcDayView {
  unit: Unit;
  day: ProcessingDay;
  sections: ChecklistSection[];
  parent: boolean;
  now: number;
  today: string;
  draft: ProcDayDraft;
}

export function clockText(day: ProcessingDay, now: number): string {
  const m = elapsedMinutes(day, now);
  return m === null ? '-' : processingMinutesText(m);
}

export const clockLabel = (day: ProcessingDay): string => (day.start && !day.end ? '⏱ running' : day.start ? 'Stopped' : 'Timer');

export function itemCount(sections: readonly ChecklistSection[]): number {
  return sections.reduce((n, s) => n + s.items.length, 0);
}

export function tickedCount(day: ProcessingDay, sections: readonly ChecklistSection[]): number {
  const ticks = new Set(day.ticks);
  return sections.reduce((n, s) => n + s.items.filter((i) => ticks.has(tickKey(s.title, i))).length, 0);
}

/** "<short date> <time>" of a drop-off "YYYY-MM-DDTHH:MM", the time in the device's own format. */
export function dropoffText(dropoff: string, today: string): string {
  const [h, m] = [Number(dropoff.slice(11, 13)), Number(dropoff.slice(14, 16))];
  const time = Number.isFinite(h) && Number.isFinite(m) && dropoff.length >= 16
    ? timeOfDay(new Date(2000, 0, 1, h, m))
    : '';
  return `${shortDate(dropoff.slice(0, 10), today)}${time ? ` ${time}` : ''}`;
}

export function bestRatings(p: Processor, n: number): string {
  return [...p.ratings].sort((a, b) => b.score - a.score).slice(0, n).map((r) => `${r.what} ${r.score}/10`).join(' · ');
}

function processorCard(state: AppState, v: ProcDayView): string {
  const processors = [...state.processors.values()].sort((a, b) => a.name.localeCompare(b.name));
  const booking = v.unit.toProc ?? null;
  const chosen = booking ? state.processors.get(booking.pid) ?? null : null;
  let html = '<section class="card" id="pdProc"><h3>🚚 Processor</h3>';
  if (processors.length) {
    html += `<label for="pdPid">Processor</label><select id="pdPid"><option value="">- Pick -</option>` +
      processors.map((p) => `<option value="${esc(p.id)}"${chosen?.id === p.id ? ' selected' : ''}>${esc(p.name)}</option>`).join('') + '</select>' +
      `<label for="pdDrop">Drop-off</label><input type="datetime-local" id="pdDrop" value="${esc(booking?.dropoff ?? '')}">`;
  } else html += '<p class="muted">No processors yet.</p>';
  if (v.parent) {
    html += '<div class="bar"><button type="button" class="btn ghost" data-pd="addproc">+ Add a processor</button>' +
      (chosen ? `<button type="button" class="btn ghost" data-pd="openproc">${esc(`Open ${chosen.name}`)}</button>` : '') + '</div>';
  }
  if (chosen) {
    const instr = chosen.instr[v.unit.species];
    if (instr) html += `<p>${esc(`Their instructions: ${instr}`)}</p>`;
    const quote = latestQuote(chosen);
    if (quote) html += `<p>${esc(`Latest quote: ${quote.text}` + (quote.amount !== null ? ` (${dollars(quote.amount)})` : ''))} <small>${esc(shortDate(quote.date, v.today))}</small></p>`;
    const liked = bestRatings(chosen, 3);
    if (liked) html += `<p>${esc(`The family liked most: ${liked}`)}</p>`;
  }
  return html + '</section>';
}

function sectionCard(v: ProcDayView, s: ChecklistSection, index: number): string {
  const ticks = new Set(v.day.ticks);
  const items = s.items.map((item, i) => {
    const key = tickKey(s.title, item);
    const drop = item === DROPOFF_ITEM && v.unit.toProc?.dropoff ? ` (${dropoffText(v.unit.toProc.dropoff, v.today)})` : '';
    return `<label class="chk"><input type="checkbox" data-tick="${esc(key)}" id="pdT${index}-${i}"${ticks.has(key) ? ' checked' : ''}> ${esc(item + drop)}</label>`;
  }).join('');
  return `<section class="card"><h3>${esc(s.title)}</h3>${items}</section>`;
}

export function procDayMarkup(state: AppState, v: ProcDayView): string {
  const { day, unit } = v;
  const chips = CHECKLIST_NAMES.map((c) =>
    `<button type="button" class="chip${c.key === day.list ? ' on' : ''}" data-list="${c.key}" aria-pressed="${c.key === day.list}">${esc(c.name)}</button>`).join('');
  const timerButton = !day.start ? '▶ Start the timer' : !day.end ? '■ Stop the timer' : 'Start again';
  const helper = (id: string, label: string, stored: number | null, typed: string | undefined): string =>
    `<label for="${id}">${esc(label)}</label><input type="number" min="0" step="1" id="${id}" value="${esc(typed ?? (stored === null ? '' : String(stored)))}">`;
  return `<section id="${PROCDAY_ID}"><p><a href="#/animal/${esc(encodeURIComponent(unit.uid))}">${esc(`‹ ${unit.name}`)}</a></p>` +
    '<h1>✅ Processing checklist</h1>' +
    `<div class="bar" role="group" aria-label="Checklist">${chips}</div>` +
    `<div class="stats"><div class="stat"><b id="pdClock">${esc(clockText(day, v.now))}</b><span id="pdClockL">${esc(clockLabel(day))}</span></div>` +
    `<div class="stat"><b id="pdTicked">${esc(`${tickedCount(day, v.sections)} / ${itemCount(v.sections)}`)}</b><span>ticked</span></div></div>` +
    `<div class="bar"><button type="button" class="btn" data-pd="timer">${esc(timerButton)}</button></div>` +
    helper('pdAdults', 'Adult helpers', day.adults, v.draft.adults) + helper('pdYouth', 'Youth helpers', day.youth, v.draft.youth) +
    (day.list === 'processor' ? processorCard(state, v) : '') +
    v.sections.map((s, i) => sectionCard(v, s, i)).join('') +
    `<section class="card"><label for="pdNote">Note</label><textarea id="pdNote" placeholder="Anything to remember for next time">${esc(v.draft.note ?? day.note)}</textarea>` +
    '<div class="bar"><button type="button" class="btn" data-pd="finish">Finish → 🔪 Processing day</button></div>' +
    `<p class="muted">${esc(v.parent ? 'Change the list in Settings › Processing.' : 'A parent can change the list in Settings › Processing.')}</p></section></section>`;
}

export function missingUnitMarkup(): string {
  return `<section id="${PROCDAY_ID}"><h1>Processing checklist</h1><p>That animal isn't here. <a href="#/animals">Animals</a></p></section>`;
}
