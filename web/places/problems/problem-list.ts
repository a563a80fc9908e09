// The "⚠ Problems" section: the open problems with their photo, who, when, where, notes and state.
import { localDateOf, shortDate, stampClock } from '../../core/dates';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { firstRowsPage, wireRowPages } from '../../core/kit/paged-rows';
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

/** The list's name for its "show more" button. */
const PROBLEM_ROWS = 'problems';

/** Who the list was drawn for, kept on its section so that a further page shows the same problems. */
function listAttributes(person: string | null | undefined, parent: boolean, device: string, today: string): string {
  return (person === undefined ? '' : ` data-prperson="${esc(person ?? '')}"`) +
    ` data-prparent="${parent ? '1' : ''}" data-prdev="${esc(device)}" data-prtoday="${esc(today)}"`;
}

/** The open problems a page at a time (a farm that leaves reports open collects hundreds). */
export function problemList(state: AppState, person: string | null | undefined, parent: boolean, device: string, today: string): string {
  const list = problemsFor(state, person, device);
  if (list.length === 0) return '';
  const buttons = person === undefined;
  return `<section class="card problems"${listAttributes(person, parent, device, today)}><h2>⚠ Problems (${list.length})</h2>` +
    firstRowsPage(PROBLEM_ROWS, list.length, (i) => problemRow(state, list[i]!, buttons, parent, today), undefined, (rows) => `<ul class="plain">${rows}</ul>`) +
    '</section>';
}

/** The pictures and buttons of the problem rows inside `root` (`scope` narrows the rows' images). */
function wireProblemRows(root: ParentNode, scope: string): void {
  fillPictures(root, { within: scope || undefined });
  for (const img of $$<HTMLImageElement>(`${scope ? scope + ' ' : ''}img[data-pic]`, root)) {
    img.addEventListener('click', () => {
      const p = appState.problems.get(img.dataset.prview ?? '');
      if (p) problemPopup(p, true);
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-prnote]', root)) b.addEventListener('click', () => problemNoteForm(appState, b.dataset.prnote ?? ''));
  for (const b of $$<HTMLButtonElement>('[data-prack]', root)) b.addEventListener('click', () => settle(ackProblem(b.dataset.prack ?? '')));
  for (const b of $$<HTMLButtonElement>('[data-prfix]', root)) b.addEventListener('click', () => fixProblemForm(appState, b.dataset.prfix ?? ''));
}

export function wireProblemList(root: HTMLElement): void {
  wireProblemRows(root, '.problems');
  const section = root.querySelector<HTMLElement>('section.problems');
  if (!section) return;
  const { prperson, prparent, prdev, prtoday } = section.dataset;
  // A list drawn for no one in particular (null) carries an empty person.
  const person = prperson === undefined ? undefined : prperson || null;
  wireRowPages(section, {
    list: PROBLEM_ROWS,
    wrapped: true,
    rows: () => {
      const list = problemsFor(appState, person, prdev ?? '');
      const buttons = person === undefined;
      return { total: list.length, row: (i) => (list[i] ? problemRow(appState, list[i]!, buttons, prparent === '1', prtoday ?? '') : '') };
    },
    wire: (holder) => wireProblemRows(holder, ''),
  });
}
