import type {
  BatchCount, BatchProcessing, FunPicture, GalleryPicture, HealthEntry, HorseRecord, ProcessingRecord,
  TagHistoryEntry, UnitMove, UnitNote,
} from './types/animals';

export type UnitKind = 'animal' | 'group' | 'eggs' | 'colony';
export type UnitSex = 'F' | 'M' | 'W' | 'U';

/** The meat-batch record of a group. */
export interface Batch {
  hatchery: string;
  arrived: string;
  hatched: string | null;
  started: number;
  doa: number;
  ordered: string | null;
  shipDue: string | null;
  shipped: string | null;
  procDue: string | null;
  tracking: string;
  trackUrl: string;
  feedMode: 'own' | 'ration';
  feeds: string[];
  leftover: number;
  counts: BatchCount[];
  procs: BatchProcessing[];
}

export interface ProcessingBooking {
  pid: string;
  dropoff: string | null;
}

/** An animal, a group, a set of eggs in incubation or a bee colony. */
export interface Unit {
  uid: string;
  kind: UnitKind;
  species: string;
  name: string;
  sex: UnitSex;
  breed: string;
  breedMix: unknown[] | null;
  photo: string | null;
  idPhoto: string | null;
  idPhoto2: string | null;
  tag2: string;
  gallery: GalleryPicture[];
  health: HealthEntry[];
  color: string;
  regNo: string;
  gcNo: string;
  legs: string;
  papersWt?: string;
  breeder: string;
  target: unknown;
  acquired: string | null;
  ownDoc: string;
  projStart: string | null;
  projEnd: string | null;
  owner: string | null;
  birth: string | null;
  birthEst: boolean;
  tag: string;
  tagHistory: TagHistoryEntry[];
  count: number;
  subtype: string;
  source: unknown;
  sire: string | null;
  dam: string | null;
  purpose: string;
  location: string;
  status: string;
  statusDate: string | null;
  statusReason: string;
  statusNote: string;
  birthId: string | null;
  notes: UnitNote[];
  /** As the input gave them (an empty value stays), else null. */
  rebreedDays: unknown;
  gestation: unknown;
  created: string;
  removedAt: string | null;
  batch?: Batch;
  // Added by later kinds.
  moves?: UnitMove[];
  trimDays?: unknown;
  proc?: ProcessingRecord | null;
  horse?: HorseRecord;
  /** The processor the animal is booked with; null or absent when not booked. */
  toProc?: ProcessingBooking | null;
  funPhoto?: string | null;
  funPhotos?: FunPicture[];
}
