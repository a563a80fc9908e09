// A sitter's reports checked against the link and turned into the farm's own events and pictures.
// Whatever breaks a rule is left out and counted; nothing a report holds reaches the farm unchecked.
import { addDays, isDate } from '../../core/dates';
import type { LogEvent } from '../../core/log/event';
import { cutText, isRecord } from '../../core/state/event-data';
import type { SitterLink } from '../../core/state/types/devices';
import {
  MAX_EGGS, MAX_FEED_AMOUNT, MAX_MILK, MAX_SCOOPS, MAX_TREATED, MILK_LB_PER_UNIT, REPORT_PROBLEM_KINDS,
  REPORT_TEXT_CHARS as CHARS, REPORT_URGENCIES,
} from './report-limits';
import type { SitterGuide } from './sitter-guide';

const ITEM_ID = /^[A-Za-z0-9_-]{6,40}$/;
const STAMP = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}/;
const JPEG_URL = 'data:image/jpeg;base64,';

export interface ReportPicture {
  id: string;
  /** Base64 JPEG. */
  data: string;
}

export interface ReportOutcome {
  events: LogEvent[];
  pictures: ReportPicture[];
  skipped: number;
}

/** The guide's parts the checks read: what it lists now. */
export type GuideLists = Pick<SitterGuide, 'chores' | 'animals' | 'feeds' | 'products'>;

type Item = Record<string, unknown>;

interface Made {
  kind: string;
  data: Record<string, unknown>;
}

function text(value: unknown, max: number): string {
  return typeof value === 'string' ? cutText(value.trim(), max) : '';
}

function finite(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

export function reportPictureId(itemId: string): string {
  return ('psit' + itemId.replace(/[^A-Za-z0-9]/g, '')).slice(0, 30);
}

class ItemReader {
  readonly day: string | null;
  readonly note: string;
  readonly photo: string | null;

  constructor(
    readonly item: Item,
    readonly link: SitterLink,
    readonly lists: GuideLists,
    readonly choreExists: (cid: string) => boolean,
    photoId: string | null,
  ) {
    const date = item.date;
    this.day = isDate(date) && date >= link.from && date <= addDays(link.to, 1) ? date : null;
    this.note = this.sitterNote(item.note);
    this.photo = photoId;
  }

  sitterNote(value: unknown): string {
    const own = text(value, CHARS.note);
    const tag = `(sitter: ${this.link.name})`;
    return own ? `${own} ${tag}` : tag;
  }

  allowed(perm: keyof SitterLink['perms']): boolean {
    return this.link.perms[perm] === true;
  }

  guideChore(value: unknown): string | null {
    return typeof value === 'string' && this.choreExists(value) && this.lists.chores.some((c) => c.cid === value) ? value : null;
  }

  made(): Made[] | null {
    switch (this.item.t) {
      case 'done': return this.done();
      case 'feed': return this.feed();
      case 'problem': return this.problem();
      case 'treat': return this.treat();
      case 'call': return this.call();
      default: return null;
    }
  }

  done(): Made[] | null {
    const cid = this.guideChore(this.item.cid);
    if (!this.day || this.day > this.link.to || !cid) return null;
    const date = this.day;
    const made: Made[] = [
      { kind: 'chore.done', data: { cid, date, at: this.item.at, by: null, photo: this.photo, note: this.note } },
    ];
    const eggs = finite(this.item.eggs);
    const broken = this.item.broken === undefined || this.item.broken === null ? 0 : finite(this.item.broken);
    if (this.allowed('eggs') && eggs !== null && eggs >= 0 && eggs <= MAX_EGGS && broken !== null && broken <= MAX_EGGS) {
      made[1] = { kind: 'eggs', data: { uid: '', date, count: Math.round(eggs), broken: Math.max(0, Math.round(broken)), slot: '', by: null, cid } };
    }
    const milk = finite(this.item.milk);
    if (this.allowed('milk') && milk !== null && milk > 0 && milk <= MAX_MILK) {
      const unit = typeof this.item.milkUnit === 'string' && Object.hasOwn(MILK_LB_PER_UNIT, this.item.milkUnit) ? this.item.milkUnit : 'lb';
      const lb = Math.round(milk * MILK_LB_PER_UNIT[unit]! * 100) / 100;
      made[2] = { kind: 'milk', data: { uid: '', date, amount: milk, unit, lb, slot: '', by: null, cid } };
    }
    return made;
  }

  feed(): Made[] | null {
    const fid = this.item.fid;
    const amount = finite(this.item.amount) ?? 0;
    const bag = this.item.bag === true;
    if (!this.allowed('feed') || !this.day || !(amount > 0 || bag) || amount < 0 || amount > MAX_FEED_AMOUNT) return null;
    if (typeof fid !== 'string' || !this.lists.feeds.some((f) => f.fid === fid)) return null;
    const cid = this.guideChore(this.item.cid);
    const withCid = cid ? { cid } : {};
    const made: Made[] = [];
    if (amount > 0) {
      const n = this.item.n;
      const scoops = typeof n === 'number' && Number.isInteger(n) && n >= 1 && n <= MAX_SCOOPS ? { n } : {};
      made[0] = { kind: 'feed.log', data: { fid, date: this.day, amount, note: this.note, by: null, ...withCid, ...scoops, photo: this.photo } };
    }
    if (bag) made[1] = { kind: 'feed.bag', data: { fid, date: this.day, by: null, ...withCid } };
    return made;
  }

  problem(): Made[] | null {
    if (!this.day || !this.photo) return null;
    const kind = typeof this.item.kind === 'string' && REPORT_PROBLEM_KINDS.includes(this.item.kind) ? this.item.kind : 'other';
    const urgency = typeof this.item.urgency === 'string' && REPORT_URGENCIES.includes(this.item.urgency) ? this.item.urgency : 'today';
    const uid = this.item.uid;
    const listed = typeof uid === 'string' && this.lists.animals.some((a) => a.uid === uid) ? uid : null;
    return [{
      kind: 'problem.report',
      data: {
        id: `sit${String(this.item.id)}`, date: this.day, kind, urgency, uid: listed, where: text(this.item.where, CHARS.where),
        note: this.note, photo: this.photo, by: null,
      },
    }];
  }

  treat(): Made[] | null {
    const uids = this.item.uids;
    const product = text(this.item.product, CHARS.product);
    if (!this.allowed('treat') || !this.day || !product || !Array.isArray(uids) || uids.length === 0 || uids.length > MAX_TREATED) return null;
    if (!uids.every((uid) => typeof uid === 'string' && this.lists.animals.some((a) => a.uid === uid))) return null;
    const med = this.lists.products.find((p) => typeof this.item.productId === 'string' && p.id === this.item.productId);
    const medText = (field: string): string => (med && typeof med[field] === 'string' ? (med[field] as string) : '');
    const medDays = (field: string): number | null => (med ? finite(med[field]) : null);
    return [{
      kind: 'treat',
      data: {
        tid: `sit${String(this.item.id)}`, uids: [...new Set(uids as string[])], date: this.day, product,
        active: cutText(medText('active'), CHARS.active), reason: text(this.item.reason, CHARS.reason),
        dose: text(this.item.dose, CHARS.dose), route: text(this.item.route, CHARS.route) || cutText(medText('route'), CHARS.route),
        meat_days: medDays('meat_days'), milk_hours: medDays('milk_hours'), egg_days: medDays('egg_days'),
        not_lactating: false, honey: null, extraLabel: medText('vet') !== '', vet: medText('vet'), overrideReason: '',
        note: med ? this.note : `${this.note} - not from your list: check the withdrawal`,
      },
    }];
  }

  call(): Made[] {
    const id = `sit${String(this.item.id)}`;
    return [
      { kind: 'call.out', data: { id, uid: null, role: 'sitter', name: text(this.item.name, CHARS.name), number: text(this.item.number, CHARS.number) } },
      { kind: 'call.note', data: { id, made: true, why: text(this.item.why, CHARS.why), text: this.sitterNote(this.item.text) } },
    ];
  }
}

/** The time of a report's `at` (normalised to UTC), and its day as the sitter wrote it; null when unusable. */
function stampOf(at: unknown): { iso: string; day: string } | null {
  if (typeof at !== 'string' || !STAMP.test(at)) return null;
  const ms = Date.parse(at);
  const day = at.slice(0, 10);
  return Number.isFinite(ms) && isDate(day) ? { iso: new Date(ms).toISOString(), day } : null;
}

/**
 * The events and pictures that the opened report items make, and how many were left out. Pictures
 * must already be checked and re-encoded: `photo` is a JPEG data URL or absent.
 */
export function sitterReportEvents(
  items: readonly unknown[],
  link: SitterLink,
  lists: GuideLists,
  choreExists: (cid: string) => boolean,
): ReportOutcome {
  const outcome: ReportOutcome = { events: [], pictures: [], skipped: 0 };
  for (const item of items) {
    const made = madeOf(item, link, lists, choreExists, outcome);
    if (!made) outcome.skipped += 1;
  }
  return outcome;
}

function madeOf(item: unknown, link: SitterLink, lists: GuideLists, choreExists: (cid: string) => boolean, outcome: ReportOutcome): boolean {
  if (!isRecord(item) || typeof item.id !== 'string' || !ITEM_ID.test(item.id)) return false;
  const stamp = stampOf(item.at);
  if (!stamp || stamp.day < addDays(link.from, -1) || stamp.day > addDays(link.to, 2)) return false;
  if (item.date !== undefined && !(isDate(item.date) && item.date >= link.from && item.date <= addDays(link.to, 1))) return false;
  const photo = typeof item.photo === 'string' && item.photo.startsWith(JPEG_URL) ? item.photo.slice(JPEG_URL.length) : null;
  const photoId = photo ? reportPictureId(item.id) : null;
  const reader = new ItemReader({ ...item, at: stamp.iso }, link, lists, choreExists, photoId);
  const made = reader.made();
  if (!made) return false;
  const dev = `sitter-${link.sid}`;
  made.forEach((m, n) => {
    if (m) outcome.events.push({ id: `sit-${item.id as string}-${n}`, at: stamp.iso, dev, kind: m.kind, data: m.data });
  });
  const usesPhoto = made.some((m) => m && (m.data.photo === photoId));
  if (photo && photoId && usesPhoto) outcome.pictures.push({ id: photoId, data: photo });
  return true;
}
