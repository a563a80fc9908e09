// The "⚠ Problems" section: the open problems with their photo, who, when, where, notes and state.
import { localDateOf, shortDate, stampClock } from '../../core/dates';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { personName } from '../../core/kit/notes';
import { unitName } from '../../core/queries/units';
import { routeHref } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import type { Problem } from '../../core/state/types/problems';
import { fillPictures } from '../../core/store/fill-pictures';
import { appState } from '../../core/store/records';
import { openProblems, problemStatusText } from './open-problems';
import { ackProblem, fixProblemForm } from './problem-actions';
import { problemKind, urgencyLabel } from './problem-kinds';
import { problemNoteForm, problemNoteLog } from './problem-notes';
import { problemPopup } from './problem-popup';
import { settle } from '../../core/kit/save';

/**
 * The open problems: all of them with the take and fix buttons, or, for a person (a child's page),
 * only those that person reported (or, for null, those without a reporter) and those sent from this device.
 */
export function problemsFor(state: AppState, person: string | null | undefined, device: string): Problem[] {
  const open = openProblems(state);
  if (person === undefined) return open;
  return open.filter((p) => p.by === person || (p.by === null && p.dev === device));
}

function problemRow(state: AppState, p: Problem, buttons: boolean, parent: boolean, today: string): string {
  const kind = problemKind(p.kind);
  const unit = p.uid ? state.units.get(p.uid) : undefined;
  const machine = p.eid ? state.equip.get(p.eid) : undefined;
  const day = localDateOf(p.at);
  const line = `${personName(p.by)} · ${day === today ? '' : shortDate(day, today) + ' '}${stampClock(p.at)}${p.where ? ` · ${p.where}` : ''} · `;
  return `<li class="prob u-${esc(p.urgency)}${p.ack ? ' taken' : ''}" data-prob="${esc(p.id)}">` +
    (p.photo ? `<img class="thumb" data-pic="${esc(p.photo)}" data-prview="${esc(p.id)}" alt="Photo">` : '') +
    `<div><b>${esc(`${kind.icon} ${kind.label}`)}</b>${unit ? esc(` - ${unitName(unit)}`) : ''}` +
    (machine ? ` - <a href="${esc(routeHref('equipment', machine.eid))}">${esc(machine.name)}</a>` : '') +
    `<br><span class="small">${esc(line)}<b>${esc(urgencyLabel(p.urgency))}</b></span>` +
    (p.note ? `<br>${esc(p.note)}` : '') + problemNoteLog(p, 2) +
    `<br><span class="small muted">${esc(problemStatusText(state, p))}</span><br>` +
    `<button type="button" class="btn mini" data-prnote="${esc(p.id)}" title="Change or add to the note - type or 🎤">📝 Note</button>` +
    (buttons && !p.ack ? ` <button type="button" class="btn mini" data-prack="${esc(p.id)}">I've got it</button>` : '') +
    (buttons && parent ? ` <button type="button" class="btn mini" data-prfix="${esc(p.id)}">Fixed</button>` : '') +
    '</div></li>';
}

export function problemList(state: AppState, person: string | null | undefined, parent: boolean, device: string, today: string): string {
  const list = problemsFor(state, person, device);
  if (list.length === 0) return '';
  const buttons = person === undefined;
  return `<section class="card problems"><h2>⚠ Problems (${list.length})</h2><ul class="plain">` +
    list.map((p) => problemRow(state, p, buttons, parent, today)).join('') + '</ul></section>';
}

export function wireProblemList(root: HTMLElement): void {
  fillPictures(root, { within: '.problems' });
  for (const img of $$<HTMLImageElement>('.problems img[data-pic]', root)) {
    img.addEventListener('click', () => {
      const p = appState.problems.get(img.dataset.prview ?? '');
      if (p) problemPopup(p, true);
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-prnote]', root)) b.addEventListener('click', () => problemNoteForm(appState, b.dataset.prnote ?? ''));
  for (const b of $$<HTMLButtonElement>('[data-prack]', root)) b.addEventListener('click', () => settle(ackProblem(b.dataset.prack ?? '')));
  for (const b of $$<HTMLButtonElement>('[data-prfix]', root)) b.addEventListener('click', () => fixProblemForm(appState, b.dataset.prfix ?? ''));
}
