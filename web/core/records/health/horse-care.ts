// A horse's care record: farrier interval, boarding, turnout, feeding plan,
// blanket rules and emergency card.
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isRecord, readNumber, textOrNull } from '../../state/event-data';
import type { BlanketRule, BoardTerms, FeedRow, HorseCard, HorseRecord } from '../../state/types/animals';
import type { Unit } from '../../state/unit-types';
import { unitOf } from '../animals/unit-records';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';
import { HORSE_CARD_FIELDS, HORSE_CARD_PHOTOS } from './horse-card-fields';

const MAX_FEED_ROWS = 12;

function emptyCard(): HorseCard {
  const card: HorseCard = {};
  for (const key of HORSE_CARD_FIELDS) card[key] = '';
  for (const key of HORSE_CARD_PHOTOS) card[key] = null;
  return card;
}

/** The unit's horse record, made on the first write. */
export function horseOf(unit: Unit): HorseRecord {
  return (unit.horse ??= { farrierDays: null, papers: [], card: emptyCard() });
}

function farrierDays(value: unknown): number | null {
  const n = readNumber(value);
  return n !== null && n >= 14 && n <= 180 ? Math.round(n) : null;
}

function boardTerms(stored: BoardTerms | undefined, b: Record<string, unknown>): BoardTerms {
  const next: BoardTerms = stored ? { ...stored }
    : { on: false, rate: 0, per: 'month', start: null, end: null, includes: '', email: '' };
  if ('on' in b) next.on = Boolean(b.on);
  if ('rate' in b) next.rate = Math.max(0, readNumber(b.rate) ?? 0);
  if ('start' in b) next.start = textOrNull(b.start);
  if ('end' in b) next.end = textOrNull(b.end);
  if ('includes' in b) next.includes = cutText(b.includes, 300);
  if ('email' in b) next.email = cutText(b.email, 120);
  next.per = ('per' in b ? b.per : next.per) === 'day' ? 'day' : 'month';
  return next;
}

function feedRows(rows: readonly unknown[]): FeedRow[] {
  return rows.slice(0, MAX_FEED_ROWS).filter(isRecord).map((r) => ({
    what: cutText(asText(r.what).trim(), 60),
    am: cutText(r.am, 40),
    mid: cutText(r.mid, 40),
    pm: cutText(r.pm, 40),
    note: cutText(r.note, 120),
  })).filter((r) => r.what !== '');
}

function blanketRules(rows: readonly unknown[]): BlanketRule[] {
  return rows.filter(isRecord).flatMap((r) => {
    const below = readNumber(r.below);
    const blanket = cutText(r.blanket, 40);
    return below === null || blanket.trim() === '' ? [] : [{ below, blanket }];
  }).sort((a, b) => b.below - a.below);
}

function setHorse(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  if (!unit) return;
  const horse = horseOf(unit);
  const today = localDateOf(ev.at);
  if ('farrierDays' in data) horse.farrierDays = farrierDays(data.farrierDays);
  if (isRecord(data.board)) horse.board = boardTerms(horse.board, data.board);
  if ('turnout' in data) horse.turnout = cutText(asText(data.turnout).trim(), 60);
  if (Array.isArray(data.apart)) horse.apart = data.apart.map(asText).filter((uid) => uid !== unit.uid);
  if (Array.isArray(data.feed)) {
    if (horse.feed && horse.feed.length > 0) (horse.feedHist ??= []).push({ date: horse.feedFrom || today, rows: horse.feed });
    horse.feed = feedRows(data.feed);
    horse.feedFrom = textOrNull(data.feedFrom) ?? today;
  }
  if (Array.isArray(data.blanket)) horse.blanket = blanketRules(data.blanket);
  if ('clipped' in data) horse.clipped = Boolean(data.clipped);
  if (isRecord(data.card)) {
    const card = data.card;
    for (const key of HORSE_CARD_FIELDS) if (key in card) horse.card[key] = cutText(card[key], 1000);
    for (const key of HORSE_CARD_PHOTOS) if (key in card) horse.card[key] = textOrNull(card[key]);
  }
}

export const horseCareKinds: KindTable = {
  'horse.set': setHorse,
};

/** A change of a horse's care record: the fields given, merged into what it holds. */
export const horseSet = recordMaker<{ uid: string } & EventData>('horse.set');
