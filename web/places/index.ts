// The places subsystem's face to the other subsystems: everything they may use, and nothing else.
export { equipmentDueLine } from './equipment/due-line';
export { scoopCheck } from './feed/bags';
export { isFeedingChore, usualScoops } from './feed/feeding-chores';
export { feedLowSection } from './feed/low-section';
export { measureText } from './feed/measures';
export { newBagButton, wireNewBagButton } from './feed/new-bag';
export { type FeedEstimate, feedOnHand } from './feed/on-hand';
export { scoopGrid, type ScoopGrid } from './feed/scoop-grid';
export { grazingDialogs } from './grazing';
export { askMoveOut } from './grazing/move-out-form';
export { PLACE_LIST_ID } from './place-suggestions';
export { grazing } from './places-wiring';
export { openProblems, problemNotice } from './problems/open-problems';
export { problemButton, wireProblemButton } from './problems/problem-button';
export { PROBLEM_KINDS, problemKind } from './problems/problem-kinds';
export { problemList, wireProblemList } from './problems/problem-list';
