// A youth's projects, activities and record-book notes.
import type { EventData, LogEvent } from '../../log/event';
import { recordMaker } from '../../log/new-record';
import type { AppState } from '../../state/app-state';
import { asText, copyData, isGiven, isRecord, isSafeKey, textItems, textOrNull, toNumber } from '../../state/event-data';
import type { Activity, BookNotes, Project } from '../../state/types/people';

function setProject(state: AppState, data: EventData, ev: LogEvent): void {
  const prj = asText(data.prj);
  if (!prj) return;
  const stored = state.projects.get(prj);
  const project: Project = stored
    ? { ...stored }
    : { prj, pid: '', name: 'Project', program: '', species: '', uids: [], start: null, end: null, active: true, created: ev.at };
  for (const field of ['pid', 'name', 'program', 'species'] as const) if (isGiven(data, field)) project[field] = asText(data[field]);
  if (isGiven(data, 'uids')) project.uids = textItems(data.uids).filter((uid) => uid !== '');
  if (isGiven(data, 'start')) project.start = textOrNull(data.start);
  if (isGiven(data, 'end')) project.end = textOrNull(data.end);
  if (isGiven(data, 'active')) project.active = Boolean(data.active);
  if (project.pid) state.projects.set(prj, project);
}

function setActivity(state: AppState, data: EventData): void {
  const aid = asText(data.aid);
  if (!aid) return;
  if (data.removed) {
    state.activities.delete(aid);
    return;
  }
  const activity: Activity = {
    ...(state.activities.get(aid) ?? {
      aid, pid: '', date: '', hours: 0, category: 'project', text: '', uid: null, level: '', code: '', group: '',
    }),
  };
  for (const field of ['pid', 'date', 'category', 'text', 'level', 'code', 'group'] as const) {
    if (isGiven(data, field)) activity[field] = asText(data[field]);
  }
  if (isGiven(data, 'uid')) activity.uid = textOrNull(data.uid);
  if (isGiven(data, 'hours')) {
    const hours = toNumber(data.hours);
    activity.hours = hours > 0 ? hours : 0;
  }
  state.activities.set(aid, activity);
}

function setBookNotes(state: AppState, data: EventData): void {
  const pid = asText(data.pid);
  const year = typeof data.year === 'number' || typeof data.year === 'string' ? data.year : '';
  if (!pid || year === '') return;
  const key = `${pid}|${year}`;
  const stored = state.notes.get(key);
  const given = (field: string): boolean => isGiven(data, field) && data[field] !== null;
  const text = (field: 'story' | 'learned' | 'qa'): string => (given(field) ? asText(data[field]) : (stored?.[field] ?? ''));
  // A given `extra` replaces the stored one as a whole: an edit left out of it is dropped.
  let extra: Record<string, unknown> = { ...stored?.extra };
  if (isRecord(data.extra)) {
    extra = {};
    for (const [section, value] of Object.entries(data.extra)) if (isSafeKey(section)) extra[section] = copyData(value);
  }
  const notes: BookNotes = {
    pid,
    year,
    goals: given('goals') && Array.isArray(data.goals) ? copyData(data.goals) : (stored?.goals ?? []),
    story: text('story'),
    learned: text('learned'),
    qa: text('qa'),
    extra,
  };
  state.notes.set(key, notes);
}

export const youthRecordKinds = {
  'project.set': setProject,
  'activity.set': setActivity,
  'notes.set': setBookNotes,
};

/** A youth's project: new, or changed by the same `prj`. */
export const projectSet = recordMaker<{ prj: string; pid: string } & EventData>('project.set');

/** An activity of a youth's log, new or changed by the same `aid`; or its removal. */
export const activitySet = recordMaker<
  { aid: string; pid: string; date: string; hours: number; category: string; text: string; uid: string | null; group: string; level: string; code: string }
  | { aid: string; removed: true }
>('activity.set');

/** A member's record-book texts of one year (or the worksheet's edits under "ws-<date>"). */
export const notesSet = recordMaker<{ pid: string; year: string | number } & EventData>('notes.set');
