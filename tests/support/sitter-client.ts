// A farm sitter's phone for the tests: it does what the sitter's web page does with a link. It
// opens the sealed guide with the link's secret and PIN (checking the PIN against the proof the
// relay keeps) and seals its reports into the link's inbox. The relay answers a sitter's page
// elsewhere, so this client reads and writes the relay's own database, as that page's requests would.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { SITTER_PROOF_PREFIX } from '../../web/sync/sitter/sitter-proof';

const SALT = 'heron-paddocks-v2';
const encoder = new TextEncoder();

function hex(text: string): string {
  return createHash('sha256').update(text, 'utf8').digest('hex');
}

function sql(database: string, statement: string, ...params: string[]): unknown[] {
  const args = [database, '-json', '-cmd', '.timeout 5000'];
  for (const [i, p] of params.entries()) args.push('-cmd', `.parameter set :p${i} '${p.replace(/'/g, "''")}'`);
  const out = execFileSync('sqlite3', [...args, statement], { encoding: 'utf8' }).trim();
  return out ? (JSON.parse(out) as unknown[]) : [];
}

export interface SitterAddress {
  database: string;
  farm: string;
  sid: string;
  secret: string;
}

async function keyOf(secret: string, pin: string): Promise<CryptoKey> {
  const base = await crypto.subtle.importKey('raw', encoder.encode(`${secret}|${pin}`), 'PBKDF2', false, ['deriveKey']);
  return crypto.subtle.deriveKey(
    { name: 'PBKDF2', hash: 'SHA-256', salt: encoder.encode(SALT), iterations: 120_000 },
    base,
    { name: 'AES-GCM', length: 256 },
    false,
    ['encrypt', 'decrypt'],
  );
}

/** The link as the relay holds it, or null when it is not (or no longer) there. */
export function storedLink(at: SitterAddress): { iv: string; data: string; ph: string; np: number; lock_until: number; until: number } | null {
  const rows = sql(at.database, 'SELECT iv, data, ph, np, lock_until, until FROM sitters WHERE farm = :p0 AND sid = :p1', at.farm, at.sid);
  return (rows[0] as ReturnType<typeof storedLink>) ?? null;
}

/** Opens the guide with a PIN: null when the PIN is wrong (the proof does not match). */
export async function openGuide(at: SitterAddress, pin: string): Promise<Record<string, unknown> | null> {
  const link = storedLink(at);
  if (!link) throw new Error('no guide on the relay');
  if (hex(hex(`${SITTER_PROOF_PREFIX}${at.secret}|${pin}`)) !== link.ph) return null;
  const plain = await crypto.subtle.decrypt(
    { name: 'AES-GCM', iv: Buffer.from(link.iv, 'base64') },
    await keyOf(at.secret, pin),
    Buffer.from(link.data, 'base64'),
  );
  return JSON.parse(new TextDecoder().decode(plain)) as Record<string, unknown>;
}

/** Seals reports into the link's inbox under the key of the PIN given; `itemId` names the inbox item otherwise. */
export async function postReports(at: SitterAddress, pin: string, reports: Record<string, unknown>[], options: { itemId?: (r: Record<string, unknown>) => string } = {}): Promise<void> {
  const key = await keyOf(at.secret, pin);
  for (const [n, report] of reports.entries()) {
    const iv = crypto.getRandomValues(new Uint8Array(12));
    const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, encoder.encode(JSON.stringify(report)));
    const id = options.itemId ? options.itemId(report) : String(report.id);
    sql(
      at.database,
      'INSERT INTO sit_reports (farm, sid, id, iv, data, at) VALUES (:p0, :p1, :p2, :p3, :p4, :p5)',
      at.farm, at.sid, id, Buffer.from(iv).toString('base64'), Buffer.from(sealed).toString('base64'), String(Date.now() + n),
    );
  }
}

/** The relay's wrong-PIN lock, as it sets one after too many wrong PINs. */
export function lockLink(at: SitterAddress, untilMs: number): void {
  sql(at.database, 'UPDATE sitters SET lock_until = :p0 WHERE farm = :p1 AND sid = :p2', String(untilMs), at.farm, at.sid);
}

/** The report ids still waiting in the inbox. */
export function inboxIds(at: SitterAddress): string[] {
  return (sql(at.database, 'SELECT id FROM sit_reports WHERE farm = :p0 AND sid = :p1 ORDER BY id', at.farm, at.sid) as { id: string }[]).map((r) => r.id);
}
