// The card of one paddock: who is on it and for how long, or how long it has rested, its last grass
// check, its size and notes, and the buttons of the grazing dialogs.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { leafName } from '../../core/queries/place-list';
import { heightText, isMetric, paddockSizeText } from '../pastures/measure';
import { grazeLabel, sumHeads, type PaddockStatus } from '../pastures/queries';
import { headText } from './head-text';
import { paddockHref, type PastureView } from './pasture-view';

function onLines(view: PastureView, s: PaddockStatus): string {
  const state = view.state();
  const stays = s.on
    .map((g) => {
      const heads = sumHeads(g.heads) > 0 ? ` ${esc(headText(g.heads))}` : '';
      return `<div><b>${esc(grazeLabel(state, g))}</b>${heads}</div>`;
    })
    .join('');
  const days = s.daysOn ?? 0;
  const dayText = days === 0 ? 'Moved in today' : `Day ${days}${s.planned !== null && s.planned > 0 ? ` of ${s.planned}` : ''}`;
  const late = s.due !== null && s.due < view.today() ? '<span class="latetext"> · past the planned day</span>' : '';
  return `${stays}<p class="big">${esc(dayText)}${late}</p>`;
}

function restLine(s: PaddockStatus): string {
  if (s.neverGrazed) return '<p class="big">No moves recorded yet</p>';
  const n = s.rested ?? 0;
  const text = s.target !== null ? `Resting ${n} of ${s.target} days` : `Resting ${n} day${n === 1 ? '' : 's'}`;
  const reached = s.ready && s.target !== null ? ` <span class="oktext">✓ Reached your ${s.target}-day target</span>` : '';
  return `<p class="big">${esc(text)}${reached}</p>`;
}

function grassLine(view: PastureView, s: PaddockStatus): string {
  const c = s.check;
  if (!c) return '<p>🌱 No grass check yet</p>';
  const height = heightText(c.cm, isMetric(view.state()));
  return `<p>🌱 ${height ? esc(height) + ' · ' : ''}${c.cond ? esc(c.cond) + ' · ' : ''}${esc(shortDate(c.date, view.today()))}</p>`;
}

export function paddockCard(view: PastureView, s: PaddockStatus, linked: boolean): string {
  const leaf = esc(`🌱 ${leafName(s.loc)}`);
  const title = linked ? `<a href="${esc(paddockHref(s.loc))}">${leaf}</a>` : leaf;
  const facts = [paddockSizeText(s.p), s.p?.notes ?? ''].filter((t) => t !== '').join(' · ');
  const oldest = s.on[0];
  const loc = esc(s.loc);
  return (
    `<section class="card paddockCard" data-paddock="${loc}"><h2>${title} <small class="muted">${esc(s.loc)}</small></h2>` +
    (s.on.length > 0 ? onLines(view, s) : restLine(s)) +
    grassLine(view, s) +
    (facts ? `<p class="muted">${esc(facts)}</p>` : '') +
    `<div class="bar"><button class="mini" type="button" data-pa="movein" data-loc="${loc}">➡ Move in</button>` +
    (oldest ? `<button class="mini" type="button" data-pa="moveout" data-gid="${esc(oldest.gid)}">⬅ Move out</button>` : '') +
    `<button class="mini" type="button" data-pa="check" data-loc="${loc}">🌱 Grass check</button>` +
    (view.parent() ? `<button class="mini" type="button" data-pa="edit" data-loc="${loc}">✏️ Edit paddock</button>` : '') +
    (linked ? `<a href="${esc(paddockHref(s.loc))}">Open ›</a>` : '') +
    `</div></section>`
  );
}
