// Which animals' reminders an append can change: none for the chores' check-offs, money, feed, ration, picture and
// problem records, the named animal for its own records (and for a problem reported about it), and
// everything (null) for any other kind, such as farm settings, breedings and births, whose effect
// reaches beyond one animal.
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';

/**
 * Kinds no reminder reads: the chores' check-offs and marks, feed, ration and machine records, the
 * farm's picture list, the problem reports and what is done about them, money entries, devices and
 * their alert lists, and the monthly production snapshots. A chore itself (`chore.set`) is read: a
 * grazing's move chore takes its planned move-out's place among the reminders. A problem's report
 * also writes into the health list of the animal it names (`PROBLEM_REPORT`), and the place it names
 * into the farm's place names, which no reminder reads.
 */
const UNREAD_PREFIXES = ['chore.', 'feed.', 'equip.', 'pic.', 'problem.'];
const READ_CHORE_KIND = 'chore.set';
const PROBLEM_REPORT = 'problem.report';
const UNREAD_KINDS: ReadonlySet<string> = new Set(['money.set', 'device.set', 'alert.set', 'snapshot', 'ration.set']);

/** Kinds that change only what the reminders of the animal in `uid` read. */
const OWN_UNIT_KINDS: ReadonlySet<string> = new Set([
  'eggs', 'milk', 'weight', 'note', 'health', 'health.note', 'dated', 'inspect', 'mite', 'group.count',
  'unit.add', 'unit.edit', 'unit.status',
]);

/** Kinds of a done mark or a snooze, whose key names the animal. */
const TASK_KINDS: ReadonlySet<string> = new Set(['task.done', 'task.undo', 'task.snooze']);

/** The animals named in a task key ("<mid>|<uid>|…", a repeat "#<n>"); none when no part is an animal. */
function keyUnits(state: AppState, key: unknown): string[] {
  if (typeof key !== 'string') return [];
  return key.split('#')[0]!.split('|').filter((part) => state.units.has(part));
}

/** The animals whose reminders the appended events may change, or null when they may change any. */
export function unitsTouched(state: AppState, added: readonly LogEvent[]): Set<string> | null {
  const touched = new Set<string>();
  for (const ev of added) {
    if (ev.kind === READ_CHORE_KIND) return null;
    const data = ev.data as Record<string, unknown>;
    if (ev.kind === PROBLEM_REPORT && data.uid !== undefined && data.uid !== null) {
      if (typeof data.uid !== 'string') return null;
      touched.add(data.uid);
      continue;
    }
    if (UNREAD_KINDS.has(ev.kind) || UNREAD_PREFIXES.some((p) => ev.kind.startsWith(p))) continue;
    if (OWN_UNIT_KINDS.has(ev.kind)) {
      if (typeof data.uid !== 'string') return null;
      touched.add(data.uid);
    } else if (ev.kind === 'treat') {
      if (!Array.isArray(data.uids) || !data.uids.every((uid) => typeof uid === 'string')) return null;
      for (const uid of data.uids as string[]) touched.add(uid);
    } else if (TASK_KINDS.has(ev.kind)) {
      const uids = keyUnits(state, data.key);
      if (uids.length === 0) return null;
      for (const uid of uids) touched.add(uid);
    } else {
      return null;
    }
  }
  return touched;
}
