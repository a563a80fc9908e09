// The farm's own alerts: withdrawal holds ending, drop-offs at a processor, feed running low, pictures waiting.
import { addDays, isDate, localDateOf } from '../../core/dates';
import { isActive, unitName } from '../../core/queries/units';
import type { Unit } from '../../core/state/unit-types';
import { withdrawalsToday } from '../../health';
import type { WithdrawalKind } from '../../health';
import { feedOnHand } from '../../places';
import { atTime } from './alert-time';
import type { PlanFrame } from './plan-types';

const HOUR_MS = 3_600_000;
const PHOTO_GRACE_DAYS = 2;
const PHOTO_ALERT_DAYS = 3;
const DROP_TIME = /^\d{4}-\d{2}-\d{2}[T ](\d{2}:\d{2})/;

const HOLD_WHAT: Readonly<Record<WithdrawalKind, string>> = { meat: 'meat (harvest)', milk: 'milk', eggs: 'eggs', honey: 'honey' };

export function planHolds(frame: PlanFrame): void {
  const { state } = frame;
  for (const hold of withdrawalsToday(state, frame.today).on) {
    const animal = unitName(state.units.get(hold.uid));
    frame.add(`hold|${hold.tid}|${hold.kind}|${hold.until}`, atTime(hold.until, frame.alertTime),
      `✅ ${animal}: ${HOLD_WHAT[hold.kind]} OK again today`, `The ${hold.product} withdrawal is over (the time you entered).`);
  }
}

function planDropOff(frame: PlanFrame, unit: Unit, pid: string, dropoff: string): void {
  const day = dropoff.slice(0, 10);
  if (!isDate(day)) return;
  const time = DROP_TIME.exec(dropoff)?.[1] ?? frame.alertTime;
  const processor = frame.state.processors.get(pid);
  const name = processor?.name || 'the processor';
  const animal = unitName(unit);
  const instructions = processor?.instr[unit.species] ?? '';
  frame.add(`drop|${unit.uid}|${dropoff}|-1`, atTime(addDays(day, -1), frame.alertTime), `🚚 Tomorrow: ${animal} to ${name}`,
    `Drop-off ${time}. Pull feed as ${name} asks${instructions ? `: ${instructions}` : ''}.`);
  frame.add(`drop|${unit.uid}|${dropoff}|h`, atTime(day, time) - HOUR_MS, `🚚 ${animal} to ${name} in an hour`,
    `Drop-off ${time}${processor?.where ? ` - ${processor.where}` : ''}`);
}

export function planDropOffs(frame: PlanFrame): void {
  for (const unit of frame.state.units.values()) {
    const booking = unit.toProc;
    if (booking?.dropoff && isActive(unit)) planDropOff(frame, unit, booking.pid, booking.dropoff);
  }
}

export function planFeedLow(frame: PlanFrame): void {
  const { state, today } = frame;
  for (const feed of state.feeds.values()) {
    if (!feed.active) continue;
    const daysLeft = feedOnHand(state, feed.fid, today)?.daysLeft;
    if (daysLeft === null || daysLeft === undefined) continue;
    const lowDays = Math.max(0, feed.lowDays);
    const day = addDays(today, Math.max(0, daysLeft - lowDays));
    frame.add(`feed|${feed.fid}|${day}`, atTime(day, frame.alertTime), `Feed low: ${feed.name}`,
      `About ${Math.max(0, Math.min(lowDays, daysLeft))} days left - Time to buy more`);
  }
}

export function planPhotosWaiting(frame: PlanFrame): void {
  let n = 0;
  let oldest: string | null = null;
  for (const sub of frame.state.photoSubs.values()) {
    if (sub.status !== 'waiting') continue;
    n += 1;
    const date = localDateOf(sub.at);
    if (oldest === null || date < oldest) oldest = date;
  }
  if (oldest === null) return;
  const due = addDays(oldest, PHOTO_GRACE_DAYS);
  const first = due < frame.today ? frame.today : due;
  const title = `📥 ${n} ${n === 1 ? 'photo' : 'photos'} waiting for you`;
  for (let i = 0; i < PHOTO_ALERT_DAYS; i += 1) {
    const day = addDays(first, i);
    frame.add(`photos|${day}`, atTime(day, frame.alertTime), title, 'Home › Needs attention › Photos to review');
  }
}
