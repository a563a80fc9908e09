// The status chips of an animal record: its status when it is no longer active; else a due date
// of an open breeding, the hatch date of an egg set, and its withdrawal holds.
import { addDays, isDate, shortDate } from '../core/dates';
import { esc } from '../core/kit/escape';
import { openBreeding } from '../core/queries/breeding';
import type { AppState } from '../core/state/app-state';
import { asText } from '../core/state/event-data';
import type { Unit } from '../core/state/unit-types';
import { service } from '../core/shell/service-registry';
import { gestationFor, incubationFor, speciesPack, statusLabel } from './species';

/** The status codes the style sheet knows; any other status (a device may write anything) gets no class. */
const STATUS_CLASSES: ReadonlySet<string> = new Set(['sold', 'died', 'culled', 'butchered', 'missing', 'reference']);

function statusChip(unit: Unit, today: string): string {
  const status = asText(unit.status);
  const style = STATUS_CLASSES.has(status) ? ` ${status}` : '';
  const date = isDate(unit.statusDate) ? ` ${shortDate(unit.statusDate, today)}` : '';
  return `<span class="st${style}">${esc(statusLabel(status) + date)}</span>`;
}

function dueChip(state: AppState, unit: Unit, today: string): string {
  const pack = speciesPack(unit.species);
  if (unit.sex !== 'F' || !pack) return '';
  const bred = openBreeding(state, unit.uid);
  if (!bred || !isDate(bred.date)) return '';
  const facts = { breed: unit.breed, gestation: unit.gestation as number | string | null };
  const due = addDays(bred.date, gestationFor(facts, pack).days);
  return `<span class="st bred">${esc(`Bred · due ${shortDate(due, today)}`)}</span>`;
}

function hatchChip(unit: Unit, today: string): string {
  const pack = speciesPack(unit.species);
  if (unit.kind !== 'eggs' || !isDate(unit.birth) || !pack) return '';
  const incubation = incubationFor(pack, unit.subtype);
  if (!incubation) return '';
  return `<span class="st hatch">${esc(`Hatch ${shortDate(addDays(unit.birth, incubation.days), today)}`)}</span>`;
}

/** The chips of a record as HTML, joined by blanks; "" when it has none. */
export function statusChips(state: AppState, unit: Unit, today: string): string {
  if (unit.status !== 'active') return statusChip(unit, today);
  return [dueChip(state, unit, today), hatchChip(unit, today), service('holdBadges')?.(unit, state, today) ?? '']
    .filter((chip) => chip !== '')
    .join(' ');
}
