// The notes of a check-off: its own note first, later ones under it.
import { noteHistory } from '../../core/kit/notes';
import { noteWhen } from '../../core/kit/notes';
import type { Chore } from '../../core/state/types/chores';
import { appState } from '../../core/store/records';

export function choreNoteDialog(chore: Chore, date: string, talkNow = false): void {
  const key = `${chore.cid}|${date}`;
  const done = appState.choreDone.get(key);
  if (!done) return;
  const name = done.by ? appState.people.get(done.by)?.name : undefined;
  noteHistory({
    title: `Note - ${chore.title}`,
    kind: 'chore.note',
    key: { cid: chore.cid, date },
    first: { label: `${name ?? 'Done'} · checked off ${noteWhen(done.at)}`, text: done.note },
    log: () => appState.choreDone.get(key)?.log ?? [],
    placeholder: 'What happened? E.g. waterer was frozen',
    talkNow,
  });
}
