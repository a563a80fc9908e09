import type { Page } from 'playwright-core';

export interface SeenDialog {
  /** "alert", "confirm", "prompt" or "beforeunload" for the browser's own; "modal" for the page kit's. */
  type: string;
  /** The browser dialog's message, or the kit dialog's heading. */
  title: string;
  /** The kit dialog's body text ("" for the browser's own). */
  text: string;
}

/**
 * Records the browser's own dialogs of a page as they open, answering each (dismissed unless
 * `accept`), so a test can check what a person was told and nothing waits on a dialog.
 */
export function recordDialogs(page: Page, options: { accept?: boolean } = {}): SeenDialog[] {
  const seen: SeenDialog[] = [];
  page.on('dialog', (dialog) => {
    seen.push({ type: dialog.type(), title: dialog.message(), text: '' });
    (options.accept ? dialog.accept() : dialog.dismiss()).catch(() => undefined);
  });
  return seen;
}

/** The page kit's dialogs now open on the page, outermost first. */
export function openModals(page: Page): Promise<SeenDialog[]> {
  return page.evaluate(() =>
    [...document.querySelectorAll('.modal .mbox')].map((box) => ({
      type: 'modal',
      title: box.querySelector('h2')?.textContent ?? '',
      text: (box.querySelector('.mbody, p')?.textContent ?? '').trim(),
    })));
}

/**
 * The refusal the open dialog shows under its fields ("" when none), and the id of the field that
 * has the focus (its name when it has no id). `within` names another place shown refusals sit
 * in, such as a Settings card.
 */
export function shownRefusal(page: Page, within = '.modal'): Promise<{ text: string; focus: string }> {
  return page.evaluate((scope) => {
    const focused = document.activeElement as HTMLInputElement | null;
    return {
      text: document.querySelector(`${scope} .mrefuse`)?.textContent ?? '',
      focus: focused?.id || focused?.name || '',
    };
  }, within);
}

/**
 * Lets a test make the host refuse to append records: an init script (give it to `dist.open` or
 * `addInitScript`) that answers `append_events` with the failure while `refuseWrites(page, true)`.
 */
export const REFUSABLE_WRITES = `(() => {
  const forward = window.hostBridge.invoke.bind(window.hostBridge);
  window.hostBridge.invoke = (name, args) => (name === 'append_events' && window.__refuse ? Promise.reject(window.__refuse) : forward(name, args));
})()`;

/** Makes the host refuse every append with `reason` from now on, or (null) take them again. */
export async function refuseWrites(page: Page, reason: string | null): Promise<void> {
  await page.evaluate((r) => {
    (window as unknown as { __refuse: string | null }).__refuse = r;
  }, reason);
}

/** Waits for the kit's question laid over the page (ask, tell), answers it and gives its text. */
export async function answerStacked(page: Page, ok = true): Promise<string> {
  const box = page.locator('.modal.stacked').last();
  await box.waitFor();
  const text = (await box.locator('p').first().textContent()) ?? '';
  await box.locator(`button[data-a="${ok ? 1 : 0}"]`).click();
  return text;
}
