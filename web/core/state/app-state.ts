import type { LogEvent } from '../log/event';
import { defaultFarmSettings, type FarmSettings } from './farm-settings';
import type { Unit } from './unit-types';
import type { WeightEntry } from './types/animals';
import type { Birth, Breeding } from './types/breeding';
import type {
  Cheer, Chore, ChoreBack, ChoreDone, ChoreLibItem, ChoreSkip, ChoreTimer, DoneBy, StepTick,
} from './types/chores';
import type { ChangeRequest, Device, SitterLink, TermsAgreement } from './types/devices';
import type { Equipment } from './types/equipment';
import type { Feed, FeedBag, FeedBuy, FeedCount, FeedLog, Ration } from './types/feed';
import type { MyProduct, Treatment } from './types/health';
import type { MoneyItem, MoneyRow, ProcessingDay, Processor } from './types/money';
import type { GrassCheck, Graze, Paddock } from './types/pastures';
import type { Activity, BookNotes, Person, Project, TaskDone } from './types/people';
import type { FarmPicture, PhotoSubmission } from './types/pictures';
import type { CallRecord, Problem } from './types/problems';
import type {
  DatedRecord, EggRecord, HiveInspection, MilkRecord, MiteCheck, MonthlySnapshot,
} from './types/production';

/**
 * The farm as the pages see it, rebuilt from the record log. Keyed
 * collections are Maps: insertion order, and keys from other devices never
 * reach object prototypes.
 */
export interface AppState {
  farm: FarmSettings;
  units: Map<string, Unit>;
  breedings: Map<string, Breeding>;
  births: Map<string, Birth>;
  weights: WeightEntry[];
  eggs: EggRecord[];
  milk: MilkRecord[];
  pics: Map<string, FarmPicture>;
  inspections: HiveInspection[];
  mites: MiteCheck[];
  dated: DatedRecord[];
  treatments: Treatment[];
  people: Map<string, Person>;
  chores: Map<string, Chore>;
  choreLib: ChoreLibItem[];
  snapshots: Map<string, MonthlySnapshot>;
  problems: Map<string, Problem>;
  moneyItems: Map<string, MoneyItem>;
  projects: Map<string, Project>;
  choreDone: Map<string, ChoreDone>;
  choreSteps: Map<string, Map<string, StepTick>>;
  choreTimers: Map<string, ChoreTimer>;
  choreBacks: ChoreBack[];
  backOpen: Map<string, ChoreBack>;
  choreSkip: Map<string, ChoreSkip>;
  medAcked: Set<string>;
  calls: Map<string, CallRecord>;
  changeReqs: Map<string, ChangeRequest>;
  photoSubs: Map<string, PhotoSubmission>;
  photoKept: Set<string>;
  photoThin: Set<string>;
  photoGone: Set<string>;
  cheers: Map<string, Cheer>;
  doneBy: Map<string, DoneBy>;
  voided: Set<string>;
  dryOk: Set<string>;
  devices: Map<string, Device>;
  sitLinks: Map<string, SitterLink>;
  alertSet: Map<string, string[]>;
  feeds: Map<string, Feed>;
  feedBuys: FeedBuy[];
  rations: Map<string, Ration>;
  feedLogs: FeedLog[];
  feedCounts: FeedCount[];
  feedBags: FeedBag[];
  activities: Map<string, Activity>;
  money: Map<string, MoneyRow>;
  notes: Map<string, BookNotes>;
  equip: Map<string, Equipment>;
  myProducts: Map<string, MyProduct>;
  procDays: Map<string, ProcessingDay>;
  processors: Map<string, Processor>;
  paddocks: Map<string, Paddock>;
  grazes: Map<string, Graze>;
  grassChecks: Map<string, GrassCheck>;
  done: Map<string, TaskDone>;
  snooze: Map<string, string>;
  log: LogEvent[];
  /** Added by the first `terms.ok`; a missing list reads as no agreements. */
  terms?: TermsAgreement[];
}

/** A new, empty farm state; every call makes fresh containers. */
export function emptyState(): AppState {
  return {
    farm: defaultFarmSettings(),
    units: new Map(),
    breedings: new Map(),
    births: new Map(),
    weights: [],
    eggs: [],
    milk: [],
    pics: new Map(),
    inspections: [],
    mites: [],
    dated: [],
    treatments: [],
    people: new Map(),
    chores: new Map(),
    choreLib: [],
    snapshots: new Map(),
    problems: new Map(),
    moneyItems: new Map(),
    projects: new Map(),
    choreDone: new Map(),
    choreSteps: new Map(),
    choreTimers: new Map(),
    choreBacks: [],
    backOpen: new Map(),
    choreSkip: new Map(),
    medAcked: new Set(),
    calls: new Map(),
    changeReqs: new Map(),
    photoSubs: new Map(),
    photoKept: new Set(),
    photoThin: new Set(),
    photoGone: new Set(),
    cheers: new Map(),
    doneBy: new Map(),
    voided: new Set(),
    dryOk: new Set(),
    devices: new Map(),
    sitLinks: new Map(),
    alertSet: new Map(),
    feeds: new Map(),
    feedBuys: [],
    rations: new Map(),
    feedLogs: [],
    feedCounts: [],
    feedBags: [],
    activities: new Map(),
    money: new Map(),
    notes: new Map(),
    equip: new Map(),
    myProducts: new Map(),
    procDays: new Map(),
    processors: new Map(),
    paddocks: new Map(),
    grazes: new Map(),
    grassChecks: new Map(),
    done: new Map(),
    snooze: new Map(),
    log: [],
  };
}
