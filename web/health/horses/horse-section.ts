// The daily-care half of the horse card: boarding, turnout, feeding chart, blanketing, riding and heats.
import { dollars, fromCents, sumCents } from '../../shared/money/cents';
import { telLink } from '../calls/tel-links';
import { shortDate } from '../../core/dates';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { esc } from '../../core/kit/escape';
import { readNumber } from '../../core/state/event-data';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { isBreedingMare, nextMareHeat } from '../care/mare-heat';
import { boardStatement } from './board-math';
import { apartMates, horseName } from './horse-list';
import { routeHref } from '../../core/shell/location';
import { degreeWord, miniButton, sectionHead } from './section-parts';
import { datedOf } from './worm-counts';

export interface HorseView {
  parent: boolean;
  today: string;
}

function boardingPart(state: AppState, unit: Unit, view: HorseView): string {
  const board = unit.horse?.board;
  const on = board?.on === true;
  if (!on && !view.parent) return '';
  let html = sectionHead('🏠 Boarding', view.parent ? miniButton('board', on ? 'Change' : 'Set up') : '');
  if (!board || !on) {
    return html + '<p class="muted">Not a boarder. Set up boarding to keep its rate, extra charges, payments and a monthly statement for the owner.</p>';
  }
  const card = unit.horse!.card;
  const owner = String(card.owner ?? '');
  const phone = String(card.ownerPhone ?? '');
  // The rate and the balance are money: only a parent device shows them.
  const terms = (owner ? `Owner <b>${esc(owner)}</b>${phone ? ` ${telLink(phone, { uid: unit.uid, role: 'owner', name: owner })}` : ''}${view.parent ? ' · ' : ''}` : '') +
    (view.parent ? `<b>${esc(dollars(board.rate))}</b> a ${esc(board.per)}` : '') +
    (board.start ? ` · since ${esc(shortDate(board.start, view.today))}` : '') +
    (board.end ? ` · until ${esc(shortDate(board.end, view.today))}` : '') +
    (board.includes ? ` · includes ${esc(board.includes)}` : '');
  const month = view.today.slice(0, 7);
  const s = boardStatement(state, unit, month);
  const extras = fromCents(sumCents(s.charges.map((c) => c.amount)));
  const paid = fromCents(sumCents(s.payments.map((p) => p.amount)));
  const sums = `This month so far: board ${esc(dollars(s.board))}` +
    (s.charges.length > 0 ? ` + extras ${esc(dollars(extras))}` : '') +
    (s.prev !== 0 ? ` + earlier balance ${esc(dollars(s.prev))}` : '') +
    ` − paid ${esc(dollars(paid))} = <b class="${s.due > 0 ? 'hwarn' : ''}">${esc(dollars(s.due))} owed</b>`;
  html += view.parent ? `<p>${terms}</p><p>${sums}</p>` : `<p>${terms.replace(/^ · /, '')}</p>`;
  if (view.parent) {
    html += `<p class="noprint">${miniButton('charge', '+ Extra charge')} ${miniButton('pay', '+ Payment')} ` +
      `<a href="${esc(routeHref('boardstmt', `${unit.uid}|${month}`))}">📄 Monthly statement</a></p>`;
  }
  return html;
}

function turnoutPart(state: AppState, unit: Unit, view: HorseView): string {
  const horse = unit.horse;
  const group = horse?.turnout ?? '';
  const apart = (horse?.apart ?? []).map((uid) => state.units.get(uid)).filter((u): u is Unit => u !== undefined && !u.removedAt);
  const line = (group ? `Group <b>${esc(group)}</b>` : 'No turnout group set.') +
    (apart.length > 0 ? ' · keep apart from ' + apart.map((u) => `<a href="${esc(routeHref('animal', u.uid))}">${esc(horseName(u))}</a>`).join(', ') : '') +
    ' · <a href="#/horses">Barn sheet</a>';
  const mates = apartMates(state, unit);
  const warning = mates.length > 0
    ? `<p class="hwarn">${esc(`⚠ In the same turnout group as ${mates.map(horseName).join(', ')} - marked to be kept apart.`)}</p>`
    : '';
  return sectionHead('🌳 Turnout', view.parent ? miniButton('turnout', 'Change') : '') + `<p>${line}</p>` + warning;
}

function feedingPart(unit: Unit, view: HorseView): string {
  const horse = unit.horse;
  const rows = horse?.feed ?? [];
  const head = sectionHead('🌾 Feeding chart', view.parent ? miniButton('feed', rows.length > 0 ? 'Change' : 'Set up') : '');
  if (rows.length === 0) return head + '<p class="muted">No feeding chart yet.</p>';
  // On a phone the chart scrolls inside its own box rather than push the page sideways.
  const table = '<div class="hscroll"><table class="tbl"><thead><tr><th>Feed</th><th>Morning</th><th>Midday</th><th>Evening</th><th></th></tr></thead><tbody>' +
    rows.map((r) => `<tr><td>${esc(r.what)}</td><td>${esc(r.am)}</td><td>${esc(r.mid)}</td><td>${esc(r.pm)}</td><td class="muted">${esc(r.note)}</td></tr>`).join('') +
    '</tbody></table></div>';
  const earlier = horse?.feedHist?.length ?? 0;
  const since = `Since ${esc(shortDate(horse?.feedFrom ?? view.today, view.today))}.` +
    (earlier > 0 ? ` <a href="#" role="button" data-h="hist">Earlier charts (${earlier})</a>` : '') +
    (view.parent ? ` <span class="noprint">${miniButton('chores', 'Add as chores')}</span>` : '');
  return head + table + `<p>${since}</p>`;
}

function blanketPart(state: AppState, unit: Unit, view: HorseView): string {
  const horse = unit.horse;
  const bands = horse?.blanket ?? [];
  const head = sectionHead('🧥 Blanketing', view.parent ? miniButton('blanket', 'Change') : '');
  if (bands.length === 0) return head + '<p class="muted">No blanketing chart - set the temperatures where this horse gets each blanket.</p>';
  const degrees = degreeWord(state);
  return head + '<p>' + bands.map((b) => `below ${esc(b.below)}${esc(degrees)}: <b>${esc(b.blanket)}</b>`).join(' · ') +
    (horse?.clipped ? ' · <i>clipped</i>' : '') + '</p>';
}

function ridingPart(state: AppState, unit: Unit, view: HorseView): string {
  const rides = datedOf(state, unit.uid, 'ride');
  const head = sectionHead('🏇 Riding / Exercise', miniButton('ride', '+ Ride / Exercise'));
  if (rides.length === 0) return head + '<p class="muted">Nothing logged yet.</p>';
  const month = rides.filter((r) => r.date.slice(0, 7) === view.today.slice(0, 7));
  const minutes = month.reduce((t, r) => t + (readNumber(r.d.mins) ?? 0), 0);
  const list = rides.slice(0, 5).map((r) => {
    const mins = readNumber(r.d.mins);
    const parts = [shortDate(r.date, view.today), String(r.d.kind ?? '') || 'Ride', mins ? `${mins} min` : '', String(r.d.who ?? ''), String(r.d.note ?? '')];
    return `<li>${esc(parts.filter(Boolean).join(' · '))} ${fixButtons(r.id, state)}</li>`;
  }).join('');
  return head + `<p>This month: <b>${minutes} min</b> in ${month.length} sessions.</p><ul class="hlist">${list}</ul>`;
}

function heatPart(state: AppState, unit: Unit, view: HorseView): string {
  if (!isBreedingMare(state, unit)) return '';
  const last = datedOf(state, unit.uid, 'heat')[0];
  const signs = Array.isArray(last?.d.signs) ? last.d.signs.map(String) : [];
  const next = nextMareHeat(state, unit);
  const line = last
    ? `Last heat <b>${esc(shortDate(last.date, view.today))}</b>${signs.length > 0 ? ` (${esc(signs.join(', '))})` : ''}`
    : 'No heats recorded yet.';
  return sectionHead('🌸 Heat cycle', miniButton('heat', '+ Heat')) +
    `<p>${line}${next ? ` · next about ${esc(shortDate(next, view.today))} (Day 21)` : ''}</p>` +
    '<p class="muted small">Mares cycle about every 21 days (19-22), mostly spring to fall. Only shown for mares kept for breeding.</p>';
}

/** The daily-care half of the horse card. */
export function horseSection(state: AppState, unit: Unit, view: HorseView): string {
  return [boardingPart(state, unit, view), turnoutPart(state, unit, view), feedingPart(unit, view),
    blanketPart(state, unit, view), ridingPart(state, unit, view), heatPart(state, unit, view)]
    .filter(Boolean).map((part) => `<div class="hsec">${part}</div>`).join('');
}
