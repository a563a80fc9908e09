// The horse card as a whole: papers, farrier, worms, the daily-care half and the emergency card.
import { dollars } from '../../shared/money/cents';
import { horseContacts } from '../calls/horse-contacts';
import { callHistory } from '../calls/call-texts';
import { shortDate } from '../../core/dates';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { esc } from '../../core/kit/escape';
import { readNumber } from '../../core/state/event-data';
import type { AppState } from '../../core/state/app-state';
import type { HorsePaper } from '../../core/state/types/animals';
import type { Unit } from '../../core/state/unit-types';
import { routeHref } from '../../core/shell/location';
import { paperWord } from '../care/care-words';
import { farrierCycleDays, nextFarrierDate, weeksText } from './farrier-cycle';
import { horseSection, type HorseView } from './horse-section';
import { expiryClass, expiryText } from './paper-expiry';
import { miniButton, sectionHead } from './section-parts';
import { datedOf, dewormings, shedderClass } from './worm-counts';

const thumb = (picture: string | null | undefined): string =>
  picture ? `<img class="hthumb" data-pic="${esc(picture)}" alt=""> ` : '';

const styled = (cls: string, text: string): string => (cls ? `<span class="${cls}">${esc(text)}</span>` : esc(text));

/** Papers with an expiry first, soonest first; those without one last. */
export function papersByExpiry(papers: readonly HorsePaper[]): HorsePaper[] {
  return [...papers].sort((a, b) => (a.expires ?? '9999').localeCompare(b.expires ?? '9999'));
}

function papersPart(unit: Unit, view: HorseView): string {
  const papers = papersByExpiry(unit.horse?.papers ?? []);
  const head = sectionHead('📄 Papers', view.parent ? miniButton('paper', '+ Add a paper') : '');
  if (papers.length === 0) {
    return head + '<p class="muted">No papers yet. Add the Coggins with its expiry date (it reminds you a month before), registration papers, health certificates - with a photo of each.</p>';
  }
  return head + '<ul class="hlist">' + papers.map((p) => {
    const parts = [
      `<b>${esc(paperWord(p.kind))}</b>${p.number ? ` #${esc(p.number)}` : ''}`,
      p.issued ? `${p.kind === 'coggins' ? 'drawn' : 'issued'} ${esc(shortDate(p.issued, view.today))}` : '',
      p.expires ? styled(expiryClass(p.expires, view.today), expiryText(p.expires, view.today)) : '',
      esc(p.vet), esc(p.note),
    ].filter(Boolean);
    return `<li>${thumb(p.photo)}${parts.join(' · ')}` +
      (view.parent ? ` <span class="noprint">${miniButton('paper', 'Edit', ` data-id="${esc(p.id)}"`)}</span>` : '') + '</li>';
  }).join('') + '</ul>';
}

function farrierPart(state: AppState, unit: Unit, view: HorseView): string {
  const visits = datedOf(state, unit.uid, 'farrier');
  const last = visits[0];
  const cycle = farrierCycleDays(unit);
  const who = (v: typeof last): string => String(v?.d.who ?? '');
  let line = last
    ? `Last: <b>${esc(shortDate(last.date, view.today))}</b> (${esc(String(last.d.work ?? '') || 'visit')}${who(last) ? ` - ${esc(who(last))}` : ''})`
    : 'No visits recorded yet.';
  line += ` · every <b>${esc(weeksText(cycle.days))}</b> weeks` + (cycle.own ? '' : ' (Usual - set this horse\'s own)');
  if (last) {
    const next = nextFarrierDate(unit, last.date);
    const cls = expiryClass(next, view.today);
    line += ` · next about <b${cls ? ` class="${cls}"` : ''}>${esc(shortDate(next, view.today))}</b>`;
  }
  if (view.parent) line += ` <span class="noprint">${miniButton('cycle', 'Change')}</span>`;
  const list = visits.slice(0, 4).map((v) => {
    const mid = typeof v.d.mid === 'string' ? v.d.mid : '';
    const money = mid ? state.money.get(mid) : undefined;
    // The bill is a cost: shown on parent devices only.
    const cost = money && view.parent ? `${esc(dollars(money.amount))}${money.photo ? ` ${thumb(money.photo)}` : ''}` : '';
    const parts = [esc(shortDate(v.date, view.today)), esc(String(v.d.work ?? '') || 'Visit'), esc(who(v)), cost.trim(), esc(String(v.d.note ?? ''))];
    return `<li>${parts.filter(Boolean).join(' · ')} ${fixButtons(v.id, state)}</li>`;
  }).join('');
  return sectionHead('🔨 Farrier', miniButton('farrier', '+ Farrier visit')) + `<p>${line}</p>` + (list ? `<ul class="hlist">${list}</ul>` : '');
}

function wormsPart(state: AppState, unit: Unit, view: HorseView): string {
  const counts = datedOf(state, unit.uid, 'fec');
  const last = counts[0];
  let html = sectionHead('🪱 Worms', miniButton('fec', '+ Fecal egg count'));
  if (last) {
    const epg = readNumber(last.d.epg) ?? 0;
    const shed = shedderClass(epg);
    const drop = readNumber(last.d.drop);
    html += `<p>Last count <b>${esc(epg)} EPG</b> on ${esc(shortDate(last.date, view.today))} - ${styled(shed.cls, shed.text)}` +
      (last.d.after ? ` <small>(After deworming${drop !== null ? `: ${esc(drop)}% drop` : ''})</small>` : '') + '</p>';
  } else {
    html += '<p>No fecal egg counts yet.</p>';
  }
  if (counts.length > 1) {
    html += `<p class="muted">Earlier: ${esc(counts.slice(1, 5).map((c) => `${shortDate(c.date, view.today)} ${readNumber(c.d.epg) ?? 0} EPG`).join(' · '))}</p>`;
  }
  const wormers = dewormings(state, unit.uid).slice(0, 4);
  html += wormers.length > 0
    ? '<p>Dewormed: ' + wormers.map((w) => `${esc(shortDate(w.date, view.today))} <b>${esc(w.product)}</b>${w.active ? ` (${esc(w.active)})` : ''}`).join(' · ') + '</p>'
    : '<p>No dewormers recorded (💉 Treatment records them).</p>';
  return html + '<p class="muted small">Shedder levels are the AAEP\'s guide (Under 200 EPG low, 200-500 moderate, over 500 high) - your vet decides when and what to deworm with. A count 10-14 days after deworming shows whether the dewormer worked.</p>';
}

function emergencyPart(state: AppState, unit: Unit, view: HorseView): string {
  return sectionHead('🚑 Emergency card', '') + horseContacts(unit) +
    `<p><a class="btn" href="${esc(routeHref('horsecard', unit.uid))}">Open the emergency card</a>` +
    (view.parent ? ` <button type="button" class="btn ghost" data-h="card">Edit the card</button>` : '') + '</p>' +
    callHistory(state, unit, false, view.today);
}

/** The "🐴 Horse care" card of a horse's page. */
export function horsePapersSection(state: AppState, unit: Unit, view: HorseView): string {
  const sec = (html: string): string => `<div class="hsec">${html}</div>`;
  return `<section class="card horsecard" data-uid="${esc(unit.uid)}"><h2>🐴 Horse care</h2>` +
    sec(papersPart(unit, view)) + sec(farrierPart(state, unit, view)) + sec(wormsPart(state, unit, view)) +
    horseSection(state, unit, view) + sec(emergencyPart(state, unit, view)) + '</section>';
}
