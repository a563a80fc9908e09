// The picture lines the arrival alerts show: a picture to review, and a tag of this person.
import type { AppState } from '../../core/state/app-state';
import type { PhotoSubmission } from '../../core/state/types/pictures';

function animalOf(state: AppState, uid: string | null | undefined): string {
  const unit = uid ? state.units.get(uid) : undefined;
  return unit ? unit.name || unit.tag || '' : '';
}

/** "📥 <sender> sent a tag picture" (or "an official head shot"), and " of <animal>" when known. */
export function reviewLine(state: AppState, sub: Pick<PhotoSubmission, 'by' | 'kind' | 'uid'>): string {
  const sender = (sub.by ? state.people.get(sub.by)?.name : '') || 'A helper';
  const what = sub.kind === 'tag' ? 'a tag picture' : 'an official head shot';
  const animal = animalOf(state, sub.uid);
  return `📥 ${sender} sent ${what}${animal ? ` of ${animal}` : ''}`;
}

/** "📸 <name, or Someone> tagged you in a picture!" */
export function taggedYouText(name: string | null | undefined): string {
  return `📸 ${name || 'Someone'} tagged you in a picture!`;
}

export { animalOf };
