import { afterAll, beforeAll, expect, test } from 'vitest';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { fetchUpdateInfo, isNewerVersion } from '../../../web/sync/update/update-info';

const WINDOWS = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)';
const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8)';
const LINUX = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15';
const MAC = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)';

// A local file server standing in for the maker's web server: each path one feed.
const feeds: Record<string, unknown> = {
  '/same.json': { windows: { version: '0.6.56', exe: 'https://barnlow.com/dl/setup.exe' } },
  '/newer.json': { windows: { version: '0.7', exe: 'https://www.barnlow.com/dl/setup-0.7.exe' }, android: { version: '0.7.1', apk: '/dl/b.apk' }, notes: 'n' },
  '/path.json': { windows: { version: '0.7.0', exe: '/dl/setup.exe' } },
  '/foreign.json': { windows: { version: '0.8.0', exe: 'https://files.example.net/setup.exe' } },
  '/fourth.json': { windows: { version: '0.6.56.9', exe: 'https://barnlow.com/x.exe' } },
};
let server: Server;
let base = '';
const seen: string[] = [];

beforeAll(async () => {
  server = createServer((req, res) => {
    seen.push(req.url ?? '');
    const path = (req.url ?? '').split('?')[0]!;
    if (!(path in feeds)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify(feeds[path]));
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});
afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));

test.each([
  ['0.7', '0.6.56', true],
  ['0.6.56', '0.6.56', false],
  ['0.6.56.9', '0.6.56', false],
  ['1.0.0', '0.99.99', true],
  ['0.6.x', '0.6.0', false],
  ['0.6.10', '0.6.9', true],
])('%s newer than %s: %s', (a, b, newer) => {
  expect(isNewerVersion(a, b)).toBe(newer);
});

test('a feed with the running version has no update; a fourth part does not count', async () => {
  expect(await fetchUpdateInfo('0.6.56', WINDOWS, [`${base}/same.json`])).toBeNull();
  expect(await fetchUpdateInfo('0.6.56', WINDOWS, [`${base}/fourth.json`])).toBeNull();
  expect(seen.at(-1)).toMatch(/^\/fourth\.json\?t=\d+$/);
});

test('a newer version on the maker host, and a path joined to the feed origin', async () => {
  expect(await fetchUpdateInfo('0.6.56', WINDOWS, [`${base}/newer.json`])).toEqual({
    version: '0.7', url: 'https://www.barnlow.com/dl/setup-0.7.exe', notes: 'n',
  });
  // The path is joined to the feed's own origin; a local server is not the maker's host, so it is blocked.
  expect(await fetchUpdateInfo('0.6.56', ANDROID, [`${base}/newer.json`])).toEqual({ version: '0.7.1', url: '', notes: 'n', blocked: true });
  expect(await fetchUpdateInfo('0.6.56', WINDOWS, [`${base}/path.json`])).toMatchObject({ version: '0.7.0', blocked: true });
});

test('another host is blocked; Linux is told of the version but never offered a download; a Mac gets nothing', async () => {
  expect(await fetchUpdateInfo('0.6.56', WINDOWS, [`${base}/foreign.json`])).toEqual({ version: '0.8.0', url: '', notes: '', blocked: true });
  expect(await fetchUpdateInfo('0.6.56', LINUX, [`${base}/newer.json`])).toEqual({ version: '0.7', url: '', notes: 'n', blocked: true });
  expect(await fetchUpdateInfo('0.6.56', MAC, [`${base}/newer.json`])).toBeNull();
});

test('an unreadable feed fails with the status; the first feed that answers is used', async () => {
  await expect(fetchUpdateInfo('0.6.56', WINDOWS, [`${base}/missing.json`])).rejects.toThrow('the website said 404');
  expect(await fetchUpdateInfo('0.6.56', WINDOWS, [`${base}/missing.json`, `${base}/newer.json`])).toMatchObject({ version: '0.7' });
});
