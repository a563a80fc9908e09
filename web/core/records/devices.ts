import { isParentDevice, MAX_PARENT_PHONES } from '../authority/device-authority';
import type { EventData, LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import { cutText, textOrNull } from '../state/event-data';
import type { Device } from '../state/types/devices';
import type { KindTable } from './kind-table';

function newDevice(dev: string, data: EventData, at: string): Device {
  return { dev, name: '', kind: data.kind === 'pc' ? 'pc' : 'phone', pid: null, parent: false, seen: at };
}

function isVersionReport(data: EventData): boolean {
  return typeof data.ver === 'string' && Object.keys(data).every((k) => k === 'dev' || k === 'ver');
}

function liveParentPhonesBesides(state: AppState, dev: string): number {
  let n = 0;
  for (const d of state.devices.values()) if (d.dev !== dev && d.kind === 'phone' && d.parent && !d.retired) n++;
  return n;
}

function setDevice(state: AppState, data: EventData, ev: LogEvent): void {
  const dev = data.dev;
  if (typeof dev !== 'string' || dev === '') return;
  const stored = state.devices.get(dev);
  const self = ev.dev === dev;
  const device: Device = stored ? { ...stored } : newDevice(dev, data, ev.at);

  if (self && stored && isVersionReport(data)) {
    device.ver = cutText(data.ver, 20);
    device.seen = ev.at;
    state.devices.set(dev, device);
    return;
  }
  const parent = isParentDevice(state, ev.dev);
  if (!parent && !(self && !stored)) return;

  if (self && typeof data.ver === 'string') device.ver = cutText(data.ver, 20);
  if ('name' in data) device.name = cutText(data.name, 40);
  if ('pid' in data) device.pid = textOrNull(data.pid);
  if (self && (data.kind === 'pc' || data.kind === 'phone')) device.kind = data.kind;
  if (parent && 'treat' in data) device.treat = Boolean(data.treat);
  if (parent && !self && 'retired' in data) {
    if (data.retired) {
      device.retired = ev.at;
      device.parent = false;
      device.treat = false;
    } else {
      delete device.retired;
    }
  }
  if (parent && device.retired === undefined && 'parent' in data) {
    device.parent = Boolean(data.parent) && (device.kind === 'pc' || liveParentPhonesBesides(state, dev) < MAX_PARENT_PHONES);
  }
  device.seen = ev.at;
  state.devices.set(dev, device);
}

/** Reducer cases of the farm's device list. */
export const deviceKinds: KindTable = {
  'device.set': setDevice,
};
