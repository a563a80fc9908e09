import type { Page } from 'playwright-core';

type Watched = { toasts: string[]; toastsAtDialogs: string[][] };

/**
 * From now on, collects the text of every toast the page shows, and the toasts still showing each
 * time a dialog opens or closes (looked at once what was drawn in the same turn is in place, such
 * as the page drawn again under the dialog).
 */
export async function watchToasts(page: Page): Promise<void> {
  await page.evaluate(() => {
    const watched = window as unknown as Watched;
    const seen: string[] = [];
    const atDialogs: string[][] = [];
    watched.toasts = seen;
    watched.toastsAtDialogs = atDialogs;
    const isDialog = (node: Node): boolean => node instanceof HTMLElement && node.classList.contains('modal');
    new MutationObserver((changes) => {
      let dialogs = false;
      for (const change of changes) {
        for (const node of change.addedNodes) {
          if (node instanceof HTMLElement && node.classList.contains('toast')) seen.push(node.textContent ?? '');
          if (isDialog(node)) dialogs = true;
        }
        if ([...change.removedNodes].some(isDialog)) dialogs = true;
      }
      if (dialogs) atDialogs.push([...document.querySelectorAll('.toast')].map((toast) => toast.textContent ?? ''));
    }).observe(document.body, { childList: true, subtree: true });
  });
}

/** The toasts shown since `watchToasts`, once there is at least one. */
export async function toastsSeen(page: Page): Promise<string[]> {
  await page.waitForFunction(() => (window as unknown as Watched).toasts.length > 0);
  return page.evaluate(() => (window as unknown as Watched).toasts);
}

/**
 * The toasts that were showing at each dialog opened or closed since `watchToasts`: taken as it
 * happened, so a toast's own 8 s cannot run out between then and the look, however slow the machine.
 */
export function toastsAtDialogs(page: Page): Promise<string[][]> {
  return page.evaluate(() => (window as unknown as Watched).toastsAtDialogs);
}
