import type { OpenRecord } from './types/open-record';

export interface FeedModes {
  ration: boolean;
  log: boolean;
  recount: boolean;
  cost: boolean;
}

export interface AlertDefaults {
  big: string[];
  timed: string[];
  other: string[];
}

export interface PhotoKeep {
  fun: number;
  otherDays: number;
  otherCount: number;
  choreDays: number;
}

export interface RoleWords {
  parent: { one: string; many: string };
  helper: { one: string; many: string };
}

export interface MapArea extends OpenRecord {}
export interface TaxLines extends OpenRecord {}

/** Farm-wide settings, shared by every device and changed by `farm.set`. */
export interface FarmSettings {
  name: string;
  units: 'imperial' | 'metric';
  barn: boolean;
  herdPrefix: string;
  rebreedDays: number;
  regions: string[];
  species: string[];
  nextSeq: Record<string, number>;
  customBreeds: Record<string, string[]>;
  alertTime: string;
  alertDefaults: AlertDefaults;
  feedModes: FeedModes;
  pinHash: string;
  // Absent until a farm.set writes them; readers apply the fallbacks.
  logo?: string | null;
  photoKeep?: Partial<PhotoKeep>;
  medAck?: boolean;
  words?: RoleWords;
  hemisphere?: string;
  choreTimes?: Partial<Record<'am' | 'mid' | 'pm', string>>;
  checkEarly?: number;
  surprise?: boolean;
  pedName?: string;
  namePrefix?: string;
  address?: string;
  phone?: string;
  email?: string;
  website?: string;
  trimDays?: Record<string, number>;
  doseCalc?: boolean;
  recordLink?: string;
  locations?: string[];
  locOff?: string[];
  locTypes?: Record<string, string>;
  mapPhoto?: string | null;
  mapAreas?: MapArea[];
  grassWords?: string[];
  procLists?: Record<string, unknown>;
  taxLines?: TaxLines;
  [field: string]: unknown;
}

export const PHOTO_KEEP_DEFAULTS: Readonly<PhotoKeep> = Object.freeze({ fun: 10, otherDays: 365, otherCount: 30, choreDays: 90 });

export function defaultFeedModes(): FeedModes {
  return { ration: true, log: false, recount: true, cost: true };
}

export function emptyAlertDefaults(): AlertDefaults {
  return { big: [], timed: [], other: [] };
}

export function defaultFarmSettings(): FarmSettings {
  return {
    name: 'My farm',
    units: 'imperial',
    barn: false,
    herdPrefix: '',
    rebreedDays: 35,
    regions: [],
    species: ['rabbit', 'goat'],
    nextSeq: {},
    customBreeds: {},
    alertTime: '06:00',
    alertDefaults: { big: ['10d', '3d', '1d'], timed: ['1h'], other: [] },
    feedModes: defaultFeedModes(),
    pinHash: '',
  };
}
