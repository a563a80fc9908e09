// A farm sitter's phone for the tests: it does what the sitter's web page does with a link, through
// the relay's own sitter actions. It proves the link with the secret and PIN to open the sealed
// guide, and seals its reports into the link's inbox. The relay checks the proof, counts wrong PINs
// and locks the link; a refusal comes back as the relay's own error text.
import { readFileSync } from 'node:fs';
import { fetchTrusting } from '../web/sync/trusting-fetch';
import { deviceDigest, sha256Hex, tokenDigest } from '../../web/sync/relay/digests';
import { SITTER_PROOF_PREFIX } from '../../web/sync/sitter/sitter-proof';

const SALT = 'heron-paddocks-v2';
const WRONG_PIN = 403;
const encoder = new TextEncoder();

export interface SitterAddress {
  /** The relay's endpoint. */
  url: string;
  /** A fetch that trusts the loopback relay's certificate. */
  fetch: typeof fetch;
  farm: string;
  sid: string;
  secret: string;
}

/** The address of a link on a loopback relay (its endpoint and certificate file). */
export function sitterAt(relay: { url: string; certificate: string }, farm: string, sid: string, secret: string): SitterAddress {
  return { url: relay.url, fetch: fetchTrusting(readFileSync(relay.certificate, 'utf8')), farm, sid, secret };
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

interface Reply {
  status: number;
  body: Record<string, unknown>;
}

async function relayCall(at: SitterAddress, action: string, body?: Record<string, unknown>, headers: Record<string, string> = {}): Promise<Reply> {
  const address = new URL(at.url);
  address.searchParams.set('a', action);
  address.searchParams.set('farm', at.farm);
  address.searchParams.set('sid', at.sid);
  const init: RequestInit = body
    ? { method: 'POST', headers: { 'Content-Type': 'text/plain', ...headers }, body: JSON.stringify(body) }
    : { method: 'GET', headers };
  const res = await at.fetch(address.toString(), init);
  return { status: res.status, body: (await res.json()) as Record<string, unknown> };
}

function failed(action: string, reply: Reply): Error {
  return new Error(`${action} ${reply.status}: ${String(reply.body.error)}`);
}

/** What the sitter's page proves a link with: the sitter proof of its secret and a PIN. */
function proofOf(at: SitterAddress, pin: string): Promise<string> {
  return sha256Hex(`${SITTER_PROOF_PREFIX}${at.secret}|${pin}`);
}

/** Opens the guide with a PIN: null when the relay says the PIN is wrong; any other refusal throws with its text. */
export async function openGuide(at: SitterAddress, pin: string): Promise<Record<string, unknown> | null> {
  const reply = await relayCall(at, 'sit.guide', { proof: await proofOf(at, pin) });
  if (reply.status === WRONG_PIN) return null;
  if (reply.status !== 200 || reply.body.ok !== true) throw failed('sit.guide', reply);
  const plain = await crypto.subtle.decrypt(
    { name: 'AES-GCM', iv: Buffer.from(String(reply.body.iv), 'base64') },
    await keyOf(at.secret, pin),
    Buffer.from(String(reply.body.data), 'base64'),
  );
  return JSON.parse(new TextDecoder().decode(plain)) as Record<string, unknown>;
}

/** What opening the guide with a PIN comes to: "open", or the relay's refusal text. */
export async function guideAnswer(at: SitterAddress, pin: string): Promise<string> {
  return openGuide(at, pin).then(
    (guide) => (guide ? 'open' : 'wrong PIN'),
    (err: Error) => err.message,
  );
}

/** Tries wrong PINs one after another, as someone guessing would (each must be refused as wrong). */
export async function tryWrongPins(at: SitterAddress, pins: string[]): Promise<void> {
  for (const pin of pins) {
    if ((await openGuide(at, pin)) !== null) throw new Error(`PIN ${pin} opened the guide`);
  }
}

/**
 * Posts reports to the link's inbox, proven with `pin`; each is sealed under the key of `sealPin`
 * (the same PIN unless given) and travels as the inbox item `itemId` (the report's own id unless given).
 */
export async function postReports(
  at: SitterAddress,
  pin: string,
  reports: Record<string, unknown>[],
  options: { itemId?: (r: Record<string, unknown>) => string; sealPin?: string } = {},
): Promise<void> {
  const key = await keyOf(at.secret, options.sealPin ?? pin);
  const proof = await proofOf(at, pin);
  for (const report of reports) {
    const iv = crypto.getRandomValues(new Uint8Array(12));
    const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, encoder.encode(JSON.stringify(report)));
    const id = options.itemId ? options.itemId(report) : String(report.id);
    const data = Buffer.from(sealed).toString('base64');
    const reply = await relayCall(at, 'sit.report', { proof, id, iv: Buffer.from(iv).toString('base64'), data });
    if (reply.status !== 200 || reply.body.ok !== true) throw failed('sit.report', reply);
  }
}

/** The report ids still waiting in the inbox, read as the farm's device `device` (with the farm key) reads them. */
export async function inboxIds(at: SitterAddress, farmKey: string, device: string): Promise<string[]> {
  const reply = await relayCall(at, 'sit.inbox', undefined, {
    'X-WBQ-Token': await tokenDigest(farmKey),
    'X-WBQ-Dev': await deviceDigest(at.farm, device),
  });
  if (reply.status !== 200 || reply.body.ok !== true) throw failed('sit.inbox', reply);
  return ((reply.body.items ?? []) as { id: string }[]).map((i) => i.id).sort();
}
