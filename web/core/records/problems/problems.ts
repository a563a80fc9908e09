import { isRestricted } from '../../authority/device-authority';
import { applyNoteLog } from '../../authority/note-log';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, textOrNull } from '../../state/event-data';
import type { Problem } from '../../state/types/problems';
import { notePicture } from '../pictures/picture-refs';
import { keepNamedPlace } from '../named-places';

function urgencyOf(value: unknown): Problem['urgency'] {
  return value === 'now' || value === 'today' || value === 'fyi' ? value : 'today';
}

/** A report about an animal also goes into its health list, once. */
function addHealthEntry(state: AppState, problem: Problem, reportedNote: string): void {
  const unit = problem.uid === null ? undefined : state.units.get(problem.uid);
  const hid = `pr-${problem.id}`;
  if (!unit || unit.health.some((h) => h.hid === hid)) return;
  unit.health.push({
    hid,
    date: problem.date,
    kind: problem.kind === 'hurt' ? 'injury' : 'problem',
    text: reportedNote ? `Problem reported: ${reportedNote}` : 'Problem reported',
    photos: [problem.photo],
  });
  notePicture(state, problem.photo, 'unit', unit.uid);
}

function reportProblem(state: AppState, data: EventData, ev: LogEvent): void {
  const id = asText(data.id);
  const photo = asText(data.photo);
  if (!id || !photo || state.problems.has(id)) return;
  const problem: Problem = {
    id,
    at: ev.at,
    dev: ev.dev,
    date: asText(data.date) || localDateOf(ev.at),
    by: textOrNull(data.by),
    kind: asText(data.kind) || 'other',
    urgency: urgencyOf(data.urgency),
    uid: textOrNull(data.uid),
    eid: textOrNull(data.eid),
    where: cutText(data.where, 200),
    note: cutText(data.note, 2000),
    photo,
    ack: null,
    fixed: null,
  };
  state.problems.set(id, problem);
  notePicture(state, photo, 'problem', id);
  keepNamedPlace(state, ev, problem.where);
  addHealthEntry(state, problem, asText(data.note));
}

function acknowledge(state: AppState, data: EventData, ev: LogEvent): void {
  const problem = state.problems.get(asText(data.id));
  if (problem && !problem.ack) problem.ack = { by: textOrNull(data.by), at: ev.at, dev: ev.dev };
}

function fix(state: AppState, data: EventData, ev: LogEvent): void {
  const problem = state.problems.get(asText(data.id));
  if (!problem || problem.fixed) return;
  problem.fixed = { by: textOrNull(data.by), at: ev.at, dev: ev.dev, note: asText(data.note), photo: textOrNull(data.photo) };
  notePicture(state, problem.fixed.photo, 'problem', problem.id);
}

function addNote(state: AppState, data: EventData, ev: LogEvent): void {
  const problem = state.problems.get(asText(data.id));
  if (!problem) return;
  applyNoteLog(problem, data, ev, !isRestricted(state, ev), problem.note);
  if (data.edit) return;
  problem.noteAt = ev.at;
  problem.noteBy = textOrNull(data.by);
}

function reopen(state: AppState, data: EventData): void {
  const problem = state.problems.get(asText(data.id));
  if (problem) problem.fixed = null;
}

export const problemReportKinds = {
  'problem.report': reportProblem,
  'problem.ack': acknowledge,
  'problem.fix': fix,
  'problem.note': addNote,
  'problem.reopen': reopen,
};
