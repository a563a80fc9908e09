import { TEST_UPDATE_ORIGIN } from './test-feed';
import { createServer, type Server } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import type { AddressInfo } from 'node:net';

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
};

/** The pages' policy as the shell sends it, without the script hashes; the test builds' update feed admitted. */
export const TEST_POLICY =
  "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' blob: data:; " +
  "font-src 'self' data:; object-src 'none'; base-uri 'self'; form-action 'self'; " +
  `connect-src 'self' https://barnlow.com https://www.barnlow.com ${TEST_UPDATE_ORIGIN}; frame-src 'self' https://barnlow.com https://www.barnlow.com`;

export interface StaticServer {
  url: string;
  close: () => Promise<void>;
}

/**
 * Serves a built folder on loopback, HTML pages with the policy header.
 * With `hostUrl`, POST /__host/invoke is forwarded to a host adapter (same origin for the page).
 */
export async function serveFolder(root: string, policy = TEST_POLICY, hostUrl?: string): Promise<StaticServer> {
  const server: Server = createServer(async (req, res) => {
    if (hostUrl && req.method === 'POST' && req.url === '/__host/invoke') {
      const chunks: Buffer[] = [];
      for await (const chunk of req) chunks.push(chunk as Buffer);
      const answer = await fetch(`${hostUrl}/invoke`, { method: 'POST', body: Buffer.concat(chunks) });
      res.writeHead(answer.status, { 'content-type': 'application/json' }).end(await answer.text());
      return;
    }
    const path = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(normalize(root))) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      const type = TYPES[extname(file)] ?? 'application/octet-stream';
      const headers: Record<string, string> = { 'content-type': type };
      if (type.startsWith('text/html')) headers['content-security-policy'] = policy;
      res.writeHead(200, headers).end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}`,
    close: () => new Promise((resolve) => server.close(() => resolve())),
  };
}
