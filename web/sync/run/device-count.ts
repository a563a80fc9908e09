// How many devices the relay counts for the farm, and its limit, as it last said; memory only.
import { syncConfig } from '../relay/config';
import { deviceDigest } from '../relay/digests';
import { syncRequest, type RelayReply } from '../relay/request';

export interface DeviceCount {
  devices: number;
  /** null: the relay sets no limit. */
  limit: number | null;
}

let count: DeviceCount | null = null;

export function deviceCount(): DeviceCount | null {
  return count;
}

/** Takes the counts of a `hello` or `retire` reply; a reply without a numeric `devices` changes nothing. */
export function noteDeviceCount(reply: RelayReply): void {
  if (typeof reply.devices !== 'number' || !Number.isFinite(reply.devices)) return;
  const limit = typeof reply.limit === 'number' && Number.isFinite(reply.limit) ? reply.limit : null;
  count = { devices: reply.devices, limit };
}

/** Retires a device on the relay so it no longer counts; false at once without sync. Relay errors reach the caller. */
export async function retireOnServer(device: string): Promise<boolean> {
  const config = syncConfig();
  if (!config) return false;
  const reply = await syncRequest(config, 'retire', {}, { dev: await deviceDigest(config.farm, device) });
  noteDeviceCount(reply);
  return true;
}
