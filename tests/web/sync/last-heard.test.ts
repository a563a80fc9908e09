// When each device was last heard from, read back from the end of the log only as far as needed,
// answers what the latest time of its events over the whole log is, before and after appends.
import { describe, expect, test } from 'vitest';
import { generateLog } from '../../../bench/replay-workload';
import { parseLogText, type LogEvent } from '../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';
import { lastHeardFrom } from '../../../web/sync/devices/last-heard';

/** The latest time of each asked device's events, over the whole log. */
function latestOver(log: readonly LogEvent[], devices: readonly string[]): Map<string, string> {
  const times = new Map<string, string>();
  for (const dev of devices) {
    const ats = log.filter((ev) => ev.dev === dev).map((ev) => ev.at).sort();
    if (ats.length > 0) times.set(dev, ats[ats.length - 1]!);
  }
  return times;
}

describe('last heard from', () => {
  const events = rebuildState(parseLogText(generateLog(3000)).events).log.slice();
  const devices = [...new Set(events.map((ev) => ev.dev))];

  test.each([
    ['one device', devices.slice(0, 1)],
    ['every device', devices],
    ['a device that made nothing, with the others', ['silent', ...devices]],
    ['none', []],
  ])('%s: the latest time of each one\'s events', (_name, asked) => {
    const state = rebuildState(events.slice(0, 2000));
    // Asked for one device first, so the log is read back part of the way before the rest is asked.
    lastHeardFrom(state, devices.slice(-1));
    expect(lastHeardFrom(state, asked)).toEqual(latestOver(state.log, asked));
    let grown = state;
    for (const ev of events.slice(2000, 2300)) {
      grown = applyNewEvents(grown, [ev]);
      expect(lastHeardFrom(grown, asked)).toEqual(latestOver(grown.log, asked));
    }
  });

  test('a device heard only in an appended event, and one whose only events are far back', () => {
    const state = rebuildState(events.slice(0, 2000));
    const early: LogEvent = { ...events[0]!, id: 'old-one', dev: 'oldphone', at: '2000-01-01T00:00:00.000Z' };
    const withOld = rebuildState([...events.slice(0, 2000), early]);
    expect(lastHeardFrom(withOld, ['oldphone'])).toEqual(new Map([['oldphone', '2000-01-01T00:00:00.000Z']]));
    lastHeardFrom(state, devices);
    const last = state.log[state.log.length - 1]!;
    const fresh: LogEvent = { id: 'new-one', at: last.at, dev: 'newphone', kind: 'note', data: {} };
    const grown = applyNewEvents(state, [fresh]);
    expect(lastHeardFrom(grown, ['newphone', ...devices])).toEqual(latestOver(grown.log, ['newphone', ...devices]));
  });
});
