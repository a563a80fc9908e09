import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { dropMemoryStorage, useMemoryStorage, type CountingStorage } from './memory-storage';

vi.mock('../../../web/core/kit/trouble-log', () => ({ troubleLog: vi.fn() }));
vi.mock('../../../web/core/clock', async (original) => ({
  ...(await original<typeof import('../../../web/core/clock')>()),
  setServerTime: vi.fn(),
}));

const { troubleLog } = await import('../../../web/core/kit/trouble-log');
const { setServerTime } = await import('../../../web/core/clock');
const sync = await import('../../../web/sync');
const { DEFAULT_URL } = sync;

const URL_A = 'https://relay.example.org/api/barnlow-sync.php';
const FARM = '0123456789abcdef0123456789abcdef';
const KEY = 'q'.repeat(43) + '=';
const fetchMock = vi.fn();
let storage: CountingStorage;

function answer(status: number, body: unknown): Response {
  return new Response(typeof body === 'string' ? body : JSON.stringify(body), { status });
}

function sent(call = 0): { url: URL; init: RequestInit & { headers: Record<string, string> } } {
  const [address, init] = fetchMock.mock.calls[call]!;
  return { url: new URL(address as string), init: init as RequestInit & { headers: Record<string, string> } };
}

/** Lets the real promises (the digests) run until the relay has been asked `n` times. */
async function untilAsked(n: number): Promise<void> {
  while (fetchMock.mock.calls.length < n) await new Promise((resolve) => setImmediate(resolve));
}

function store(config: Record<string, unknown>): void {
  localStorage.setItem('wbq-sync', JSON.stringify(config));
  storage.writes = 0;
}

const full = { url: URL_A, farm: FARM, key: KEY, name: 'Hollow', lastSeq: 0, pushed: [], joined: '2026-12-01T00:00:00.000Z' };

beforeEach(() => {
  storage = useMemoryStorage();
  fetchMock.mockReset();
  vi.mocked(troubleLog).mockClear();
  vi.mocked(setServerTime).mockClear();
  vi.stubGlobal('fetch', fetchMock);
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  dropMemoryStorage();
});

describe('what a request carries', () => {
  test.each([
    ['only url', { url: URL_A }, { farm: false, token: false, dev: false }],
    ['url and farm', { url: URL_A, farm: FARM }, { farm: true, token: false, dev: true }],
    ['the whole config', full, { farm: true, token: true, dev: true }],
  ])('%s', async (_name, config, expected) => {
    fetchMock.mockImplementation(async () => answer(200, { ok: true }));
    await sync.syncRequest(config, 'pull', { since: '7' });
    const { url, init } = sent();
    expect(url.searchParams.get('a')).toBe('pull');
    expect(url.searchParams.get('since')).toBe('7');
    expect(url.searchParams.has('farm')).toBe(expected.farm);
    expect('X-WBQ-Token' in init.headers).toBe(expected.token);
    expect('X-WBQ-Dev' in init.headers).toBe(expected.dev);
    expect(init.method).toBe('GET');
    expect(init.cache).toBe('no-store');
    expect(init.body).toBeUndefined();
    expect('Content-Type' in init.headers).toBe(false);
    if (expected.token) expect(init.headers['X-WBQ-Token']).toBe(await sync.tokenDigest(KEY));
    if (expected.dev) expect(init.headers['X-WBQ-Dev']).toBe(await sync.deviceDigest(FARM));
  });

  test('a body goes as JSON text with POST; the version header once it is set', async () => {
    fetchMock.mockImplementation(async () => answer(200, { ok: true }));
    await sync.syncRequest(full, 'ack', {}, { ids: ['p1'] });
    expect(sent(0).init.method).toBe('POST');
    expect(sent(0).init.headers['Content-Type']).toBe('text/plain');
    expect(JSON.parse(sent(0).init.body as string)).toEqual({ ids: ['p1'] });
    expect('X-WBQ-Ver' in sent(0).init.headers).toBe(false);
    sync.setSyncVersion('0.6.56');
    await sync.syncRequest(full, 'ack', {}, { ids: [] });
    expect(sent(1).init.headers['X-WBQ-Ver']).toBe('0.6.56');
  });

  test('sitCall sends only the relay, farm id and key of the config', async () => {
    fetchMock.mockImplementation(async () => answer(200, { ok: true }));
    await sync.sitCall({ ...full, lastSeq: 99 } as never, 'sit.inbox', { sid: 's1' });
    const { url, init } = sent();
    expect([...url.searchParams.keys()].sort()).toEqual(['a', 'farm', 'sid']);
    expect(init.headers['X-WBQ-Token']).toBe(await sync.tokenDigest(KEY));
  });
});

describe('no answer', () => {
  test('a first attempt that fails and a second that answers returns the reply and logs nothing', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout'] });
    fetchMock.mockRejectedValueOnce(new TypeError('Failed to fetch')).mockResolvedValueOnce(answer(200, { ok: true, x: 1 }));
    const call = sync.syncRequest(full, 'pull');
    await untilAsked(1);
    await vi.advanceTimersByTimeAsync(2999);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    await expect(call).resolves.toEqual({ ok: true, x: 1 });
    expect(troubleLog).not.toHaveBeenCalled();
  });

  test('two failures: one trouble line without the key, the no-internet message, nothing stored', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout'] });
    store(full);
    fetchMock.mockRejectedValue(new TypeError('Failed to fetch'));
    const call = sync.syncRequest(full, 'push', {}, { items: [] });
    const outcome = expect(call).rejects.toThrow("Can't reach the sync server - No internet?");
    await untilAsked(1);
    await vi.advanceTimersByTimeAsync(3000);
    await outcome;
    expect(fetchMock).toHaveBeenCalledTimes(2);
    expect(troubleLog).toHaveBeenCalledTimes(1);
    const line = vi.mocked(troubleLog).mock.calls[0]![0];
    expect(line).toMatch(/^sync push: fetch failed twice - TypeError Failed to fetch \(online: (true|false)\)$/);
    expect(line).not.toContain(KEY);
    expect(storage.writes).toBe(0);
  });
});

describe('replies', () => {
  test('the relay time reaches the clock before a refusal is raised', async () => {
    fetchMock.mockImplementation(async () => answer(403, { ok: false, error: 'Nope', now: 1_900_000_000_000 }));
    await expect(sync.syncRequest(full, 'pull')).rejects.toThrow('Nope');
    expect(setServerTime).toHaveBeenCalledWith(1_900_000_000_000);
  });

  test.each([
    ['an error status without text', 503, { ok: false }, 'Sync server said 503'],
    ['an answer that is not JSON', 502, '<html>bad gateway</html>', 'Sync server said 502'],
    ['a success status without ok', 200, { fine: true }, 'Sync server said 200'],
    ['ok but an error status', 500, { ok: true }, 'Sync server said 500'],
  ])('%s', async (_name, status, body, message) => {
    fetchMock.mockImplementation(async () => answer(status, body));
    await expect(sync.syncRequest(full, 'pull')).rejects.toThrow(message);
    expect(setServerTime).not.toHaveBeenCalled();
  });

  const relayHost = new URL(DEFAULT_URL).hostname;
  test.each([
    ['http is ignored', 'http://relay.example.org/api/new.php', null],
    ['the same URL writes nothing', URL_A, null],
    ['another path on the configured host', 'https://relay.example.org/sync/v2.php', 'https://relay.example.org/sync/v2.php'],
    ['the default relay\'s host', `https://${relayHost}/api/next.php`, `https://${relayHost}/api/next.php`],
    ['any other host is not followed', 'https://elsewhere.example.net/api/barnlow-sync.php', null],
    ['a URL with a query is not followed', 'https://relay.example.org/x.php?y=1', null],
    ['a URL with a name in it is not followed', 'https://me@relay.example.org/x.php', null],
  ])('moved: %s', async (_name, moved, stored) => {
    store(full);
    fetchMock.mockImplementation(async () => answer(200, { ok: true, moved }));
    await sync.syncRequest(full, 'pull');
    if (stored === null) expect(storage.writes).toBe(0);
    else expect(sync.syncConfig()?.url).toBe(stored);
  });

  test('moved is followed even on a refusal, and never without a stored config', async () => {
    fetchMock.mockImplementation(async () => answer(200, { ok: true, moved: 'https://relay.example.org/v3.php' }));
    await sync.syncRequest(full, 'pull');
    expect(localStorage.getItem('wbq-sync')).toBeNull();
    store(full);
    fetchMock.mockImplementation(async () => answer(410, { ok: false, error: 'Gone', moved: 'https://relay.example.org/v3.php' }));
    await expect(sync.syncRequest(full, 'pull')).rejects.toThrow('Gone');
    expect(sync.syncConfig()?.url).toBe('https://relay.example.org/v3.php');
  });
});

describe('the stored config', () => {
  test.each([
    ['missing', null],
    ['not JSON', '{nope'],
    ['not an object', '7'],
    ['without a farm id', JSON.stringify({ ...full, farm: '' })],
    ['without a key', JSON.stringify({ ...full, key: undefined })],
  ])('%s counts as sync off', (_name, text) => {
    if (text !== null) localStorage.setItem('wbq-sync', text);
    expect(sync.syncConfig()).toBeNull();
  });

  test('reads back what was saved; null removes it', () => {
    sync.saveSyncConfig(full);
    expect(sync.syncConfig()).toEqual(full);
    sync.saveSyncConfig(null);
    expect(localStorage.getItem('wbq-sync')).toBeNull();
  });

  test.each([
    ['https://barnlowfarm.com/api/barnlow-sync.php', true],
    ['https://WWW.BarnlowFarm.com/api/barnlow-sync.php', true],
    ['http://barnlowfarm.com/api/barnlow-sync.php', false],
    ['https://sub.barnlowfarm.com/api/barnlow-sync.php', false],
    [URL_A, false],
  ])('a stored URL %s on the retired host moves to the default: %s', (url, moves) => {
    store({ ...full, url });
    expect(sync.syncConfig()?.url).toBe(moves ? DEFAULT_URL : url);
    expect(JSON.parse(localStorage.getItem('wbq-sync')!).url).toBe(moves ? DEFAULT_URL : url);
  });
});

describe('digests and relay ids', () => {
  test('sha256Hex is the hex SHA-256 of the UTF-8 text', async () => {
    expect(await sync.sha256Hex('abc')).toBe('ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad');
    expect(await sync.sha256Hex('é')).toBe((await import('node:crypto')).createHash('sha256').update('é', 'utf8').digest('hex'));
  });

  test('the proofs are digests of their fixed prefixes', async () => {
    const { TOKEN_PREFIX, DEVICE_PREFIX } = await import('../../../web/sync/relay/digests');
    expect([TOKEN_PREFIX.length, DEVICE_PREFIX.length]).toEqual([10, 8]);
    expect(TOKEN_PREFIX.endsWith('|') && DEVICE_PREFIX.endsWith('|')).toBe(true);
    expect(await sync.tokenDigest(KEY)).toBe(await sync.sha256Hex(TOKEN_PREFIX + KEY));
    expect(await sync.deviceDigest(FARM, 'pc-1')).toBe(await sync.sha256Hex(`${DEVICE_PREFIX}${FARM}|pc-1`));
    expect(await sync.deviceDigest(FARM, 'pc-1')).not.toBe(await sync.deviceDigest(FARM, 'pc-2'));
  });

  const long = 'x'.repeat(79) + '.yz';
  test.each([
    ['m1abc-pc1234-1-ab12', 'm1abc-pc1234-1-ab12', 'm1abc-pc1234-1-ab12'],
    ['evt.one:two', 'evt_one_two', 'evt_one_two'],
    ['é/ü space', '____space', '____space'],
    [long, 'x'.repeat(79) + '_yz', 'x'.repeat(79) + '_'],
  ])('%s', (id, asRelayId, asEvent) => {
    expect(sync.relayId(id)).toBe(asRelayId);
    expect(sync.eventRelayId(id)).toBe(asEvent);
    expect(sync.eventRelayId(id).length).toBeLessThanOrEqual(80);
  });
});
