// Waiting for the window to show what was just drawn.

/** The longest wait when no frame comes (a window opened hidden gets none). */
const PAINT_WAIT_LONGEST_MS = 1_000;

/**
 * Resolves once the window has had a frame to paint what was just drawn, or after
 * `PAINT_WAIT_LONGEST_MS` when no frame comes; at once where there is no window.
 */
export function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => {
    // Without a window there is nothing to wait for.
    if (typeof requestAnimationFrame !== 'function') {
      resolve();
      return;
    }
    const latest = setTimeout(resolve, PAINT_WAIT_LONGEST_MS);
    requestAnimationFrame(() =>
      setTimeout(() => {
        clearTimeout(latest);
        resolve();
      }, 0),
    );
  });
}
