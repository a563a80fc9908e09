import { afterEach, beforeEach, expect, test, vi } from 'vitest';

// The daily update check, on a controlled clock: once a UTC day, 8 seconds after start, silent
// when the feed can't be read or has nothing newer.
const feed = vi.hoisted(() => ({ answer: vi.fn() }));
const shown = vi.hoisted(() => ({ toasts: [] as string[] }));
vi.mock('../../../web/core/bridge', () => ({ inHost: true }));
vi.mock('../../../web/sync/update/update-info', () => ({ fetchUpdateInfo: feed.answer, platformOf: () => 'linux' }));
vi.mock('../../../web/core/kit/toast', () => ({ toast: (text: string) => shown.toasts.push(text) }));

const { dailyUpdateCheck, DAILY_CHECK_DELAY_MS, UPDATE_DAY_KEY } = await import('../../../web/sync/update/check-for-updates');
const { DOWNLOAD_PAGE } = await import('../../../web/sync/update/feed');

const stored = new Map<string, string>();
beforeEach(() => {
  stored.clear();
  shown.toasts.length = 0;
  feed.answer.mockReset();
  vi.stubGlobal('localStorage', {
    getItem: (k: string) => stored.get(k) ?? null,
    setItem: (k: string, v: string) => void stored.set(k, v),
  });
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

/** Starts the program at the time and lets the clock run on by `ms`. */
async function startAt(iso: string, ms = DAILY_CHECK_DELAY_MS): Promise<void> {
  vi.setSystemTime(new Date(iso));
  dailyUpdateCheck('0.6.50');
  await vi.advanceTimersByTimeAsync(ms);
}

test('the first start of a UTC day asks the feed 8 seconds later, and tells of a newer version', async () => {
  feed.answer.mockResolvedValue({ version: '0.7.0', url: 'https://barnlow.com/x', notes: '' });
  await startAt('2026-06-10T23:59:50Z', DAILY_CHECK_DELAY_MS - 1);
  expect(feed.answer).not.toHaveBeenCalled();
  expect(stored.get(UPDATE_DAY_KEY)).toBe('2026-06-10');
  await vi.advanceTimersByTimeAsync(1);
  expect(feed.answer).toHaveBeenCalledTimes(1);
  expect(feed.answer).toHaveBeenCalledWith('0.6.50');
  expect(shown.toasts).toEqual(['Barnlow 0.7.0 is out - Settings › About › Check for updates']);
});

test('a second start the same UTC day does not ask again; the next UTC day does', async () => {
  feed.answer.mockResolvedValue(null);
  await startAt('2026-06-10T00:00:00Z');
  await startAt('2026-06-10T23:59:59Z', 60_000);
  expect(feed.answer).toHaveBeenCalledTimes(1);
  await startAt('2026-06-11T00:00:00Z');
  expect(feed.answer).toHaveBeenCalledTimes(2);
  expect(stored.get(UPDATE_DAY_KEY)).toBe('2026-06-11');
  expect(shown.toasts).toEqual([]);
});

test.each([
  ['a version this platform cannot download', () => feed.answer.mockResolvedValue({ version: '0.7.0', url: '', notes: '', blocked: true }), [`Barnlow 0.7.0 is out - get it from ${DOWNLOAD_PAGE}`]],
  ['a feed that cannot be reached', () => feed.answer.mockRejectedValue(new Error('offline')), []],
  ['nothing newer', () => feed.answer.mockResolvedValue(null), []],
])('%s', async (_what, answer, toasts) => {
  answer();
  await startAt('2026-06-10T08:00:00Z');
  expect(feed.answer).toHaveBeenCalledTimes(1);
  expect(shown.toasts).toEqual(toasts);
});
