// One care reminder as every list of the pages shows it.
import type { MilestoneKind } from '../../animals';

export type TaskState = 'baseline' | 'late' | 'due' | 'soon' | 'later';

export interface CareTask {
  /** Identity used by done, undo and snooze; a repeat adds "#<n>". */
  key: string;
  /** The milestone id, or the extra's own id. */
  mid: string;
  uid: string;
  species: string;
  title: string;
  detail: string;
  kind: MilestoneKind;
  category: string;
  /** The day it is due; null while it has no anchor date. */
  due: string | null;
  /** The day after which it is late. */
  late: string | null;
  /** Why it falls on that day. */
  why: string;
  critical: boolean;
  /** Like tasks of one litter, breeding or horse share it. */
  group: string;
}
