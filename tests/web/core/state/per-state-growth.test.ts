// The figures kept per state across appends (kept where the new kinds can't change them, extended in
// place where they can) equal the figures of a full replay of the same log, after every event; and
// the state an append grows equals the full replay's. Over a generated farm and over hostile lines.
import { describe, expect, test } from 'vitest';
import { generateLog } from '../../../../bench/replay-workload';
import { parseLogText, type LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import { eggsOnDay, milkOnDay } from '../../../../web/core/queries/chore-counts';
import { doneIndex } from '../../../../web/core/queries/chore-schedule/done-index';
import { weightsOf } from '../../../../web/core/queries/weights';
import type { AppState } from '../../../../web/core/state/app-state';
import { choreCountsText } from '../../../../web/chores/checkoff/target';
import { dayFeedings } from '../../../../web/chores/checkoff/day-feedings';
import { lateDoneToday } from '../../../../web/chores/home/items';
import { feedIndex } from '../../../../web/places/feed/feed-index';
import { feedHistory } from '../../../../web/places/feed/feed-history';
import { bagSpans, scoopCheck } from '../../../../web/places/feed/bags';
import { missedFeedingDays, usualScoops } from '../../../../web/places/feed/feeding-chores';
import { historyEvents } from '../../../../web/animals/page/history-index';
import { liveEventId } from '../../../../web/health/checks/live-event-id';
import { asText } from '../../../../web/core/state/event-data';
import { farmTasks } from '../../../../web/health/care/farm-tasks';
import { activeWithdrawals } from '../../../../web/health/withdrawal/holds';
import { unreadableUnits } from '../../../../web/health/withdrawal/checks';
import { runningTimers } from '../../../../web/chores/timers/running';
import { pictureCounts, dayCleanupPlan } from '../../../../web/documents/pictures/cleanup-plan';
import { lastHeardFrom } from '../../../../web/sync/devices/last-heard';
import { dueDatesBoard, incubatingBoard } from '../../../../web/chores/today/boards';
import { periodSummary } from '../../../../web/business/money/period-summary';
import { hostileFarmLines } from '../../../support/hostile-lines';

/** Everything the kept figures answer, read through their public questions. */
function figures(state: AppState): unknown {
  const dates = [...new Set(state.log.map((ev) => ev.at.slice(0, 10)))].slice(-12);
  const chores = [...state.chores.values()];
  const cids = [...new Set([...state.choreDone.values()].map((d) => d.cid))];
  return {
    done: doneIndex(state),
    eggs: dates.map((d) => eggsOnDay(state, d)),
    milk: dates.map((d) => milkOnDay(state, d)),
    late: dates.map((d) => lateDoneToday(state, d).map((item) => item.key)),
    counts: chores.map((c) => dates.slice(-3).map((d) => choreCountsText(state, c, d))),
    feedings: cids.map((cid) => dates.map((d) => dayFeedings(state, cid, d).map((f) => f.id))),
    weights: [...state.units.keys()].map((uid) => weightsOf(state, uid)),
    feed: [...state.feeds.keys()].map((fid) => [feedIndex(state, fid), feedHistory(state, fid, dates[dates.length - 1])]),
    bags: [...state.feeds.keys()].map((fid) => [bagSpans(state, fid), scoopCheck(state, fid), [...missedFeedingDays(state, fid, dates[0]!, dates[dates.length - 1]!)]]),
    scoops: chores.map((c) => usualScoops(state, c)),
    history: historyEvents(state),
    // The newest live event of each health check and treatment named in the log (a hostile one's key read as text).
    madeBy: state.log.filter((ev) => ev.kind === 'health' || ev.kind === 'treat').map((ev) =>
      ev.kind === 'health' ? liveEventId(state, 'health', asText(ev.data.hid)) : liveEventId(state, 'treat', asText(ev.data.tid))),
    // A month, a year and all time, so new entries land inside some kept periods and outside others.
    money: [[`${dates[dates.length - 1]!.slice(0, 8)}01`, dates[dates.length - 1]!], [`${dates[0]!.slice(0, 4)}-01-01`, `${dates[0]!.slice(0, 4)}-12-31`], ['', '\uffff']]
      .map(([from, to]) => periodSummary(state, from!, to!)),
    boards: dates.slice(-2).map((d) => dueDatesBoard(state, d) + incubatingBoard(state, d)),
    reminders: farmTasks(state, dates[dates.length - 1]!),
    remindersLater: farmTasks(state, dates[dates.length - 1]!, { includeLater: true }),
    holds: [...state.units.keys()].map((uid) => activeWithdrawals(state, uid, dates[dates.length - 1]!)),
    unreadable: [...unreadableUnits(state)],
    // From the start of time every timer not stopped is listed, whatever its end.
    timers: [0, Date.parse(`${dates[dates.length - 1]!}T12:00:00Z`)].map((now) => runningTimers(state, now)),
    pictures: pictureCounts(state),
    cleanup: dayCleanupPlan(state, dates[dates.length - 1]!),
    // One device first (the log read back only until it is met), then every device and one that made nothing.
    lastHeard: [lastHeardFrom(state, [state.log[0]!.dev]), lastHeardFrom(state, [...new Set(state.log.map((ev) => ev.dev)), 'silent'])],
  };
}

/** Builds the first events, then appends the rest one at a time, asking the figures after each. */
function growOneByOne(base: readonly LogEvent[], rest: readonly LogEvent[]): AppState {
  let state = rebuildState(base);
  figures(state);
  for (const ev of rest) {
    state = applyNewEvents(state, [ev]);
    expect(figures(state)).toEqual(figures(rebuildState(state.log)));
  }
  return state;
}

/** The generated farm's events in replay order, so that appending them one by one replays them in order. */
function farmInOrder(count: number): LogEvent[] {
  return rebuildState(parseLogText(generateLog(count)).events).log.slice();
}

describe('figures kept across appends', () => {
  test('a generated farm appended event by event: the kept figures and the state equal a full replay', () => {
    const events = farmInOrder(1600);
    const state = growOneByOne(events.slice(0, 1200), events.slice(1200));
    const full = rebuildState(events);
    expect(state.log).toEqual(full.log);
    expect({ ...state, log: null }).toEqual({ ...full, log: null });
  });

  test('a batch of check-offs, eggs, milk, feedings and weights, as one save, extends the figures like a full replay', () => {
    const events = farmInOrder(1500);
    const state = rebuildState(events.slice(0, 1000));
    figures(state);
    for (let i = 1000; i < events.length; i += 7) {
      applyNewEvents(state, events.slice(i, i + 7));
      expect(figures(state)).toEqual(figures(rebuildState(state.log)));
    }
  });

  test('hostile lines appended after a farm, a save of each kind at a time, leave the kept figures equal to a full replay', () => {
    const farm = farmInOrder(600);
    const last = Date.parse(farm[farm.length - 1]!.at);
    // Stamped after the farm, each kind's hostile lines join it as one save would.
    const hostile = parseLogText(hostileFarmLines().join('\n')).events.map((ev, i) => ({ ...ev, at: new Date(last + (i + 1) * 1000).toISOString() }));
    const saves: LogEvent[][] = [];
    for (const ev of hostile) {
      const save = saves[saves.length - 1];
      if (save && save[0]!.kind === ev.kind) save.push(ev);
      else saves.push([ev]);
    }
    let state = rebuildState(farm);
    figures(state);
    for (const save of saves) {
      state = applyNewEvents(state, save);
      expect(figures(state)).toEqual(figures(rebuildState(state.log)));
    }
    expect({ ...state, log: null }).toEqual({ ...rebuildState(state.log), log: null });
    // Some eleven thousand lines in about a thousand saves, each checked against a full replay: two
    // minutes on a quiet machine, over twelve on one running another heavy job. The limit only
    // catches a hang.
  }, 1_800_000);
});
