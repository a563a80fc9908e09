// A person's last pictures sent in for a parent's OK, with where each stands.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { PhotoSubmission } from '../../core/state/types/pictures';
import { pictureKind } from './picture-kinds';

const SHOWN = 6;

function stateText(state: AppState, sub: PhotoSubmission): string {
  if (sub.status === 'waiting') return '⏳ Waiting for a parent';
  const by = sub.decided?.by ? state.people.get(sub.decided.by)?.name ?? '' : '';
  if (sub.status === 'approved') return `✓ OK'd${by ? ` by ${by}` : ''}`;
  const reason = sub.decided?.reason ?? '';
  return `✗ Not this one${reason ? `: ${reason}` : ''}`;
}

/** The submissions by the person, or without a person from this device; newest first, at most six. */
export function mySubmissions(state: AppState, person: string | null, device: string): string {
  const mine = [...state.photoSubs.values()]
    .filter((s) => (person && s.by === person) || (!s.by && s.dev === device))
    .sort((a, b) => b.at.localeCompare(a.at)).slice(0, SHOWN);
  if (mine.length === 0) return '';
  return `<div class="card mysubs">${mine.map((s) => {
    const uid = s.decided?.uid ?? s.uid;
    const unit = uid ? state.units.get(uid) : undefined;
    const animal = unit ? unit.name || unit.tag : '';
    return `<div class="mysub"><img class="thumb" data-pic="${esc(s.photo)}" alt=""> ${esc(`${pictureKind(s.kind).label}${animal ? ` - ${animal}` : ''}`)}` +
      ` <span class="muted">${esc(stateText(state, s))}</span></div>`;
  }).join('')}</div>`;
}
