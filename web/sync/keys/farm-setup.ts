// Turning sync on and off on this device: start a farm, invite another device, join with a code,
// get a farm back with the recovery key, stop.
import { clockIso } from '../../core/clock';
import { appState, setAsideRecords } from '../../core/store/records';
import { service } from '../../core/shell/service-registry';
import { APP_VERSION } from '../../core/version';
import { bytesToBase64 } from '../../documents';
import { listThisDevice } from '../devices/record-device';
import { saveSyncConfig, syncConfig, type SyncConfig } from '../relay/config';
import { hexOf, tokenDigest } from '../relay/digests';
import { DEFAULT_URL } from '../relay/endpoints';
import { syncRequest } from '../relay/request';
import { resetSyncStatus } from '../relay/sync-status';
import { inviteDigest, inviteKey, newCode, readTypedCode } from './invite-code';
import { kitText, parseKit } from './recovery-kit';
import { openWith, sealWith } from './seal';

export const NOT_SYNCING = "Sync isn't on for this device";
export const CODE_DIDNT_UNLOCK = "That code didn't unlock - Check the letters";

interface Invite {
  v: number;
  url: string;
  farm: string;
  key: string;
  name?: string;
}

function randomBytes(n: number): Uint8Array {
  return crypto.getRandomValues(new Uint8Array(n));
}

function newConfig(url: string, farm: string, key: string, name: string): SyncConfig {
  return { url, farm, key, name, lastSeq: 0, pushed: [], joined: clockIso() };
}

/** Registers this device with the farm on the relay (the same `tok` from every device of a farm). */
async function register(url: string, farm: string, key: string): Promise<void> {
  await syncRequest({ url, farm }, 'create', {}, { tok: await tokenDigest(key) });
}

async function firstRun(): Promise<void> {
  await service('syncNow')?.();
}

/**
 * Sets this device's records aside and enters the device in the fresh records' device list before
 * the first run: unlisted, its first run would take a PC for a device that keeps only previews.
 */
async function startAfresh(): Promise<void> {
  await setAsideRecords();
  await listThisDevice(APP_VERSION);
}

/** Makes a new farm on this device; returns when the first sync run has ended. */
export async function startFarm(url: string = DEFAULT_URL): Promise<void> {
  const farm = hexOf(randomBytes(16));
  const key = bytesToBase64(randomBytes(32));
  await register(url, farm, key);
  saveSyncConfig(newConfig(url, farm, key, appState.farm.name));
  await firstRun();
}

/** A new invite code (8 symbols, without the "-"), its sealed invite left on the relay. */
export async function makeInvite(): Promise<string> {
  const config = syncConfig();
  if (!config) throw new Error(NOT_SYNCING);
  const code = newCode();
  const invite: Invite = { v: 1, url: config.url, farm: config.farm, key: config.key, name: config.name };
  const sealed = await sealWith(await inviteKey(code), JSON.stringify(invite));
  await syncRequest({ url: config.url }, 'invite', {}, { code: await inviteDigest(code), ...sealed });
  return code;
}

function readInvite(text: string): Invite {
  const invite = JSON.parse(text) as Partial<Invite> | null;
  if (
    !invite ||
    typeof invite.url !== 'string' ||
    !invite.url.startsWith('https://') ||
    typeof invite.farm !== 'string' ||
    !/^[0-9a-f]{32}$/.test(invite.farm) ||
    typeof invite.key !== 'string' ||
    !invite.key
  ) {
    throw new Error('not an invite');
  }
  return invite as Invite;
}

/** Joins the farm of a typed code; answers the farm's name, or "the farm". */
export async function joinFarm(typed: string, leaveOut = false, url: string = DEFAULT_URL): Promise<string> {
  const code = readTypedCode(typed);
  const reply = await syncRequest({ url }, 'join', { code: await inviteDigest(code) });
  let invite: Invite;
  try {
    invite = readInvite(await openWith(await inviteKey(code), String(reply.iv), String(reply.data)));
  } catch {
    throw new Error(CODE_DIDNT_UNLOCK);
  }
  await register(invite.url, invite.farm, invite.key);
  if (leaveOut) await startAfresh();
  const name = typeof invite.name === 'string' ? invite.name : '';
  saveSyncConfig(newConfig(invite.url, invite.farm, invite.key, name));
  await firstRun();
  return name || 'the farm';
}

/** The recovery key of this device's farm, or null when sync is off or the stored id or key is the wrong size. */
export async function recoveryKit(): Promise<string | null> {
  const config = syncConfig();
  return config ? kitText(config.farm, config.key) : null;
}

/** Gets a farm back with its recovery key (always starting at `DEFAULT_URL` unless told otherwise). */
export async function restoreFromKit(typed: string, leaveOut = false, url: string = DEFAULT_URL): Promise<void> {
  const { farm, key } = await parseKit(typed);
  try {
    await register(url, farm, key);
  } catch (err) {
    throw new Error(`The server didn't accept that key: ${err instanceof Error ? err.message : String(err)}`);
  }
  if (leaveOut) await startAfresh();
  saveSyncConfig(newConfig(url, farm, key, ''));
  await firstRun();
}

/** Ends sync on this device; records, pictures and the sent-ids store stay. */
export function stopSync(): void {
  saveSyncConfig(null);
  resetSyncStatus();
}
