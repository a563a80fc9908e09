import { esc } from './escape';
import { $, $$, elementFrom } from './dom';
import { rerender } from './render-hook';
import { wireFields } from './date-fields';
import { showSaveFailure } from './save';
import { clearRefusal, isRefusal, showRefusal } from './refusal';

let dialogOpen = false;

/** The export window's id: while it shows, the page is not drawn over it either. */
export const EXPORT_WINDOW_ID = 'expWin';

/** A dialog (or the export window) is open. */
export function isModalOpen(): boolean {
  return dialogOpen || (typeof document !== 'undefined' && document.getElementById(EXPORT_WINDOW_ID) !== null);
}

/** Removes every dialog; clears the flag. */
export function closeModal(): void {
  for (const el of $$('.modal')) el.remove();
  dialogOpen = false;
}

/** Closes every dialog, then draws the page again. */
export function closeModalRender(): void {
  closeModal();
  rerender();
}


/**
 * Opens the one dialog. The save handler gets the dialog element; a result of false keeps the
 * dialog open, and so does a refusal, shown in the dialog with its field focused. A failure keeps
 * it open with "Couldn't save: …" in the dialog and a line in the trouble log.
 */
export function modal(
  title: string,
  bodyHtml: string,
  onSave: (box: HTMLElement) => unknown,
  saveLabel = 'Save',
): HTMLElement {
  closeModal();
  dialogOpen = true;
  const box = elementFrom(
    `<div class="modal"><div class="mbox"><h2>${esc(title)}</h2><div class="mbody">${bodyHtml}</div>` +
      `<div class="mfoot"><button class="btn ghost" id="mCancel" type="button">Cancel</button>` +
      `<button class="btn" id="mSave" type="button">${esc(saveLabel)}</button></div></div></div>`,
  );
  document.body.append(box);
  wireFields(box);
  $('#mCancel', box)?.addEventListener('click', () => closeModalRender());
  const save = $<HTMLButtonElement>('#mSave', box);
  save?.addEventListener('click', async () => {
    save.disabled = true;
    clearRefusal(box);
    try {
      const result = await onSave(box);
      if (result === false || isRefusal(result)) {
        if (isRefusal(result)) showRefusal(box, result);
        save.disabled = false;
        return;
      }
      // A handler that opened the next dialog has already closed this one.
      if (box.isConnected) closeModalRender();
      else rerender();
    } catch (err) {
      save.disabled = false;
      showSaveFailure(err, { dialog: box });
    }
  });
  return box;
}

/** Lays a second dialog over an open one, without touching the dialog flag. */
export function askStacked(title: string, text: string, okLabel: string, withCancel: boolean): Promise<boolean> {
  return new Promise((resolve) => {
    const box = elementFrom(
      `<div class="modal stacked"><div class="mbox"><h2>${esc(title)}</h2>` +
        `<p style="white-space:pre-line">${esc(text)}</p><div class="mfoot">` +
        (withCancel ? `<button class="btn ghost" type="button" data-a="0">Cancel</button>` : '') +
        `<button class="btn" type="button" data-a="1">${esc(okLabel)}</button></div></div></div>`,
    );
    document.body.append(box);
    for (const button of $$<HTMLButtonElement>('button[data-a]', box)) {
      button.addEventListener('click', () => {
        box.remove();
        resolve(button.dataset.a === '1');
      });
    }
    $<HTMLButtonElement>('button[data-a="1"]', box)?.focus();
  });
}

/** Confirmation: true for OK, false for Cancel. */
export function ask(title: string, text: string, okLabel = 'OK'): Promise<boolean> {
  if (dialogOpen) return askStacked(title, text, okLabel, true);
  return new Promise((resolve) => {
    let settled = false;
    const box = modal(
      title,
      `<p style="white-space:pre-line">${esc(text)}</p>`,
      () => {
        settled = true;
        setTimeout(() => resolve(true), 0);
        return true;
      },
      okLabel,
    );
    $('#mCancel', box)?.addEventListener(
      'click',
      () => {
        if (!settled) {
          settled = true;
          resolve(false);
        }
      },
      { capture: true },
    );
  });
}

/** Notice with one OK. */
export function tell(title: string, text: string): Promise<void> {
  if (dialogOpen) return askStacked(title, text, 'OK', false).then(() => undefined);
  return new Promise((resolve) => {
    const box = modal(
      title,
      `<p style="white-space:pre-line">${esc(text)}</p>`,
      () => {
        setTimeout(() => resolve(), 0);
        return true;
      },
      'OK',
    );
    const cancel = $('#mCancel', box);
    if (cancel) cancel.hidden = true;
  });
}

/**
 * A question with one text field, laid over whatever is open: the text typed (trimmed), or null
 * for Cancel. Enter answers OK.
 */
export function askText(title: string, label: string, value = '', okLabel = 'OK'): Promise<string | null> {
  return new Promise((resolve) => {
    const box = elementFrom(
      `<div class="modal stacked"><div class="mbox"><h2>${esc(title)}</h2><div class="mbody">` +
        `<label>${esc(label)}<input type="text" id="askTextIn" value="${esc(value)}"></label></div><div class="mfoot">` +
        `<button class="btn ghost" type="button" data-a="0">Cancel</button>` +
        `<button class="btn" type="button" data-a="1">${esc(okLabel)}</button></div></div></div>`,
    );
    document.body.append(box);
    const input = $<HTMLInputElement>('#askTextIn', box);
    const answer = (ok: boolean): void => {
      box.remove();
      resolve(ok ? (input?.value ?? '').trim() : null);
    };
    for (const button of $$<HTMLButtonElement>('button[data-a]', box)) {
      button.addEventListener('click', () => answer(button.dataset.a === '1'));
    }
    input?.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') answer(true);
    });
    input?.focus();
  });
}
