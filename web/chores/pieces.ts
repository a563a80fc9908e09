// Pieces the chore pages share between their own modules, registered by name so that a page
// draws what is built and leaves out what is not: the check-off's day list, the steps section
// of the chore form, the sync button and the send-back log; and the
// other way, the chore form and alert dialog that a chore's card opens.
import type { ChoreStep } from '../core/state/types/chores';
import { typedRegistry } from '../core/shell/typed-registry';

/** A piece of markup with its wiring under the root it was drawn into. */
export interface DrawnPiece {
  html: string;
  wire?: (root: HTMLElement) => void;
}

export interface ChorePieces {
  /** Today's chore list of a person (null for everyone), as on the Chores page. */
  todayChoreList: (person: string | null, redraw: () => void) => DrawnPiece;
  /** The steps section of the chore form, and what it holds when saved. */
  stepsSection: (steps: readonly ChoreStep[], timerOff: boolean) => DrawnPiece & {
    read: (root: HTMLElement) => { steps: ChoreStep[]; timerOff: boolean };
  };
  /** The sync button in its small form. */
  syncButton: () => DrawnPiece;
  /** The occasional chores of a person (null for everyone) as check-off cards. */
  occasionalCard: (person: string | null) => string;
  /** The number of open send-backs, and the log that lists them. */
  sentBackCount: () => number;
  sentBackLog: () => unknown;
  /** The chore form for a chore (or a new one), and its alerts dialog. */
  editChore: (cid: string | null) => unknown;
  choreAlerts: (cid: string) => unknown;
}

const pieces = typedRegistry<ChorePieces>();

export function registerChorePiece<N extends keyof ChorePieces>(name: N, piece: ChorePieces[N]): void {
  pieces.set(name, piece);
}

/** The registered piece, or undefined while it is not built. */
export function chorePiece<N extends keyof ChorePieces>(name: N): ChorePieces[N] | undefined {
  return pieces.get(name);
}
