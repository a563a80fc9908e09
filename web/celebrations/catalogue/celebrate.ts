// Playing a celebration: the offered and enabled scenes, the biased pick, the record of the last one
// played, and "Show it again" on the kids' home.
import { clockNow } from '../../core/clock';
import { devicePrefs, setDevicePrefs } from '../../core/store/device-prefs';
import { celebKit } from '../kit/celeb-kit';
import { draw } from '../kit/random';
import { CELEBRATIONS, type CelebrationRow } from './celebrations';
import { celebOff, lastCeleb } from './device-choice';
import { celebDay, isAvailable, isNewScene, offeredRows, sceneSeason } from './schedule';

/** A scene is offered only once it is drawn (registered with the kit). */
const drawn = (key: string): boolean => celebKit.scenes.has(key);

/** The rows on offer on the date, seasonal rows in season first, each group in catalogue order. */
export function celebList(date: string = celebDay()): CelebrationRow[] {
  return offeredRows(date, drawn);
}

/** Today's offered keys that this device has not switched off, in catalogue order. */
export function enabledCelebs(date: string = celebDay()): string[] {
  const off = new Set(celebOff());
  return CELEBRATIONS.filter((row) => drawn(row.key) && !off.has(row.key) && isAvailable(row.key, date)).map((row) => row.key);
}

export const AGAIN_ID = 'yAgain';

/** The kids' home's "Show it again" button: plays the last celebration again, unrecorded. */
export function againButtonMarkup(): string {
  return `<button type="button" class="btn ghost yagain" id="${AGAIN_ID}" title="Show everyone your celebration again">🎉 Show it again</button>`;
}

export function playAgain(): void {
  const last = lastCeleb();
  if (last) playCelebration(last.k, false);
}

function offerAgain(): void {
  const heading = document.querySelector('.youth h1') ?? document.querySelector('.youth h2');
  if (!heading || document.getElementById(AGAIN_ID)) return;
  heading.append(' ');
  heading.insertAdjacentHTML('beforeend', againButtonMarkup());
  document.getElementById(AGAIN_ID)?.addEventListener('click', playAgain);
}

/** Plays a scene; with a record it is remembered as this device's last and offered again on the kids' home. */
export function playCelebration(key: string, record = true, pid: string | null = null): void {
  const scene = celebKit.scenes.get(key);
  if (!scene) return;
  if (record) setDevicePrefs({ lastCeleb: { k: key, at: new Date(clockNow()).toISOString(), pid: pid ?? devicePrefs().person ?? null } });
  try {
    scene();
  } catch {
    // A scene that fails while being built shows nothing; the check-off it celebrates stands.
  }
  if (record) offerAgain();
}

/** The scene to play: seasonal ones half the time, the new one 15 % of the time, else any. */
export function pickScene(enabled: readonly string[], last: string | null, date: string): string | null {
  if (enabled.length === 0) return null;
  const left = enabled.length > 1 ? enabled.filter((k) => k !== last) : [...enabled];
  const seasonal = left.filter((k) => !!sceneSeason(k, date));
  const fresh = left.filter((k) => isNewScene(k, date));
  let from = left;
  if (seasonal.length > 0 && draw() < 0.5) from = seasonal;
  else if (fresh.length > 0 && draw() < 0.3) from = fresh;
  return from[Math.floor(draw() * from.length)]!;
}

/** Picks one of today's enabled scenes, plays it for the person with a record, and answers its key. */
export function celebrate(pid: string | null = null): string | null {
  const date = celebDay();
  const key = pickScene(enabledCelebs(date), lastCeleb()?.k ?? null, date);
  if (key) playCelebration(key, true, pid);
  return key;
}

/** The last celebration's key when it was played today for this person (or for anyone), else null. */
export function todaysCelebration(pid: string | null = null): string | null {
  const last = lastCeleb();
  if (!last) return null;
  if (pid && last.pid && pid !== last.pid) return null;
  const at = Date.parse(last.at);
  return Number.isFinite(at) && celebDay(at) === celebDay() ? last.k : null;
}
