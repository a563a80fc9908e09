// Starting an update: the guard first, then the phone's installer or a download in a hidden frame.
import { phoneBridge } from '../../core/bridge';
import { ask, tell } from '../../core/kit/modal';
import type { UpdateGuard } from '../../core/shell/service-registry';
import { DOWNLOAD_PAGE } from './feed';
import { toast } from '../../core/kit/toast';
import { onMakerHost } from './update-info';

export const DOWNLOAD_FRAME_MS = 120_000;

let guard: UpdateGuard = async () => true;

export function setUpdateGuard(next: UpdateGuard): void {
  guard = next;
}

function progressLine(text: string): void {
  const line = document.getElementById('updProgress');
  if (line) line.textContent = text;
}

export async function startUpdate(url: string, version: string): Promise<void> {
  if (!(await guard(version))) return;
  // Only the maker's own host is ever opened; anything else goes to the download page.
  if (!onMakerHost(url)) {
    await tell('Update', `Get the new version from ${DOWNLOAD_PAGE} - Install it over this one; your records stay.`);
    return;
  }
  if (/android/i.test(navigator.userAgent)) {
    const bridge = phoneBridge() as unknown as Record<string, unknown> | undefined;
    const install = bridge?.installUpdate;
    if (typeof install !== 'function') {
      await tell('Update', `Get the new version from ${DOWNLOAD_PAGE} - Install it over this one; your records stay.`);
      return;
    }
    const canInstall = bridge?.canInstall;
    if (typeof canInstall === 'function' && canInstall.call(bridge) === false) {
      const go = await ask(
        'One-time permission',
        'Android needs your OK to let Barnlow install its own updates. Turn on "Allow from this source" on the next screen, then come back and tap Update again.',
        'Open the setting',
      );
      const allow = bridge?.allowInstalls;
      if (go && typeof allow === 'function') allow.call(bridge);
      return;
    }
    progressLine('Downloading…');
    install.call(bridge, url);
    return;
  }
  const frame = document.createElement('iframe');
  frame.hidden = true;
  frame.src = url;
  document.body.append(frame);
  setTimeout(() => frame.remove(), DOWNLOAD_FRAME_MS);
  await tell(
    `Downloading Barnlow ${version}`,
    `When the download finishes, open it (Downloads) and click through the setup. Close Barnlow first - your records, photos and settings stay.\n\nNo download? Get it here: ${url}`,
  );
}

/** The phone shell's report on its download. */
export function phoneUpdateCallback(event: string, value: unknown): void {
  if (event === 'progress') progressLine(`Downloading… ${String(value)}%`);
  else if (event === 'ready') progressLine('Tap INSTALL on the Android screen.');
  else if (event === 'error') {
    progressLine('');
    toast(`The update didn't download: ${String(value)}`);
  }
}
