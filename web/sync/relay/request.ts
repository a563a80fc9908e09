// The one road of every relay call: proofs in the headers, one retry when there is no answer,
// the relay's time for the app clock, its new address, and its refusals as errors.
import { setServerTime } from '../../core/clock';
import { troubleLog } from '../../core/kit/trouble-log';
import { deviceDigest, tokenDigest } from './digests';
import { followMove } from './moved';

/** What a call needs of the config: only the fields it holds are sent. */
export interface RelayTarget {
  url: string;
  farm?: string;
  key?: string;
}

export type RelayReply = Record<string, unknown>;

export const RETRY_DELAY_MS = 3000;
export const NO_NETWORK = "Can't reach the sync server - No internet?";

let programVersion: string | null = null;

/** The program's version for the `X-WBQ-Ver` header; not sent until this has run. */
export function setSyncVersion(version: string): void {
  programVersion = version;
}

function wait(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function headersFor(target: RelayTarget, hasBody: boolean): Promise<Record<string, string>> {
  const headers: Record<string, string> = {};
  if (hasBody) headers['Content-Type'] = 'text/plain';
  if (target.key) headers['X-WBQ-Token'] = await tokenDigest(target.key);
  if (target.farm) headers['X-WBQ-Dev'] = await deviceDigest(target.farm);
  if (programVersion !== null) headers['X-WBQ-Ver'] = programVersion;
  return headers;
}

function addressOf(target: RelayTarget, action: string, query: Record<string, string>): string {
  const url = new URL(target.url);
  url.searchParams.set('a', action);
  if (target.farm) url.searchParams.set('farm', target.farm);
  for (const [k, v] of Object.entries(query)) url.searchParams.set(k, v);
  return url.toString();
}

function online(): boolean {
  return typeof navigator === 'undefined' ? true : navigator.onLine;
}

async function send(address: string, init: RequestInit, action: string): Promise<Response> {
  try {
    return await fetch(address, init);
  } catch {
    await wait(RETRY_DELAY_MS);
  }
  try {
    return await fetch(address, init);
  } catch (err) {
    const e = err instanceof Error ? err : new Error(String(err));
    troubleLog(`sync ${action}: fetch failed twice - ${e.name} ${e.message} (online: ${online()})`);
    throw new Error(NO_NETWORK);
  }
}

async function replyOf(response: Response): Promise<RelayReply | null> {
  try {
    const value: unknown = JSON.parse(await response.text());
    return value && typeof value === 'object' && !Array.isArray(value) ? (value as RelayReply) : null;
  } catch {
    return null;
  }
}

/** One relay call; answers the reply record or fails with the relay's message. */
export async function syncRequest(
  target: RelayTarget,
  action: string,
  query: Record<string, string> = {},
  body?: Record<string, unknown>,
): Promise<RelayReply> {
  const address = addressOf(target, action, query);
  const init: RequestInit = {
    method: body === undefined ? 'GET' : 'POST',
    headers: await headersFor(target, body !== undefined),
    cache: 'no-store',
  };
  if (body !== undefined) init.body = JSON.stringify(body);
  const response = await send(address, init, action);
  const reply = await replyOf(response);
  if (typeof reply?.now === 'number') setServerTime(reply.now);
  if (reply) followMove(reply.moved);
  if (!response.ok || reply?.ok !== true) {
    const error = typeof reply?.error === 'string' && reply.error ? reply.error : `Sync server said ${response.status}`;
    throw new Error(error);
  }
  return reply;
}

/** A farm-sitter exchange call: the config reduced to its relay, farm id and key. */
export function sitCall(
  config: RelayTarget,
  action: string,
  query: Record<string, string> = {},
  body?: Record<string, unknown>,
): Promise<RelayReply> {
  return syncRequest({ url: config.url, farm: config.farm, key: config.key }, action, query, body);
}

