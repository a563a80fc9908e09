// Reminders that come from the farm's records rather than a pack milestone: hive treatments to
// take out, expiring horse papers, a mare's next heat, appointments, processing days, overdue
// pregnancies and the fecal recheck after deworming.
import { overdueAfterDays, type SpeciesPack } from '../../animals';
import { localDateOf, shortDate } from '../../core/dates';
import { dayNumber, isDate, addDays } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { HorsePaper } from '../../core/state/types/animals';
import type { Unit } from '../../core/state/unit-types';
import { readHiveRule } from '../withdrawal/withdrawal-values';
import { careIndex } from './care-index';
import type { CareTask } from './care-task';
import { MARE_CYCLE_DAYS, paperWord } from './care-words';
import { nextMareHeat } from './mare-heat';
import { packTag, type KeepTask } from './milestone-item';

const FECAL_RECHECK_WITHIN_DAYS = 30;

type Extra = CareTask;

function papersOf(unit: Unit): HorsePaper[] {
  return Array.isArray(unit.horse?.papers) ? unit.horse.papers : [];
}

/** The unit holds a Coggins paper with an expiry date. */
export function hasCogginsExpiry(unit: Unit): boolean {
  return papersOf(unit).some((p) => p.kind === 'coggins' && isDate(p.expires));
}

/** The latest issue date of the unit's Coggins papers. */
export function latestCogginsIssue(unit: Unit): string | null {
  let best: string | null = null;
  for (const p of papersOf(unit)) if (p.kind === 'coggins' && isDate(p.issued) && (best === null || p.issued > best)) best = p.issued;
  return best;
}

/** Whole days of a hive rule's figure, fractions rounded up as the holds do. */
function wholeDays(value: unknown): number | null {
  return typeof value === 'number' ? Math.ceil(value) : null;
}

function treatmentsOut(state: AppState, unit: Unit, date: string): Extra[] {
  const out: Extra[] = [];
  for (const t of careIndex(state).hiveTreatments(unit.uid)) {
    const rule = readHiveRule(t.honey);
    const days = rule && rule !== 'unreadable' ? wholeDays(rule.days) : null;
    if (days === null || days < 2 || !isDate(t.date)) continue;
    const max = rule !== null && rule !== 'unreadable' ? wholeDays(rule.maxDays) : null;
    const due = addDays(t.date, days);
    out.push({
      key: `treat_out|${t.tid}|${unit.uid}`, group: `treat_out|${t.tid}`, uid: unit.uid, species: unit.species, mid: 'treat_out',
      title: `Take out the ${t.product} (${days} days in)`,
      detail: max !== null ? `Label: no longer than ${max} days.` : 'Check the label.',
      kind: 'task', category: 'health', due, late: addDays(due, max !== null ? max - days : 3),
      why: `Treated ${shortDate(t.date, date)} + ${days} days (Label - Verify)`, critical: false,
    });
  }
  return out;
}

const COGGINS_DETAIL = 'Book the vet for a new Coggins - you can\'t haul to shows or across state lines on an expired one.';

function paperExpiries(unit: Unit, date: string): Extra[] {
  // One reminder per kind, for the latest expiry ("other" papers each their own).
  const chosen = new Map<string, HorsePaper>();
  for (const p of papersOf(unit)) {
    if (!isDate(p.expires)) continue;
    const slot = p.kind === 'other' ? `other|${p.id}` : p.kind;
    const had = chosen.get(slot);
    if (!had || p.expires >= had.expires!) chosen.set(slot, p);
  }
  return [...chosen.values()].map((p) => {
    const expires = p.expires!;
    const coggins = p.kind === 'coggins';
    return {
      key: `paper|${unit.uid}|${p.id}|${expires}`, group: `paper|${unit.uid}|${p.kind}`, uid: unit.uid, species: unit.species, mid: 'paper',
      title: `📄 ${paperWord(p.kind)} expires ${shortDate(expires, date)}`,
      detail: coggins ? COGGINS_DETAIL : 'Renew it before it runs out.',
      kind: 'task', category: 'compliance', due: addDays(expires, -30), late: expires,
      why: `Expiry date on the paper: ${shortDate(expires, date)}`, critical: coggins,
    };
  });
}

function mareHeat(state: AppState, unit: Unit): Extra[] {
  const on = nextMareHeat(state, unit);
  if (!on) return [];
  return [{
    key: `heat|${unit.uid}|${on}`, group: `heat|${unit.uid}`, uid: unit.uid, species: unit.species, mid: 'heat',
    title: `Watch for heat (About day ${MARE_CYCLE_DAYS} of her cycle)`,
    detail: 'Mares cycle about every 21 days (19-22) in spring and summer. Record it with 🌸 Heat on her page - the next one counts from it.',
    kind: 'observe', category: 'breeding', due: on, late: addDays(on, 3),
    why: `Last heat recorded + ${MARE_CYCLE_DAYS} days`, critical: false,
  }];
}

function appointments(state: AppState, unit: Unit, date: string): Extra[] {
  const out: Extra[] = [];
  for (const call of careIndex(state).calls(unit.uid)) {
    const note = call.note;
    if (!note || !isDate(note.appt)) continue;
    const on = note.appt;
    out.push({
      key: `appt|${call.id}|${on}`, group: `appt|${call.id}`, uid: unit.uid, species: unit.species, mid: 'appt',
      title: `📅 ${call.name || 'Appointment'}` + (note.apptTime ? ` - ${note.apptTime}` : ''),
      detail: note.text || note.why,
      kind: 'task', category: 'compliance', due: on, late: addDays(on, 1),
      why: `Made on a call ${shortDate(localDateOf(call.at), date)}`, critical: false,
    });
  }
  return out;
}

function processingDay(unit: Unit, date: string): Extra[] {
  const on = unit.batch?.procDue;
  const n = Number(unit.count);
  if (!isDate(on) || !(n > 0)) return [];
  const word = unit.species === 'rabbit' ? (n === 1 ? 'rabbit' : 'rabbits') : n === 1 ? 'bird' : 'birds';
  return [{
    key: `procdue|${unit.uid}|${on}`, group: `procdue|${unit.uid}`, uid: unit.uid, species: unit.species, mid: 'procdue',
    title: `🔪 Processing day - ${n} ${word}`,
    detail: 'The expected processing date set on the batch (Edit batch changes it). Book the processor / line up help and supplies.',
    kind: 'task', category: 'growth', due: on, late: addDays(on, 14),
    why: `Expected processing date on the batch: ${shortDate(on, date)}`, critical: false,
  }];
}

function overdue(state: AppState, unit: Unit, pack: SpeciesPack, date: string, keep?: KeepTask): Extra[] {
  const b = careIndex(state).openBreeding(unit.uid);
  if (!b || !isDate(b.date) || !pack.overdue.title) return [];
  const k = overdueAfterDays({ breed: unit.breed, gestation: unit.gestation as number | null }, pack);
  const due = addDays(b.date, k);
  if (keep && !keep.dates(due, addDays(due, 7), 'alert')) return [];
  return [{
    key: `overdue|${b.bid}`, group: `overdue|${b.bid}`, uid: unit.uid, species: unit.species, mid: 'overdue',
    title: pack.overdue.title,
    detail: `Bred ${shortDate(b.date, date)}; normal range ends day ${k - 1}.`,
    kind: 'alert', category: 'breeding', due, late: addDays(due, 7),
    why: `Bred ${shortDate(b.date, date)} + ${k} days ${packTag(pack)}`, critical: true,
  }];
}

function fecalRecheck(state: AppState, unit: Unit, date: string): Extra[] {
  const index = careIndex(state);
  const latest = index.latestDeworming(unit.uid);
  if (!latest || dayNumber(date) - dayNumber(latest.date) > FECAL_RECHECK_WITHIN_DAYS) return [];
  const fec = index.latestDated(unit.uid, 'fec');
  if (fec && fec > latest.date) return [];
  return [{
    key: `fecal_recheck|${unit.uid}|${latest.tid}`, group: `fecal_recheck|${latest.tid}`, uid: unit.uid, species: unit.species, mid: 'fecal_recheck',
    title: 'Fecal egg count recheck (did the dewormer work?)',
    detail: 'Take a fresh fecal sample 10-14 days after deworming to your vet or a lab. If the count didn\'t drop, ask your vet - don\'t just deworm again.',
    kind: 'task', category: 'health', due: addDays(latest.date, 12), late: addDays(latest.date, 14),
    why: `Dewormed ${shortDate(latest.date, date)}` + (latest.product ? ` (${latest.product})` : '') + ' + 10-14 days',
    critical: false,
  }];
}

/** The unit's extras, after its milestones; `keep` may leave out the ones a list would drop. */
export function careExtras(state: AppState, unit: Unit, pack: SpeciesPack, date: string, keep?: KeepTask): CareTask[] {
  const index = careIndex(state);
  const out: CareTask[] = [];
  if (index.hiveTreatments(unit.uid).length) out.push(...treatmentsOut(state, unit, date));
  if (unit.horse) out.push(...paperExpiries(unit, date));
  if (unit.species === 'equine') out.push(...mareHeat(state, unit));
  if (index.calls(unit.uid).length) out.push(...appointments(state, unit, date));
  if (unit.batch) out.push(...processingDay(unit, date));
  if (unit.kind === 'animal') out.push(...overdue(state, unit, pack, date, keep));
  out.push(...fecalRecheck(state, unit, date));
  return out;
}
