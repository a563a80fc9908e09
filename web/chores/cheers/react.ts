// The page's answer to a check-off made on this device: praise, confetti, the surprise, the all-done celebration.
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import type { LogEvent } from '../../core/log/event';
import { currentPerson } from '../../core/kit/notes';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { appState, onAppended } from '../../core/store/records';
import { choreTarget } from '../checkoff/target';
import { cheerToast, cheersOn } from './cheer-toast';
import { confetti } from './confetti';
import { praise } from './praise';
import { STREAK_MILESTONES } from './reward-words';
import { choreStreak, ownItemsOf } from './streak';
import { surpriseChore } from './surprise';

const LEADING_EMOJI = /^\p{Extended_Pictographic}\uFE0F?/u;

function targetEmoji(state: AppState, cid: string): string | null {
  const chore = state.chores.get(cid);
  return chore ? LEADING_EMOJI.exec(choreTarget(state, chore))?.[0] ?? null : null;
}

/** A scene played (true), or the confetti stands in for it (false). */
function celebrateOr(pid: string, fallback: () => void): boolean {
  const scene = service('celebrate')?.(pid) ?? null;
  if (scene) return true;
  fallback();
  return false;
}

/**
 * Whose chore it was: the one who did it when it is theirs (or anyone's), else the person it is
 * assigned to, so a sibling's chore praises the sibling and is judged on the sibling's list.
 */
export function whoseChore(chore: Chore, doer: string | null): string | null {
  const assigned = chore.assign ?? [];
  if (assigned.length === 0 || (doer !== null && assigned.includes(doer))) return doer;
  return assigned[0] ?? doer;
}

export function reactToChoreDone(ev: LogEvent, state: AppState = appState, random: () => number = Math.random): void {
  if (ev.kind !== 'chore.done' || !cheersOn()) return;
  const cid = typeof ev.data.cid === 'string' ? ev.data.cid : '';
  const chore = state.chores.get(cid);
  if (!chore) return;
  const pid = whoseChore(chore, (typeof ev.data.by === 'string' && ev.data.by) || currentPerson() || null);
  const name = pid ? state.people.get(pid)?.name ?? '' : '';
  const withName = name ? `, ${name}` : '';
  const today = localToday();
  const onToday = pid !== null && ev.data.date === today;
  const surprise = onToday && surpriseChore(state, pid, today) === cid;
  if (onToday) {
    const items = ownItemsOf(state, pid, today);
    if (items.length > 1 && items.every((item) => item.done)) {
      const streak = choreStreak(state, pid, today);
      const scene = celebrateOr(pid, () => confetti(140, { style: random() < 0.5 ? 'cannons' : 'burst' }, random));
      cheerToast(`🎉 All done for today${withName}!` + (STREAK_MILESTONES.includes(streak) ? ` ${streak} days in a row!` : '') +
        (surprise ? ' 🎁 And that was the surprise chore!' : ''), true, scene);
      return;
    }
  }
  const emoji = targetEmoji(state, cid);
  if (surprise) {
    const scene = celebrateOr(pid, () => {
      confetti(120, { style: 'burst' }, random);
      confetti(70, { style: 'emoji', emoji: ['🎁', '🎉', ...(emoji ? [emoji] : [])] }, random);
    });
    cheerToast(`🎁 Surprise${withName}! That was today's mystery chore!`, true, scene);
    return;
  }
  if (chore.cheer === true) {
    confetti(90, emoji ? { emoji: [emoji] } : {}, random);
    cheerToast(`⭐ ${praise(name)}`, true);
    return;
  }
  cheerToast(`✓ ${praise(name, clockNow() + cid.length)}`);
}

/** Every check-off appended on this device gets its answer, after the state holds it. */
export function startChoreCheers(): void {
  onAppended((events) => {
    for (const ev of events) if (ev.kind === 'chore.done') reactToChoreDone(ev);
  });
}
