import type { Page } from 'playwright-core';

/** From now on, collects the text of every toast the page shows. */
export async function watchToasts(page: Page): Promise<void> {
  await page.evaluate(() => {
    const seen: string[] = [];
    (window as unknown as { toasts: string[] }).toasts = seen;
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const node of change.addedNodes) {
          if (node instanceof HTMLElement && node.classList.contains('toast')) seen.push(node.textContent ?? '');
        }
      }
    }).observe(document.body, { childList: true, subtree: true });
  });
}

/** The toasts shown since `watchToasts`, once there is at least one. */
export async function toastsSeen(page: Page): Promise<string[]> {
  await page.waitForFunction(() => (window as unknown as { toasts: string[] }).toasts.length > 0);
  return page.evaluate(() => (window as unknown as { toasts: string[] }).toasts);
}
