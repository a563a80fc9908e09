// The notes added to a problem: the log shown under it, and the dialog to add, change or take one off.
import { noteHistory, noteThread, personName, noteWhen } from '../../core/kit/notes';
import type { AppState } from '../../core/state/app-state';
import type { Problem } from '../../core/state/types/problems';
import { appState } from '../../core/store/records';
import { problemKind } from './problem-kinds';
import { syncSoon } from './sync-run';

/** The problem's notes, the last `keep` shown and the older ones folded. */
export function problemNoteLog(problem: Problem, keep: number): string {
  return noteThread(problem.log ?? [], keep);
}

export function problemNoteForm(state: AppState, id: string): void {
  const problem = state.problems.get(id);
  if (!problem) return;
  noteHistory({
    title: `📝 Note - ${problemKind(problem.kind).label}`,
    kind: 'problem.note',
    key: { id },
    first: { label: `${personName(problem.by)} · ${noteWhen(problem.at)} · report`, text: problem.note },
    log: () => appState.problems.get(id)?.log ?? [],
    placeholder: "What's the latest?",
    hint: 'Add what\'s new (e.g. "Vet coming at 3", "Tried another outlet - still dead"). It goes in under the others; everyone sees it.',
    afterAdd: syncSoon,
  });
}
