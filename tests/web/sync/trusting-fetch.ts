// A fetch for Node that reaches the test's loopback relay over HTTPS, trusting its one certificate
// (and nothing else new): every other certificate check stays as Node makes it.
import { request } from 'node:https';

export function fetchTrusting(certificate: string): typeof fetch {
  return (async (input: string | URL | Request, init: RequestInit = {}) => {
    const address = new URL(typeof input === 'string' || input instanceof URL ? input : input.url);
    const headers = (init.headers ?? {}) as Record<string, string>;
    const body = typeof init.body === 'string' ? init.body : undefined;
    return new Promise<Response>((resolve, reject) => {
      const req = request(address, { method: init.method ?? 'GET', headers, ca: certificate }, (res) => {
        const chunks: Buffer[] = [];
        res.on('data', (c: Buffer) => chunks.push(c));
        res.on('end', () => resolve(new Response(Buffer.concat(chunks), { status: res.statusCode ?? 500 })));
        res.on('error', reject);
      });
      req.on('error', (err) => reject(new TypeError(`fetch failed: ${err.message}`)));
      if (body !== undefined) req.write(body);
      req.end();
    });
  }) as typeof fetch;
}
