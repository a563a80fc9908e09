import { localDateOf } from '../dates';
import type { EventData, LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import { cutText, isRecord } from '../state/event-data';
import type { SitterLink, SitterPerms } from '../state/types/devices';
import type { KindTable } from './kind-table';

const SID_RE = /^[A-Za-z0-9_-]{16,32}$/;

const PERM_KEYS = ['animals', 'map', 'eggs', 'feed', 'milk', 'treat', 'emergency', 'notes'] as const;

const TEXT_FIELDS = ['name', 'from', 'to', 'pin', 'note', 'phone', 'vet', 'vetPhone'] as const;

function defaultPerms(): SitterPerms {
  return { animals: true, map: true, eggs: true, feed: true, milk: true, treat: false, emergency: false, notes: false };
}

function newLink(sid: string, ev: LogEvent): SitterLink {
  const today = localDateOf(ev.at);
  return {
    sid, name: '', from: today, to: today, pin: '', secret: '', pids: [], perms: defaultPerms(), note: '',
    phone: '', vet: '', vetPhone: '', made: ev.at, by: ev.dev,
  };
}

function setSitterLink(state: AppState, data: EventData, ev: LogEvent): void {
  const sid = data.sid;
  if (typeof sid !== 'string' || !SID_RE.test(sid)) return;
  const stored = state.sitLinks.get(sid);
  const link: SitterLink = stored ? { ...stored, perms: { ...stored.perms }, pids: [...stored.pids] } : newLink(sid, ev);
  for (const field of TEXT_FIELDS) {
    const value = data[field];
    if (typeof value === 'string') link[field] = cutText(value, field === 'note' ? 2000 : 120);
  }
  if (!stored && typeof data.secret === 'string') link.secret = data.secret;
  if (Array.isArray(data.pids)) link.pids = data.pids.filter((p): p is string => typeof p === 'string');
  if (isRecord(data.perms)) {
    for (const key of PERM_KEYS) if (key in data.perms) link.perms[key] = Boolean(data.perms[key]);
  }
  if (data.stopped === true) link.stopped = ev.at;
  else if (data.stopped === false) delete link.stopped;
  if (link.secret) state.sitLinks.set(sid, link);
}

/** Reducer cases of farm-sitter links. */
export const sitterLinkKinds: KindTable = {
  'sitter.link': setSitterLink,
};
