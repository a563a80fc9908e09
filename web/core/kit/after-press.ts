// Waiting until a press of the mouse or a finger is over: a page drawn again in the middle of one
// would take the button being pressed from under the person, and their click would land on nothing.

/** The longest wait for a press to end (a release outside the window is never heard). */
const PRESS_WAIT_LONGEST_MS = 2_000;

let pressing = false;
let watching = false;
/** How many presses of a pointer or a key the page has had. */
let presses = 0;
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

/** Starts noting presses; called once as the pages start, before any wait. */
export function watchPresses(): void {
  if (watching || typeof document === 'undefined') return;
  watching = true;
  document.addEventListener('pointerdown', () => {
    pressing = true;
    presses++;
  }, true);
  document.addEventListener('keydown', () => presses++, true);
  document.addEventListener('pointerup', released, true);
  document.addEventListener('pointercancel', released, true);
}

/** The presses of a pointer or a key so far: a change says the person has done something since. */
export function pressCount(): number {
  return presses;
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
