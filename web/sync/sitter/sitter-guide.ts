// The guide a farm sitter reads: what the link shows, built from the farm state as it is now.
import { speciesPack } from '../../animals';
import { isActive, breedText, unitName } from '../../core/queries';
import { farmHemisphere } from '../../core/queries/chore-schedule';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import type { SitterLink, SitterPerms } from '../../core/state/types/devices';
import type { Unit } from '../../core/state/unit-types';

export const DEFAULT_CHORE_TIMES = { am: '07:00', mid: '13:00', pm: '18:00' } as const;
export const DEFAULT_CHECK_EARLY = 120;

export interface GuideAnimal {
  uid: string;
  name: string;
  species: string;
  breed: string;
  sex: string;
  location: string;
  photo: string | null;
  feeding: string[];
  notes: string[];
  card: [string, string][];
}

export interface GuideContact {
  role: string;
  name: string;
  phone: string;
}

export interface SitterGuide {
  v: 1;
  farm: string;
  sitter: string;
  from: string;
  to: string;
  note: string;
  made: string;
  perms: SitterPerms;
  hemi: 'N' | 'S';
  choreTimes: { am: string; mid: string; pm: string };
  checkEarly: number;
  chores: Chore[];
  people: { pid: string; name: string }[];
  done: string[];
  animals: GuideAnimal[];
  map: { photo: string | null; areas: { loc: unknown; pts: unknown }[] } | null;
  locations: string[];
  feeds: { fid: string; name: string; unit: string; per?: { name: string; size: number } }[];
  usual: Record<string, number>;
  products: Record<string, unknown>[];
  contacts: GuideContact[];
}

/** Picture ids mapped to data URLs (null when unreadable); absent pictures stay null in the guide. */
export type GuidePictureMap = ReadonlyMap<string, string | null>;

/** The chores the sitter does: active, kept, not occasional, and theirs or nobody's in particular. */
export function guideChores(state: AppState, link: SitterLink): Chore[] {
  const chores: Chore[] = [];
  for (const chore of state.chores.values()) {
    if (chore.active === false || chore.gone || chore.every === 'occ') continue;
    const assign = Array.isArray(chore.assign) ? chore.assign : [];
    if (link.pids.length > 0 && assign.length > 0 && !assign.some((pid) => link.pids.includes(pid))) continue;
    chores.push(chore);
  }
  return chores;
}

/** The animals a guide lists (every active animal, group and colony), whatever the permissions. */
export function guideUnits(state: AppState): Unit[] {
  return [...state.units.values()].filter((u) => isActive(u) && u.kind !== 'eggs' && u.status !== 'reference');
}

function sexText(unit: Unit): string {
  if (unit.kind === 'group') return `${unit.count} head`;
  if (unit.sex === 'F') return 'Female';
  if (unit.sex === 'M') return 'Male';
  return '';
}

function feedingLines(state: AppState, unit: Unit): string[] {
  const lines: string[] = [];
  for (const ration of state.rations.values()) {
    if (!ration.active || !ration.uids.includes(unit.uid)) continue;
    const feed = state.feeds.get(ration.fid);
    if (!feed) continue;
    lines.push(`${ration.perHead} ${feed.unit} ${feed.name} a day${unit.kind === 'group' ? ' per head' : ''}`);
  }
  return lines;
}

function contactText(name: unknown, phone: unknown): string {
  return [name, phone].filter((part): part is string => typeof part === 'string' && part.trim() !== '').join(' · ');
}

const EMERGENCY_ROWS: readonly [string, string, string][] = [
  ['Vet', 'vet', 'vetPhone'],
  ['Back-up vet', 'vet2', 'vet2Phone'],
  ['Farrier', 'farrier', 'farrierPhone'],
  ['Owner', 'owner', 'ownerPhone'],
  ['Other contact', 'alt', 'altPhone'],
];

function cardPairs(unit: Unit, perms: SitterPerms): [string, string][] {
  const card = unit.horse?.card;
  if (!card) return [];
  const pairs: [string, string][] = [];
  for (const [label, field] of [['Allergies', 'allergies'], ['Meds', 'meds']] as const) {
    const text = contactText(card[field], null);
    if (text) pairs.push([label, text]);
  }
  if (perms.emergency) {
    for (const [label, name, phone] of EMERGENCY_ROWS) {
      const text = contactText(card[name], card[phone]);
      if (text) pairs.push([label, text]);
    }
  }
  return pairs;
}

function guideAnimal(state: AppState, unit: Unit, perms: SitterPerms, pictures: GuidePictureMap): GuideAnimal {
  return {
    uid: unit.uid,
    name: unitName(unit),
    species: speciesPack(unit.species)?.label ?? unit.species,
    breed: breedText(unit),
    sex: sexText(unit),
    location: unit.location || '',
    photo: unit.photo ? (pictures.get(unit.photo) ?? null) : null,
    feeding: feedingLines(state, unit),
    notes: perms.notes ? unit.notes.slice(-3).map((n) => n.text) : [],
    card: cardPairs(unit, perms),
  };
}

function guideFeeds(state: AppState): SitterGuide['feeds'] {
  return [...state.feeds.values()]
    .filter((f) => f.active)
    .map((f) => ({ fid: f.fid, name: f.name, unit: f.unit, ...(f.per && f.per.size > 0 ? { per: { name: f.per.name, size: f.per.size } } : {}) }));
}

function usualCounts(state: AppState, chores: readonly Chore[]): Record<string, number> {
  const usual: Record<string, number> = {};
  const scoops = service('usualScoops');
  if (!scoops) return usual;
  for (const chore of chores) {
    const feed = typeof chore.fid === 'string' ? state.feeds.get(chore.fid) : undefined;
    if (feed?.per && feed.per.size > 0) usual[chore.cid] = scoops(state, chore);
  }
  return usual;
}

function contacts(state: AppState, link: SitterLink): GuideContact[] {
  const farmPhone = typeof state.farm.phone === 'string' ? state.farm.phone : '';
  const list: GuideContact[] = [{ role: 'Owner', name: state.farm.name, phone: link.phone || farmPhone }];
  if (link.vet || link.vetPhone) list.push({ role: 'Vet', name: link.vet, phone: link.vetPhone });
  return list.filter((c) => c.phone);
}

function mapOf(state: AppState, pictures: GuidePictureMap): SitterGuide['map'] {
  const id = state.farm.mapPhoto;
  if (typeof id !== 'string' || !id) return null;
  const areas = (Array.isArray(state.farm.mapAreas) ? state.farm.mapAreas : []).map((a) => ({ loc: a.loc, pts: a.pts }));
  return { photo: pictures.get(id) ?? null, areas };
}

/** The guide for a link; `pictures` holds the data URLs the guide carries (empty for the stamp). */
export function buildSitterGuide(state: AppState, link: SitterLink, made: string, pictures: GuidePictureMap = new Map()): SitterGuide {
  const perms = link.perms;
  const chores = guideChores(state, link);
  const assigned = new Set(chores.flatMap((c) => (Array.isArray(c.assign) ? c.assign : [])));
  const people = [...assigned]
    .map((pid) => state.people.get(pid))
    .filter((p) => p !== undefined && p.name !== '')
    .map((p) => ({ pid: p!.pid, name: p!.name }));
  const done = [...state.choreDone.values()]
    .filter((d) => d.date >= link.from && d.date <= link.to)
    .map((d) => `${d.cid}|${d.date}`);
  const units = guideUnits(state);
  const times = state.farm.choreTimes ?? {};
  const feedOn = perms.feed;
  return {
    v: 1,
    farm: state.farm.name,
    sitter: link.name,
    from: link.from,
    to: link.to,
    note: link.note,
    made,
    perms: { ...perms },
    hemi: farmHemisphere(state),
    choreTimes: { ...DEFAULT_CHORE_TIMES, ...times },
    checkEarly: typeof state.farm.checkEarly === 'number' ? state.farm.checkEarly : DEFAULT_CHECK_EARLY,
    chores,
    people,
    done,
    animals: perms.animals ? units.map((u) => guideAnimal(state, u, perms, pictures)) : [],
    map: perms.map ? mapOf(state, pictures) : null,
    locations: [...new Set(units.map((u) => u.location).filter(Boolean))].sort(),
    feeds: feedOn ? guideFeeds(state) : [],
    usual: feedOn ? usualCounts(state, chores) : {},
    products: perms.treat
      ? [...state.myProducts.values()].map((p) => ({
          id: p.id, name: p.name, active: p.active, route: p.route, dose: p.dose,
          meat_days: p.meat_days, milk_hours: p.milk_hours, egg_days: p.egg_days, vet: p.vet,
        }))
      : [],
    contacts: contacts(state, link),
  };
}
