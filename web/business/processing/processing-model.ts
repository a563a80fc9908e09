// Who can be processed, which checklist they get, the checklist's timer and what Finish hands over.
import type { AppState } from '../../core/state/app-state';
import type { FarmSettings } from '../../core/state/farm-settings';
import type { ProcessingDay } from '../../core/state/types/money';
import type { Unit } from '../../core/state/unit-types';
import { CHECKLIST_NAMES, PROCESS_SPECIES, PROCESSING_CHECKLISTS, type ChecklistKey, type ChecklistSection } from './checklist-data';

const MEAT_PURPOSE = /meat|market|beef|broiler|fryer/i;
const NO_PURPOSE_MEAT: ReadonlySet<string> = new Set(['swine', 'rabbit', 'poultry']);

/** An active single meat animal that can have a processing day of its own. */
export function canProcess(unit: Unit): boolean {
  if (unit.kind !== 'animal' || unit.batch || unit.status !== 'active' || unit.removedAt) return false;
  if (!PROCESS_SPECIES.includes(unit.species)) return false;
  const purpose = unit.purpose.trim();
  return purpose === '' ? NO_PURPOSE_MEAT.has(unit.species) : MEAT_PURPOSE.test(purpose);
}

function sectionsOf(value: unknown): ChecklistSection[] | null {
  if (!Array.isArray(value)) return null;
  return value.filter((s): s is Record<string, unknown> => typeof s === 'object' && s !== null).map((s) => ({
    title: typeof s.title === 'string' ? s.title : 'Section',
    items: Array.isArray(s.items) ? s.items.filter((i): i is string => typeof i === 'string') : [],
  }));
}

/** The farm's own list where it saved one, else the starter list. */
export function checklistOf(farm: FarmSettings, key: ChecklistKey): ChecklistSection[] {
  const own = farm.procLists && Object.hasOwn(farm.procLists, key) ? sectionsOf(farm.procLists[key]) : null;
  return own ?? PROCESSING_CHECKLISTS[key].map((s) => ({ title: s.title, items: [...s.items] }));
}

export const isOwnChecklist = (farm: FarmSettings, key: ChecklistKey): boolean =>
  Boolean(farm.procLists && Object.hasOwn(farm.procLists, key) && sectionsOf(farm.procLists[key]));

/** The three lists as the farm has them. */
export function checklistsOf(farm: FarmSettings): Record<ChecklistKey, ChecklistSection[]> {
  return Object.fromEntries(CHECKLIST_NAMES.map(({ key }) => [key, checklistOf(farm, key)])) as Record<ChecklistKey, ChecklistSection[]>;
}

/** The list an animal starts on. */
export function checklistFor(species: string, toProcessor: boolean): ChecklistKey {
  if (toProcessor) return 'processor';
  if (species === 'poultry' || species === 'pigeon') return 'poultry';
  if (species === 'rabbit') return 'rabbit';
  return 'processor';
}

export const tickKey = (section: string, item: string): string => `${section}|${item}`;

/** Whole minutes from the start to the end (or now), at least 0; null without a readable start. */
export function elapsedMinutes(day: Pick<ProcessingDay, 'start' | 'end'>, now: number): number | null {
  if (!day.start) return null;
  const start = Date.parse(day.start);
  const end = day.end ? Date.parse(day.end) : now;
  if (!Number.isFinite(start) || !Number.isFinite(end)) return null;
  return Math.max(0, Math.floor((end - start) / 60_000));
}

export function processingMinutesText(minutes: number): string {
  return minutes >= 60 ? `${Math.floor(minutes / 60)} h ${minutes % 60} min` : `${minutes} min`;
}

/** The unit's processing day that is not done, the latest by date, or null. */
export function openProcessingDay(state: AppState, uid: string): ProcessingDay | null {
  let best: ProcessingDay | null = null;
  for (const day of state.procDays.values()) if (day.uid === uid && !day.done && (best === null || day.date >= best.date)) best = day;
  return best;
}

export interface HandOver {
  hours: number | null;
  note: string;
  where?: 'processor';
  who?: string;
}

/** What Finish hands to the processing dialog: hours to one decimal, the helpers and note, the processor. */
export function handOverOf(day: ProcessingDay, end: string, processorName: string | null): HandOver {
  const minutes = elapsedMinutes({ start: day.start, end }, Date.parse(end));
  const helpers = [
    day.adults ? `${day.adults} ${day.adults === 1 ? 'adult' : 'adults'}` : '',
    day.youth ? `${day.youth} youth` : '',
  ].filter(Boolean).join(' + ');
  const note = [helpers ? `Helpers: ${helpers}` : '', day.note.trim()].filter(Boolean).join('. ');
  const out: HandOver = { hours: minutes === null ? null : Math.round(minutes / 6) / 10, note };
  if (day.list === 'processor') {
    out.where = 'processor';
    if (processorName) out.who = processorName;
  }
  return out;
}
