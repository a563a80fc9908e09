// Long background work goes in slices with a pause between them, so a page drawn meanwhile (a route
// followed, a key pressed) waits for one slice at most, not for the whole job.

/** Resolves in a task of its own, after what the window has waiting (events, a draw, a paint). */
export function nextTask(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}
