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
    void (options.accept ? dialog.accept() : dialog.dismiss());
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

/** The refusal the open dialog shows under its fields ("" when none), and the id of the field that has the focus. */
export function shownRefusal(page: Page): Promise<{ text: string; focus: string }> {
  return page.evaluate(() => ({
    text: document.querySelector('.modal .mrefuse')?.textContent ?? '',
    focus: document.activeElement?.id ?? '',
  }));
}

/** Waits for the kit's question laid over the page (ask, tell), answers it and gives its text. */
export async function answerStacked(page: Page, ok = true): Promise<string> {
  const box = page.locator('.modal.stacked').last();
  await box.waitFor();
  const text = (await box.locator('p').first().textContent()) ?? '';
  await box.locator(`button[data-a="${ok ? 1 : 0}"]`).click();
  return text;
}
