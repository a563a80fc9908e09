// Waiting until a press of the mouse or a finger is over: a page drawn again in the middle of one
// would take the button being pressed from under the person, and their click would land on nothing.

/** The longest wait for a press to end (a release outside the window is never heard). */
const PRESS_WAIT_LONGEST_MS = 2_000;

let pressing = false;
let watching = false;
/** How many things the person has done on the page: presses of a pointer or a key, and clicks. */
let actions = 0;

/**
 * What counts as the person doing something: a click may come without a press (from a screen reader).
 * Not the input and change events a click on a box sends after its own handlers have run.
 */
const ACTION_EVENTS = ['pointerdown', 'keydown', 'click'];
const waiting: Array<() => void> = [];

function runWaiting(): void {
  for (const job of waiting.splice(0)) job();
}

function released(): void {
  if (!pressing) return;
  pressing = false;
  // A task later: the click the release makes has run by then.
  setTimeout(runWaiting, 0);
}

/** Starts noting presses and clicks; called once as the pages start, before any wait. */
export function watchPresses(): void {
  if (watching || typeof document === 'undefined') return;
  watching = true;
  document.addEventListener('pointerdown', () => (pressing = true), true);
  for (const type of ACTION_EVENTS) document.addEventListener(type, () => actions++, true);
  document.addEventListener('pointerup', released, true);
  document.addEventListener('pointercancel', released, true);
}

/** The things the person has done so far: a change says they have done something since. */
export function actionCount(): number {
  return actions;
}

/** Runs `job` a task from now, or once the press going on now is over. */
export function afterPress(job: () => void): void {
  waiting.push(job);
  if (!pressing) {
    setTimeout(runWaiting, 0);
    return;
  }
  setTimeout(() => {
    // Already run when the press ended; a later press is not taken for over.
    if (!waiting.includes(job)) return;
    pressing = false;
    runWaiting();
  }, PRESS_WAIT_LONGEST_MS);
}
