import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { repoRoot } from '../../../scripts/version.mjs';

const BINARY = process.env.BARNLOW_RELAY ?? join(repoRoot, 'build', 'relay', 'barnlow-relay');

/** The real sync relay on loopback over HTTPS, with a certificate made for this run. */
export interface LoopbackRelay {
  /** The endpoint, as the pages' DEFAULT_URL. */
  url: string;
  origin: string;
  certificate: string;
  /** Base64 SHA-256 of the certificate's public key: what Chromium is told to trust, and only that. */
  spkiHash: string;
  database: string;
  /** The folder of its certificate, key and database (a restart on the same port reuses it). */
  folder: string;
  /** Every byte the relay has stored (the database file and its write-ahead log). */
  storedBytes: () => string;
  stop: () => Promise<void>;
  remove: () => void;
}

function makeCertificate(folder: string): { certificate: string; key: string; spkiHash: string } {
  const certificate = join(folder, 'cert.pem');
  const key = join(folder, 'key.pem');
  execFileSync('openssl', [
    'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '2',
    '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', key, '-out', certificate,
  ], { stdio: 'ignore' });
  const publicKey = execFileSync('openssl', ['x509', '-in', certificate, '-pubkey', '-noout']);
  const der = execFileSync('openssl', ['pkey', '-pubin', '-outform', 'der'], { input: publicKey });
  const spkiHash = execFileSync('openssl', ['dgst', '-sha256', '-binary'], { input: der }).toString('base64');
  return { certificate, key, spkiHash };
}

/** Starts the relay; with `again`, the same one restarted: its certificate, database and (given) port. */
export async function startRelay(options: { deviceLimit?: number; port?: number; again?: LoopbackRelay } = {}): Promise<LoopbackRelay> {
  const folder = options.again?.folder ?? mkdtempSync(join(tmpdir(), 'barnlow-relay-'));
  const { certificate, key, spkiHash } = options.again
    ? { certificate: options.again.certificate, key: join(folder, 'key.pem'), spkiHash: options.again.spkiHash }
    : makeCertificate(folder);
  const database = join(folder, 'relay.db');
  const args = ['--host', '127.0.0.1', '--port', String(options.port ?? 0), '--db', database, '--cert', certificate, '--key', key];
  if (options.deviceLimit) args.push('--device-limit', String(options.deviceLimit));
  const child: ChildProcess = spawn(BINARY, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise<number>((resolve, reject) => {
    createInterface({ input: child.stdout! }).once('line', (line) => {
      const m = /^listening (\d+)$/.exec(line);
      if (m) resolve(Number(m[1]));
      else reject(new Error(`relay said: ${line}`));
    });
    child.once('exit', (code) => reject(new Error(`relay exited with ${code}`)));
  });
  const origin = `https://127.0.0.1:${port}`;
  let running = true;
  return {
    url: `${origin}/api/barnlow-sync.php`,
    origin,
    certificate,
    spkiHash,
    database,
    folder,
    storedBytes: () =>
      ['', '-wal'].map((suffix) => {
        try {
          return readFileSync(database + suffix, 'latin1');
        } catch {
          return '';
        }
      }).join(''),
    stop: async () => {
      if (!running) return;
      running = false;
      const exited = new Promise((resolve) => child.once('exit', resolve));
      child.kill();
      await exited;
    },
    remove: () => rmSync(folder, { recursive: true, force: true }),
  };
}
