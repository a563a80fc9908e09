// Which events the rec.void events of a log cancel, and the money entries
// that go with a cancelled treatment, processing day or dated record.
import { isParentDevice, ownWithin24h, RULES_CUTOFF } from '../authority/device-authority';
import type { AppState } from '../state/app-state';
import { isRecord } from '../state/event-data';
import type { LogEvent } from './event';
import { positionsWithIds } from './id-signatures';
import { VOIDABLE_KINDS } from './voidable-kinds';

function onlyMovesPlace(target: LogEvent): boolean {
  const fields = target.data.fields;
  if (!isRecord(fields)) return true;
  return Object.keys(fields).every((k) => k === 'location');
}

function isRetiredAt(scratch: AppState, ev: LogEvent): boolean {
  const retired = scratch.devices.get(ev.dev)?.retired;
  return retired !== undefined && ev.at > retired;
}

function honours(scratch: AppState, v: LogEvent, target: LogEvent | undefined): target is LogEvent {
  if (!target || !VOIDABLE_KINDS.has(target.kind)) return false;
  if (target.kind === 'unit.edit' && !onlyMovesPlace(target)) return false;
  if (isRetiredAt(scratch, v)) return false;
  const parent = isParentDevice(scratch, v.dev);
  if (v.dev !== target.dev && !parent) return false;
  if (v.at >= RULES_CUTOFF && !parent && !ownWithin24h(target.dev, target.at, v)) return false;
  return true;
}

interface VoidResult {
  voided: Set<string>;
  /** For each voided id, the void that decided it last. */
  decidedBy: Map<string, LogEvent>;
}

function decideVoids(sorted: readonly LogEvent[], signatures: Uint16Array, voids: readonly LogEvent[], scratch: AppState): VoidResult {
  const targetIds = new Set<string>();
  for (const v of voids) if (typeof v.data.id === 'string') targetIds.add(v.data.id);
  // The last event of the log with each target id.
  const byId = new Map<string, LogEvent>();
  for (const i of positionsWithIds(sorted, signatures, targetIds)) byId.set(sorted[i]!.id, sorted[i]!);
  const voided = new Set<string>();
  const decidedBy = new Map<string, LogEvent>();
  for (const v of voids) {
    const targetId = v.data.id;
    if (typeof targetId !== 'string') continue;
    const target = byId.get(targetId);
    if (!honours(scratch, v, target)) continue;
    if (v.data.undo === true) {
      voided.delete(target.id);
      decidedBy.delete(target.id);
    } else {
      voided.add(target.id);
      decidedBy.set(target.id, v);
    }
  }
  return { voided, decidedBy };
}

function idText(value: unknown): string | null {
  return typeof value === 'string' || typeof value === 'number' ? String(value) : null;
}

/** The record id an event of a cascading kind carries, or null. */
function cascadeKey(ev: LogEvent): string | null {
  switch (ev.kind) {
    case 'treat': return idText(ev.data.tid);
    case 'batch.proc': return idText(ev.data.id);
    case 'dated': return isRecord(ev.data.d) ? idText(ev.data.d.mid) : null;
    default: return null;
  }
}

function moneyIdsOf(kind: string, key: string): string[] {
  if (kind === 'treat') return [`treat-${key}`];
  if (kind === 'batch.proc') return [`proc-${key}-fee`, `proc-${key}-sup`];
  return [key];
}

interface CascadeSource {
  live: boolean;
  voiders: LogEvent[];
}

/** Whose money entries are cascaded: all, or only those the voiding helpers' devices created. */
interface CascadeReach {
  all: boolean;
  devs: Set<string>;
}

/** The kinds the money cascade reads: the records whose cost is a money entry, and the entries. */
export const CASCADE_KINDS: ReadonlySet<string> = new Set(['treat', 'batch.proc', 'dated', 'money.set']);

function cascadeMoney(cascading: readonly LogEvent[], result: VoidResult, scratch: AppState): void {
  const sources = new Map<string, CascadeSource>();
  const moneyEvents: LogEvent[] = [];
  for (let i = 0; i < cascading.length; i++) {
    const ev = cascading[i]!;
    if (ev.kind === 'money.set') {
      moneyEvents.push(ev);
      continue;
    }
    const key = cascadeKey(ev);
    if (key === null) continue;
    const sourceKey = `${ev.kind}\u0000${key}`;
    let source = sources.get(sourceKey);
    if (!source) sources.set(sourceKey, (source = { live: false, voiders: [] }));
    const voider = result.decidedBy.get(ev.id);
    if (result.voided.has(ev.id) && voider) source.voiders.push(voider);
    else source.live = true;
  }
  const reach = new Map<string, CascadeReach>();
  for (const [sourceKey, source] of sources) {
    if (source.live || source.voiders.length === 0) continue;
    const [kind = '', key = ''] = sourceKey.split('\u0000');
    for (const mid of moneyIdsOf(kind, key)) {
      let r = reach.get(mid);
      if (!r) reach.set(mid, (r = { all: false, devs: new Set() }));
      for (const v of source.voiders) {
        if (isParentDevice(scratch, v.dev)) r.all = true;
        else r.devs.add(v.dev);
      }
    }
  }
  if (reach.size === 0) return;
  // A helper's void takes the money entries its own device created, with every later version of
  // them (a parent's edit of the cost included); entries another device created stay.
  const creator = new Map<string, string>();
  const versions: Array<{ ev: LogEvent; mid: string }> = [];
  for (const ev of moneyEvents) {
    const mid = idText(ev.data.mid);
    if (mid === null || !reach.has(mid)) continue;
    if (!creator.has(mid)) creator.set(mid, ev.dev);
    versions.push({ ev, mid });
  }
  for (const { ev, mid } of versions) {
    const r = reach.get(mid)!;
    if (r.all || r.devs.has(creator.get(mid)!)) result.voided.add(ev.id);
  }
}

/**
 * The ids of the events that the log's voids cancel. `signatures` holds the signature of each
 * sorted event's id (idSignature); `scratch` the device list and people as they stand at the end
 * of the log; `cascading` the events of the sorted list whose kind is one of CASCADE_KINDS, in order.
 */
export function voidedEventIds(
  sorted: readonly LogEvent[], signatures: Uint16Array, voids: readonly LogEvent[], cascading: readonly LogEvent[], scratch: AppState,
): Set<string> {
  const result = decideVoids(sorted, signatures, voids, scratch);
  if (result.voided.size > 0) cascadeMoney(cascading, result, scratch);
  return result.voided;
}
