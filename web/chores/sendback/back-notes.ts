// Send-backs on a chore card: the open one, and those of the day that were done again.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { ChoreBack } from '../../core/state/types/chores';

/** Every send-back by its chore day, oldest first, once per state. */
export const backsByDay = perState((state: AppState) => {
  const map = new Map<string, ChoreBack[]>();
  for (const back of state.choreBacks) {
    const key = `${back.cid}|${back.date}`;
    const list = map.get(key);
    if (list) list.push(back);
    else map.set(key, [back]);
  }
  return map;
});

function thumb(photo: string | null, title: string): string {
  return photo ? `<img class="thumb" data-pic="${esc(photo)}" alt="" title="${esc(title)}">` : '';
}

function backLine(state: AppState, back: ChoreBack): string {
  const by = back.by ? state.people.get(back.by)?.name : undefined;
  return `↩ Sent back${by ? ` by ${by}` : ''}${back.reason ? `: ${back.reason}` : ''}`;
}

export function sentBackNote(state: AppState, cid: string, date: string): string {
  const back = state.backOpen.get(`${cid}|${date}`);
  if (!back) return '';
  return `<div class="chback warn"><div>${esc(backLine(state, back))}</div>` +
    (back.note ? `<div>${esc(`📝 Their note: ${back.note}`)}</div>` : '') +
    thumb(back.photo, 'The photo that was sent back') + `</div>`;
}

export function redoneNotes(state: AppState, cid: string, date: string): string {
  return (backsByDay(state).get(`${cid}|${date}`) ?? [])
    .filter((b) => b.redoneAt)
    .map((back) => {
      const name = back.to ? state.people.get(back.to)?.name : undefined;
      const note = back.note ? `<div>${esc(`📝 ${name ? `${name}'s` : 'Their'} first note: ${back.note}`)}</div>` : '';
      return `<div class="chback done muted"><div>${esc(backLine(state, back))}</div>${note}${thumb(back.photo, 'The photo that was sent back')}</div>`;
    })
    .join('');
}
