// What saving the animal form writes: a new record from the Add page, or the changed fields of
// the edit dialog, each with the breeds typed in and the price paid. Pure over the state.
import type { NewRecord } from '../../core/log/new-record';
import { unitAdd, unitEdit } from '../../core/records/animals/unit-records';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { pricePaidEvent } from '../money/price-paid';
import { tagInUse, type TagProposal } from '../tags';

export type SaveResult = { records: NewRecord[]; toast: string; uid: string } | { alert: string; field: string };

export interface FormOutcome {
  fields: Record<string, unknown>;
  /** Records to write before the record itself (typed breeds). */
  first: NewRecord[];
  /** The typed price paid, or null without the field. */
  price: string | null;
  /** The tag "Next number" proposed, if it was pressed. */
  proposal: TagProposal | null;
}

function tagTaken(state: AppState, species: string, tag: unknown, uid?: string): string | null {
  const name = tagInUse(state, species, asText(tag), uid);
  return name === null ? null : `Tag ${asText(tag).trim()} is already used by ${name}`;
}

function sequence(out: FormOutcome, tag: unknown): { seqKey: string; seqUsed: number } | Record<string, never> {
  const p = out.proposal;
  return p && asText(tag).trim() === p.tag ? { seqKey: p.seqKey, seqUsed: p.seqUsed } : {};
}

function defaultName(state: AppState, species: string, kind: string): string {
  if (kind === 'colony') {
    let colonies = 0;
    for (const u of state.units.values()) if (u.kind === 'colony') colonies++;
    return `Hive ${colonies + 1}`;
  }
  if (kind === 'group') return species === 'poultry' ? 'Flock' : 'Litter';
  return '';
}

/** The records of a new record of the species and kind. */
export function addRecords(
  state: AppState, species: string, kind: string, out: FormOutcome, uid: string, today: string,
): SaveResult {
  const fields = { ...out.fields };
  const name = asText(fields.name);
  const tag = asText(fields.tag).trim();
  if (kind === 'animal') {
    if (!name && !tag) return { alert: 'Give it a name or a tag.', field: '#fName' };
    const taken = tagTaken(state, species, tag);
    if (taken) return { alert: taken, field: '#fTag' };
  } else if (!name) {
    fields.name = defaultName(state, species, kind);
  }
  const money = out.price === null ? null : pricePaidEvent(state, {
    uid, owner: (fields.owner as string | null | undefined) ?? null, acquired: fields.acquired as string | null | undefined,
  }, out.price, today);
  const records = [...out.first, unitAdd({ ...fields, uid, kind, species, ...sequence(out, tag) }), ...(money ? [money] : [])];
  return { records, toast: `Added ${asText(fields.name) || tag}`, uid };
}

const same = (a: unknown, b: unknown): boolean => JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

/** The records of an edit; none when nothing changed. */
export function editRecords(state: AppState, unit: Unit, out: FormOutcome, today: string): SaveResult {
  const read = out.fields;
  if ('tag' in read) {
    const taken = tagTaken(state, unit.species, read.tag, unit.uid);
    if (taken) return { alert: taken, field: '#fTag' };
  }
  const stored = unit as unknown as Record<string, unknown>;
  const changed: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(read)) if (!same(value, stored[key])) changed[key] = value;
  const money = out.price === null ? null : pricePaidEvent(state, {
    uid: unit.uid,
    owner: 'owner' in read ? (read.owner as string | null) : unit.owner,
    acquired: 'acquired' in read ? (read.acquired as string | null) : unit.acquired,
  }, out.price, today);
  const records = [...out.first, ...(money ? [money] : [])];
  if (Object.keys(changed).length > 0) records.push(unitEdit({ uid: unit.uid, fields: changed, ...sequence(out, read.tag) }));
  return { records, toast: 'Saved', uid: unit.uid };
}
