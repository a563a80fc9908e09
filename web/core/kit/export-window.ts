import { esc } from './escape';
import { $, elementFrom } from './dom';
import { closeModal, EXPORT_WINDOW_ID } from './modal';
import { rerender } from './render-hook';
import { isDesktop } from '../bridge';
import { exportFiles, openFolder, RECORD_FILE } from '../store/files';
import { writeKeyQuietly } from '../store/local-storage';
import { errorText } from '../error-text';

export const LAST_EXPORT_KEY = 'wbq-last-export';
/** A fast export still shows its progress this long. */
export const EXPORT_MIN_SHOW_MS = 600;

let exporting = false;


/** Writes files through the export window; answers the place, or null (failed, or another export runs). */
export async function exportWindow(
  title: string,
  folder: string,
  files: Record<string, string>,
  options: { photos?: boolean; note?: string } = {},
): Promise<string | null> {
  if (exporting) return null;
  exporting = true;
  try {
    closeModal();
    const n = Object.keys(files).length;
    const withLog = RECORD_FILE in files;
    const pictures = options.photos !== false && withLog;
    const win = elementFrom(
      `<div class="modal" id="${EXPORT_WINDOW_ID}"><div class="mbox"><h2>${esc(title)}</h2><div class="mbody">` +
        `<p>Exporting ${n} file${n === 1 ? '' : 's'}${pictures ? ' and copying the pictures' : ''}…</p>` +
        `<div class="expbar run"><i></i></div>` +
        `<p class="muted">${pictures ? 'With a lot of pictures this can take a minute. ' : ''}` +
        `Leave Barnlow open until it says Saved.</p></div></div></div>`,
    );
    document.body.append(win);
    const shownAt = Date.now();
    // The page was not drawn while the window showed: OK draws it with whatever changed meanwhile.
    const closeWindow = (): void => {
      win.remove();
      rerender();
    };
    const body = $('.mbody', win);
    const box = $('.mbox', win);
    try {
      const place = await exportFiles(folder, files, options.photos !== false);
      if (withLog) writeKeyQuietly(LAST_EXPORT_KEY, JSON.stringify({ at: new Date().toISOString(), to: place }));
      const wait = EXPORT_MIN_SHOW_MS - (Date.now() - shownAt);
      if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
      if (body) {
        body.innerHTML =
          `<p class="expok">✓ Saved</p><div class="expbar"><i style="width:100%"></i></div>` +
          `<p>${isDesktop ? 'In the folder' : 'To'} <b>${esc(place)}</b></p>` +
          (options.note ? `<p class="muted">${esc(options.note)}</p>` : '');
      }
      box?.insertAdjacentHTML(
        'beforeend',
        `<div class="mfoot">` +
          (isDesktop ? `<button class="btn ghost" id="expOpen" type="button">📂 Open the folder</button>` : '') +
          `<button class="btn" id="expOk" type="button">OK</button></div>`,
      );
      const open = $<HTMLButtonElement>('#expOpen', win);
      open?.addEventListener('click', () => {
        openFolder(place).catch((err: unknown) => {
          open.textContent = "Couldn't open it: " + errorText(err);
        });
      });
      $('#expOk', win)?.addEventListener('click', closeWindow);
      return place;
    } catch (err) {
      if (body) {
        body.innerHTML =
          `<p class="bad">Export failed</p><p>${esc(errorText(err))}</p>` +
          `<p class="muted">Nothing was lost - your records are still in Barnlow. Try again.</p>`;
      }
      box?.insertAdjacentHTML('beforeend', `<div class="mfoot"><button class="btn" id="expOk" type="button">OK</button></div>`);
      $('#expOk', win)?.addEventListener('click', closeWindow);
      return null;
    }
  } finally {
    exporting = false;
  }
}
