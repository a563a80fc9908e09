// Which events that arrived from other devices concern the person using this device, as alerts.
import { localToday } from '../../core/dates';
import type { LogEvent } from '../../core/log/event';
import { clock12, doneByAppliesTo } from '../../core/queries/chore-schedule';
import type { AppState } from '../../core/state/app-state';
import { problemNotice } from '../../places';
import { cut, listText, withoutLead, type Alert } from './alert-texts';
import { checkOffAlerts, isRecent } from './check-off-alerts';
import { reviewLine, taggedYouWords } from '../../documents';
import { animalOf } from './animal-of';

const HOUR = 3_600_000;
const RECENT = { problem: 48 * HOUR, picture: 48 * HOUR, cheer: 24 * HOUR, chore: 12 * HOUR } as const;

/** What one group of arrivals asks for: a sound, a text inside the program, notifications, a cheer. */
export type ArrivalGroup =
  | { show: 'problems'; notify: Alert[] }
  | { show: 'text'; sound: 'chime' | 'low'; text: string; notify: Alert[] }
  | { show: 'cheer'; cheers: Alert[]; notify: Alert[] }
  | { show: 'checkoffs'; alerts: Alert[] };

export interface ArrivalContext {
  state: AppState;
  now: number;
  thisDevice: string;
  /** This device's chosen person. */
  person: string | null;
  parentMode: boolean;
  doneAlerts: boolean;
  /** Events the phone's background check already rang for. */
  shown: ReadonlySet<string>;
}

const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const nameOf = (state: AppState, pid: unknown): string => (typeof pid === 'string' && pid ? state.people.get(pid)?.name ?? '' : '');
const joinBlank = (...parts: string[]): string => parts.filter(Boolean).join(' ');
const signed = (state: AppState, pid: unknown): string => {
  const name = nameOf(state, pid);
  return name ? `- ${name}` : '';
};
const choreTitle = (state: AppState, cid: unknown): string => state.chores.get(text(cid))?.title || 'Chore';

function recentOf(events: readonly LogEvent[], kind: string, now: number, age: number): LogEvent[] {
  return events.filter((ev) => ev.kind === kind && isRecent(ev, now, age));
}

function problems(ctx: ArrivalContext, events: readonly LogEvent[]): ArrivalGroup[] {
  if (!ctx.parentMode) return [];
  const reports = recentOf(events, 'problem.report', ctx.now, RECENT.problem);
  if (reports.length === 0) return [];
  const notify = reports.flatMap((ev) => {
    const problem = ctx.state.problems.get(text(ev.data.id));
    return problem ? [problemNotice(ctx.state, problem)] : [];
  });
  return [{ show: 'problems', notify }];
}

function sentBack(ctx: ArrivalContext, events: readonly LogEvent[], person: string): ArrivalGroup[] {
  const backs = recentOf(events, 'chore.undo', ctx.now, RECENT.chore).filter((ev) => ev.data.back === true && ev.data.to === person);
  if (backs.length === 0) return [];
  const items = backs.map((ev) => ({
    chore: choreTitle(ctx.state, ev.data.cid),
    body: joinBlank(text(ev.data.reason), signed(ctx.state, ev.data.by)),
  }));
  const alerts = items.map((i) => ({ title: `↩ Sent back: ${i.chore}`, body: i.body }));
  const shown = alerts.length === 1
    ? `${cut(alerts[0]!.title, 90)}\n${cut(alerts[0]!.body, 160)}`
    : listText(`↩ ${alerts.length} chores sent back:`, items.map((i) => (i.body ? `${i.chore} - ${i.body}` : i.chore)));
  return [{ show: 'text', sound: 'low', text: shown, notify: alerts }];
}

function firstChoreSets(state: AppState): Map<string, string> {
  const first = new Map<string, string>();
  for (const ev of state.log) {
    if (ev.kind !== 'chore.set') continue;
    const cid = text(ev.data.cid);
    if (cid && !first.has(cid)) first.set(cid, ev.id);
  }
  return first;
}

function newChores(ctx: ArrivalContext, events: readonly LogEvent[], person: string): ArrivalGroup[] {
  const sets = recentOf(events, 'chore.set', ctx.now, RECENT.chore).filter((ev) =>
    Array.isArray(ev.data.assign) && ev.data.assign.includes(person) && ev.data.active !== false && !ev.data.gone && !ev.data.removed);
  if (sets.length === 0) return [];
  const first = firstChoreSets(ctx.state);
  const titles = sets.filter((ev) => first.get(text(ev.data.cid)) === ev.id).map((ev) => text(ev.data.title) || 'Chore');
  if (titles.length === 0) return [];
  const alerts = titles.map((t) => ({ title: `🆕 New chore: ${t}`, body: 'Check your chore list' }));
  const shown = alerts.length === 1 ? alerts[0]!.title : listText(`🆕 ${alerts.length} new chores:`, titles);
  return [{ show: 'text', sound: 'chime', text: shown, notify: alerts }];
}

function picturesToReview(ctx: ArrivalContext, events: readonly LogEvent[]): ArrivalGroup[] {
  if (!ctx.parentMode) return [];
  const subs = recentOf(events, 'photo.submit', ctx.now, RECENT.picture);
  if (subs.length === 0) return [];
  const alerts = subs.map((ev) => ({
    title: reviewLine(ctx.state, { by: text(ev.data.by) || null, kind: ev.data.kind === 'tag' ? 'tag' : 'official', uid: text(ev.data.uid) || null }),
    body: text(ev.data.note) || 'Tap 📥 Photos to review on Home',
  }));
  const shown = alerts.length === 1
    ? alerts[0]!.title
    : listText(`📥 ${alerts.length} photos to review:`, alerts.map((a) => withoutLead(a.title, '📥 ')));
  return [{ show: 'text', sound: 'chime', text: shown, notify: alerts }];
}

function pictureAnswers(ctx: ArrivalContext, events: readonly LogEvent[], person: string): ArrivalGroup[] {
  const alerts: Alert[] = [];
  for (const ev of recentOf(events, 'photo.review', ctx.now, RECENT.picture)) {
    const sub = ctx.state.photoSubs.get(text(ev.data.id));
    if (!sub || sub.by !== person) continue;
    const animal = animalOf(ctx.state, text(ev.data.uid) || sub.uid);
    const of = animal ? ` of ${animal}` : '';
    alerts.push(ev.data.ok === true
      ? { title: `✓ Your photo${of} is on the record!`, body: '' }
      : { title: `✗ Not this photo${of}`, body: text(ev.data.reason) || 'Try another one' });
  }
  if (alerts.length === 0) return [];
  const shown = alerts.map((a) => (a.body ? `${a.title} - ${a.body}` : a.title)).join('\n');
  return [{ show: 'text', sound: 'chime', text: shown, notify: alerts }];
}

function tags(ctx: ArrivalContext, events: readonly LogEvent[], person: string): ArrivalGroup[] {
  const pics = recentOf(events, 'pic.add', ctx.now, RECENT.picture).filter((ev) =>
    Array.isArray(ev.data.pids) && ev.data.pids.includes(person) && ev.data.by !== person);
  if (pics.length === 0) return [];
  const alerts = pics.map((ev) => {
    const list = Array.isArray(ev.data.tags) ? ev.data.tags.filter((t): t is string => typeof t === 'string' && t !== '') : [];
    return { title: taggedYouWords(nameOf(ctx.state, ev.data.by)), body: list.length ? list.map((t) => `#${t}`).join(' ') : 'Open Barnlow to see it' };
  });
  const cheers = alerts.length === 1 ? alerts : [{ title: `📸 You're tagged in ${alerts.length} pictures!`, body: '' }];
  return [{ show: 'cheer', cheers, notify: alerts }];
}

function cheers(ctx: ArrivalContext, events: readonly LogEvent[], person: string): ArrivalGroup[] {
  const list = recentOf(events, 'chore.cheer', ctx.now, RECENT.cheer).filter((ev) => !ev.data.undo && ev.data.to === person);
  if (list.length === 0) return [];
  const alerts = list.map((ev) => {
    const sender = nameOf(ctx.state, ev.data.by);
    return { title: `${text(ev.data.msg) || '👍'}${sender ? ` - ${sender}` : ''}`, body: choreTitle(ctx.state, ev.data.cid) };
  });
  return [{ show: 'cheer', cheers: alerts, notify: alerts }];
}

function doneByDeadline(ctx: ArrivalContext, events: readonly LogEvent[], person: string): ArrivalGroup[] {
  const today = localToday(ctx.now);
  const last = recentOf(events, 'chore.doneby', ctx.now, RECENT.chore).filter((ev) => !ev.data.undo && ev.data.date === today).pop();
  if (!last || !doneByAppliesTo(ctx.state, today, person)) return [];
  const label = text(last.data.label);
  const title = label ? `⏰ Today: ${label}` : `⏰ Get your chores done by ${clock12(last.data.time)}`;
  const body = joinBlank(text(last.data.note), signed(ctx.state, last.data.by)) || 'Today only';
  const alert = { title, body };
  return [{ show: 'text', sound: 'low', text: `${title}\n${cut(body, 160)}`, notify: [alert] }];
}

/** The alerts of one batch of arrived events, group by group in a fixed order. */
export function arrivalGroups(ctx: ArrivalContext, arrived: readonly LogEvent[]): ArrivalGroup[] {
  const events = arrived.filter((ev) => ev.dev !== ctx.thisDevice && !ctx.shown.has(ev.id));
  const groups: ArrivalGroup[] = [...problems(ctx, events)];
  const person = ctx.person;
  if (person) {
    groups.push(...sentBack(ctx, events, person), ...newChores(ctx, events, person));
  }
  groups.push(...picturesToReview(ctx, events));
  if (person) {
    groups.push(...pictureAnswers(ctx, events, person), ...tags(ctx, events, person), ...cheers(ctx, events, person),
      ...doneByDeadline(ctx, events, person));
  }
  if (ctx.parentMode) {
    const alerts = checkOffAlerts(ctx.state, events, ctx.doneAlerts, ctx.thisDevice, ctx.now);
    if (alerts.length > 0) groups.push({ show: 'checkoffs', alerts });
  }
  return groups;
}
