// A take-back saved on its own takes its day's eggs, milk and feedings out of the figures kept with
// the state in place (only its days are worked out again), and the figures equal a full replay's:
// a parent's take-back, a helper's (which takes only its own device's entries from a day nobody
// checked off), one of a day with nothing, and one whose chore id and date hold a "|".
import { describe, expect, test } from 'vitest';
import { generateLog } from '../../../../bench/replay-workload';
import { parseLogText, type LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import { eggsOnDay, milkOnDay } from '../../../../web/core/queries/chore-counts';
import { isDate } from '../../../../web/core/dates';
import type { AppState } from '../../../../web/core/state/app-state';
import { choreCountsText } from '../../../../web/chores/checkoff/target';
import { dayFeedings } from '../../../../web/chores/checkoff/day-feedings';

const PARENT = 'pc7a1b2c';
const HELPER = 'kid1a2b3';

/** The chore days (chore id and date) that have eggs, milk or feedings. */
function entryDays(state: AppState): Array<[cid: string, date: string]> {
  const days = new Map<string, [string, string]>();
  for (const e of [...state.eggs, ...state.milk, ...state.feedLogs]) if (e.cid) days.set(`${e.cid}|${e.date}`, [e.cid, e.date]);
  return [...days.values()];
}

/**
 * What the kept egg, milk and feeding figures answer about these chore days, and every chore's
 * week and month counts as of the days taken back.
 */
function figures(state: AppState, days: ReadonlyArray<[string, string]>, countedOn: readonly string[]): unknown {
  const dates = [...new Set(days.map(([, date]) => date))];
  return {
    eggs: dates.map((d) => eggsOnDay(state, d)),
    milk: dates.map((d) => milkOnDay(state, d)),
    feedings: days.map(([cid, date]) => dayFeedings(state, cid, date).map((f) => f.id)),
    counts: [...state.chores.values()].map((c) => countedOn.map((d) => choreCountsText(state, c, d))),
  };
}

describe('a take-back on its own', () => {
  test('keeps the egg, milk and feeding figures, each equal to a full replay after it', () => {
    const farm = rebuildState(parseLogText(generateLog(4000)).events).log.slice();
    let state = rebuildState(farm);
    const days = entryDays(state);
    // After the farm, and after the day from which a device that is not a parent's is held to its own entries.
    let at = Math.max(Date.parse(farm[farm.length - 1]!.at), Date.parse('2026-11-01T08:00:00Z'));
    const stamp = (): string => new Date((at += 1000)).toISOString();
    let n = 0;
    const record = (kind: string, data: Record<string, unknown>, dev = PARENT): LogEvent => ({ id: `t${++n}`, at: stamp(), dev, kind, data });
    // A day nobody checked off, with entries of the helper's device and of the parent's, and days
    // whose chore id and date hold a "|" (the chore day "a|b|2026-01-01" is "a" on "b|2026-01-01" and "a|b" on "2026-01-01").
    const own = { cid: days[0]![0], date: '2026-02-02' };
    const odd = [{ cid: 'a', date: 'b|2026-01-01' }, { cid: 'a|b', date: '2026-01-01' }];
    const extra = [own, own, ...odd].map((day, i) => [
      record('eggs', { uid: 'u1', date: day.date, count: 3 + i, broken: 0, slot: 'am', cid: day.cid }, i === 0 ? HELPER : PARENT),
      record('milk', { uid: 'u2', date: day.date, lb: 2.5 + i, slot: 'pm', cid: day.cid }, i === 0 ? HELPER : PARENT),
      record('feed.log', { fid: 'f1', date: day.date, amount: 2, cid: day.cid }, i === 0 ? HELPER : PARENT),
    ]).flat();
    // The chores that count eggs or milk, so that their week and month counts are asked.
    const counting = (list: ReadonlyArray<{ cid: string | null }>, count: string) =>
      [...new Set(list.map((e) => e.cid))].filter((cid): cid is string => !!cid).map((cid) => record('chore.set', { cid, title: cid, start: '2022-01-01', count }));
    state = applyNewEvents(state, [...counting(state.milk, 'milk'), ...counting(state.eggs, 'eggs'), ...extra]);
    const asked = [...days, [own.cid, own.date], ...odd.map((d): [string, string] => [d.cid, d.date])] as Array<[string, string]>;
    // Spread over the history, newest last.
    const takeBacks = [0.05, 0.3, 0.6, 0.85, 0.97].map((share) => days[Math.floor(share * (days.length - 1))]!)
      .map(([cid, date]) => [record('chore.undo', { cid, date })])
      .concat([
        [record('chore.undo', { cid: own.cid, date: own.date }, HELPER)],
        [record('chore.undo', { cid: 'a', date: 'b|2026-01-01' })],
        [record('chore.undo', { cid: 'c-none', date: '2026-03-03' }), record('chore.undo', { cid: days[1]![0], date: days[1]![1] })],
      ]);
    // The counts are asked as of a day of the calendar (as the pages ask them, of today).
    const countedOn = [...new Set(takeBacks.flat().map((ev) => String(ev.data.date)))].filter(isDate);
    // Asked before the take-backs, so the counts are kept and must be worked out again.
    figures(state, asked, countedOn);
    const before = [state.eggs.length, state.milk.length, state.feedLogs.length];
    for (const save of takeBacks) {
      const [cid, date] = [String(save[save.length - 1]!.data.cid), String(save[save.length - 1]!.data.date)];
      // A chore day no take-back in the save names keeps its very list of feedings.
      const untouched = asked.find(([c, d]) => !save.some((ev) => `${String(ev.data.cid)}|${String(ev.data.date)}` === `${c}|${d}`) && dayFeedings(state, c, d).length > 0)!;
      const list = dayFeedings(state, untouched[0], untouched[1]);
      state = applyNewEvents(state, save);
      expect(figures(state, asked, countedOn), `${cid} ${date}`).toEqual(figures(rebuildState(state.log), asked, countedOn));
      expect(dayFeedings(state, untouched[0], untouched[1]), `${cid} ${date}`).toBe(list);
    }
    // The take-backs took entries: the helper's own only, from the day nobody checked off.
    expect([state.eggs.length, state.milk.length, state.feedLogs.length].every((len, i) => len < before[i]!)).toBe(true);
    expect(state.eggs.filter((e) => e.cid === own.cid && e.date === own.date).map((e) => e.count)).toEqual([4]);
    expect(dayFeedings(state, 'a|b', '2026-01-01')).toEqual([]);
  });
});
