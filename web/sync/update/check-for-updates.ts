// The update check on demand (Settings › About) and once a day at start.
import { esc } from '../../core/kit/escape';
import { toast } from '../../core/kit/toast';
import { inHost } from '../../core/bridge';
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { DOWNLOAD_PAGE, MAKER_SITE } from './feed';
import { fetchUpdateInfo, platformOf } from './update-info';
import { startUpdate } from './start-update';
import { settle } from '../../core/kit/save';

export const UPDATE_DAY_KEY = 'wbq-upd-day';
export const DAILY_CHECK_DELAY_MS = 8000;

export function blockedText(version: string): string {
  return `Barnlow ${version} is out, but this version can't download it by itself. Get it from ${DOWNLOAD_PAGE} and install it over this one - your records stay.`;
}

export async function checkForUpdates(running: string, out: HTMLElement): Promise<void> {
  out.textContent = 'Checking…';
  let info;
  try {
    info = await fetchUpdateInfo(running);
  } catch {
    out.textContent = `Couldn't reach ${MAKER_SITE} right now - Try again in a bit.`;
    return;
  }
  if (!info) {
    out.textContent =
      platformOf(navigator.userAgent) === 'mac'
        ? `Barnlow ${running}. On the Mac, a new Barnlow comes with each Mac build.`
        : `You have the newest Barnlow (${running}).`;
    return;
  }
  if (info.blocked) {
    out.textContent = blockedText(info.version);
    return;
  }
  const android = platformOf(navigator.userAgent) === 'android';
  out.innerHTML =
    `Barnlow ${esc(info.version)} is out. <button class="btn small" type="button" id="updGo">${android ? 'Update to' : 'Download'} ${esc(info.version)}</button><br><span id="updProgress"></span>`;
  const url = info.url;
  const version = info.version;
  out.querySelector('#updGo')?.addEventListener('click', () => settle(startUpdate(url, version)));
}

function utcToday(): string {
  return new Date().toISOString().slice(0, 10);
}

/** Once a UTC day, in the installed program only, 8 s after start; silent on failure. */
export function dailyUpdateCheck(running: string): void {
  if (!inHost) return;
  const today = utcToday();
  if (readKeyQuietly(UPDATE_DAY_KEY) === today) return;
  writeKeyQuietly(UPDATE_DAY_KEY, today);
  setTimeout(() => {
    fetchUpdateInfo(running)
      .then((info) => {
        if (!info) return;
        toast(
          info.blocked
            ? `Barnlow ${info.version} is out - get it from ${DOWNLOAD_PAGE}`
            : `Barnlow ${info.version} is out - Settings › About › Check for updates`,
        );
      })
      .catch(() => {});
  }, DAILY_CHECK_DELAY_MS);
}
