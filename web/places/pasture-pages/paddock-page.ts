// The page of one paddock (#/pastures/<path>): its card, its grass log, its moves and a season report.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { mayChange } from '../../core/authority/device-authority';
import { placeHref } from '../locations-card';
import { leafName } from '../../core/queries/place-list';
import { heightText, isMetric } from '../pastures/measure';
import { daysOn, grassChecksAt, grazeLabel, grazesAt, paddockAt, paddockStatus, plannedOutDate } from '../pastures/queries';
import { headText } from './head-text';
import { paddockCard } from './paddock-card';
import type { PastureView } from './pasture-view';
import { seasonReportCard, type ReportChoice } from './season-report';

export const PASTURES_ROOT = 'pastPg';

function mayFix(view: PastureView, record: { dev: string; at: string }): boolean {
  return mayChange(record, view.deviceId(), view.parent(), view.now());
}

function grassLog(view: PastureView, place: string): string {
  const metric = isMetric(view.state());
  const today = view.today();
  const checks = [...grassChecksAt(view.state(), place)].reverse();
  const rows = checks
    .map(
      (c) =>
        `<tr><td>${esc(shortDate(c.date, today))}</td><td>${esc(heightText(c.cm, metric))}</td><td>${esc(c.cond)}</td>` +
        `<td>${c.photo ? `<img class="thumb" data-photo="${esc(c.photo)}" alt="Grass picture">` : ''}${c.note ? ` <span class="muted">${esc(c.note)}</span>` : ''}</td>` +
        `<td>${mayFix(view, c) ? `<button class="mini" type="button" data-pa="fixcheck" data-id="${esc(c.id)}" title="Correct it">✏️</button>` : ''}</td></tr>`,
    )
    .join('');
  return (
    `<section class="card grassLog"><h2>🌱 Grass log</h2>` +
    (checks.length > 0
      ? `<div class="hscroll"><table class="tbl"><tr><th>Date</th><th>Height</th><th>Condition</th><th></th><th></th></tr>${rows}</table></div>`
      : '<p class="muted">No grass checks yet.</p>') +
    `<button class="mini" type="button" data-pa="check" data-loc="${esc(place)}">+ Grass check</button></section>`
  );
}

function movesCard(view: PastureView, place: string): string {
  const state = view.state();
  const today = view.today();
  const stays = [...grazesAt(state, place)].reverse();
  const rows = stays
    .map((g) => {
      const planned = plannedOutDate(g);
      const out = g.out !== null ? esc(shortDate(g.out, today)) : `<i>On now</i>${planned ? esc(` (planned ${shortDate(planned, today)})`) : ''}`;
      const who =
        esc(grazeLabel(state, g)) + (g.split ? ' (split off)' : '') + (g.note ? ` <small class="muted">${esc(g.note)}</small>` : '');
      const head = headText(g.heads) || '-';
      const days = `${daysOn(g, today)}${g.days !== null && g.days > 0 ? ` / ${g.days}` : ''}`;
      const fix = mayFix(view, g) ? `<button class="mini" type="button" data-pa="fixmove" data-gid="${esc(g.gid)}" title="Correct it">✏️</button>` : '';
      return `<tr><td>${esc(shortDate(g.date, today))}</td><td>${out}</td><td>${who}</td><td>${esc(head)}</td><td>${esc(days)}</td><td>${fix}</td></tr>`;
    })
    .join('');
  return (
    `<section class="card movesCard"><h2>➡ Moves</h2>` +
    (stays.length > 0
      ? `<div class="hscroll"><table class="tbl"><tr><th>In</th><th>Out</th><th>Who</th><th>Head</th><th>Days</th><th></th></tr>${rows}</table></div>`
      : '<p class="muted">No moves yet.</p>') +
    `</section>`
  );
}

export function paddockPage(view: PastureView, place: string, choice: ReportChoice): string {
  const state = view.state();
  const leaf = esc(`🌱 ${leafName(place)}`);
  if (!paddockAt(state, place)) {
    return (
      `<section id="${PASTURES_ROOT}" class="pastPg"><h1>${leaf}</h1><p>${esc(`${place} isn't set up as a paddock. `)}` +
      (view.parent() ? `<button class="btn" type="button" data-pa="edit" data-loc="${esc(place)}">Set it up</button>` : '') +
      `</p></section>`
    );
  }
  return (
    `<section id="${PASTURES_ROOT}" class="pastPg" data-loc="${esc(place)}"><h1>${leaf} <small class="muted">${esc(place)}</small></h1>` +
    `<div class="bar"><a href="#/pastures">‹ All paddocks</a><a href="${esc(placeHref(place))}">📍 The place's page</a></div>` +
    paddockCard(view, paddockStatus(state, place, view.today()), false) +
    grassLog(view, place) +
    movesCard(view, place) +
    seasonReportCard(view, place, choice) +
    `</section>`
  );
}
