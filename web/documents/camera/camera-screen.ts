// Takes one proof photo: the phone shell's camera when there is one, else a full-screen live view.
import { phoneBridge } from '../../core/bridge';
import { clockNow } from '../../core/clock';
import { errorText } from '../../core/error-text';
import { $, elementFrom } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import type { CameraDraft } from '../../core/shell/service-registry';
import { phoneDiag } from '../voice/phone-diag';
import { saveCameraDraft } from './camera-draft';
import { nativeTakePhoto } from './native-photo';
import { stampLines } from './stamp-lines';
import { stampPhoto } from './stamp-photo';
import { CHOOSE_FILE } from './picture-words';
import { settle } from '../../core/kit/save';

const SHOT_QUALITY = 0.92;

export const NOT_ALLOWED =
  "Barnlow isn't allowed to use the camera. Allow it (Windows: Settings › Privacy › Camera; Mac: System Settings › Privacy & Security › Camera; phone: Settings › Apps › Barnlow › Permissions), then Try again.";

const errorName = (err: unknown): string =>
  err instanceof Error || (err && typeof err === 'object' && 'name' in err) ? String((err as { name: unknown }).name) : '';

/** The words for a camera that did not start. */
export function cameraFailureText(err: unknown): string {
  const name = errorName(err);
  if (name === 'NotAllowedError' || name === 'SecurityError') return NOT_ALLOWED;
  if (name === 'NotFoundError' || name === 'OverconstrainedError') return 'No camera found on this device.';
  return `The camera didn't start (${name && name !== 'Error' ? name : errorText(err)}).`;
}

/** The camera is missing (rather than refused or broken): a picture file can stand in for it. */
function noCameraHere(err: unknown): boolean {
  const name = errorName(err);
  return name === 'NotFoundError' || name === 'OverconstrainedError';
}

type Facing = 'environment' | 'user';

/** The stamped photo as a JPEG data URL, or null when the user cancels. */
export function cameraScreen(title: string, who?: string | null, draft?: CameraDraft | null, noStamp = false): Promise<string | null> {
  const lines = noStamp ? [] : stampLines(title, who, clockNow());
  const native = typeof phoneBridge()?.takePhoto === 'function';
  if (draft && native) saveCameraDraft({ ...draft, lines });
  const layer = elementFrom(`<div class="bcam"><div class="bc-top">${esc(title)}</div><div class="bc-body"></div></div>`);
  document.body.append(layer);
  const body = $<HTMLElement>('.bc-body', layer)!;
  let stream: MediaStream | null = null;
  let facing: Facing = 'environment';

  const stop = () => {
    for (const track of stream?.getTracks() ?? []) track.stop();
    stream = null;
  };

  return new Promise((resolve) => {
    const finish = (pic: string | null) => {
      stop();
      layer.remove();
      resolve(pic);
    };

    /**
     * A message in the view, with Cancel and Try again, Cancel alone, or no buttons; where no camera
     * can be used, also a picture file to choose instead.
     */
    const show = (message: string, buttons: 'both' | 'cancel' | 'none' = 'both', pickFile = false) => {
      stop();
      body.innerHTML =
        `<p class="bc-view msg">${esc(message)}</p>` +
        (buttons === 'none'
          ? ''
          : `<div class="bc-bar"><button type="button" class="bbtn ghost" data-act="cancel">Cancel</button>` +
            (buttons === 'both' ? `<button type="button" class="bbtn" data-act="again">Try again</button>` : '') +
            (pickFile ? `<button type="button" class="bbtn" data-act="file">${esc(CHOOSE_FILE)}</button>` : '') +
            `</div>`);
      $('[data-act="cancel"]', body)?.addEventListener('click', () => finish(null));
      $('[data-act="again"]', body)?.addEventListener('click', () => settle(start()));
      $('[data-act="file"]', body)?.addEventListener('click', chooseFile);
    };

    const stamped = async (pic: string, pickFile = false) => {
      try {
        finish(await stampPhoto(pic, lines));
      } catch (err) {
        show(errorText(err), 'both', pickFile);
      }
    };

    /** The web view's file chooser: the chosen picture is stamped like a photo. */
    const chooseFile = () => {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = 'image/*';
      input.addEventListener('change', async () => {
        const file = input.files?.[0];
        if (!file || !layer.isConnected) return;
        const url = URL.createObjectURL(file);
        try {
          await stamped(url, true);
        } finally {
          URL.revokeObjectURL(url);
        }
      });
      input.click();
    };

    const phone = async () => {
      show('Opening the camera…', 'none');
      try {
        const pic = await nativeTakePhoto();
        saveCameraDraft(null);
        if (pic === null) finish(null);
        else await stamped(pic);
      } catch (err) {
        saveCameraDraft(null);
        phoneDiag('camera', `failed: ${errorText(err)}`);
        show(`The camera didn't open (${errorText(err)}).`);
      }
    };

    const live = async () => {
      // A camera that is slow to start (or a permission question nobody answers) can still be left.
      show('Starting the camera…', 'cancel');
      try {
        stream = await navigator.mediaDevices.getUserMedia({
          video: { facingMode: facing, width: { ideal: 1920 }, height: { ideal: 1080 } },
          audio: false,
        });
      } catch (err) {
        show(cameraFailureText(err), 'both', noCameraHere(err));
        return;
      }
      if (!layer.isConnected) return stop();
      const track = stream.getVideoTracks()[0];
      const torch = Boolean((track?.getCapabilities?.() as { torch?: boolean } | undefined)?.torch);
      body.innerHTML =
        `<video class="bc-view" autoplay playsinline muted></video>` +
        `<div class="bc-bar"><button type="button" class="bbtn ghost" data-act="cancel">Cancel</button>` +
        `<button type="button" class="bbtn ghost" data-act="flip" title="Front / back camera">⟲</button>` +
        (torch ? `<button type="button" class="bbtn ghost" data-act="torch">🔦 Off</button>` : '') +
        `<button type="button" class="bshot" aria-label="Take the photo"></button></div>`;
      const video = $<HTMLVideoElement>('video', body)!;
      video.srcObject = stream;
      void video.play().catch(() => {});
      $('[data-act="cancel"]', body)?.addEventListener('click', () => finish(null));
      $('[data-act="flip"]', body)?.addEventListener('click', () => {
        facing = facing === 'environment' ? 'user' : 'environment';
        settle(live());
      });
      const torchButton = $<HTMLButtonElement>('[data-act="torch"]', body);
      let lit = false;
      torchButton?.addEventListener('click', async () => {
        lit = !lit;
        try {
          await track?.applyConstraints({ advanced: [{ torch: lit } as MediaTrackConstraintSet] });
        } catch {
          lit = false;
        }
        torchButton.textContent = lit ? '🔦 On' : '🔦 Off';
      });
      $('.bshot', body)?.addEventListener('click', () => {
        if (!video.videoWidth || !video.videoHeight) return;
        const canvas = document.createElement('canvas');
        canvas.width = video.videoWidth;
        canvas.height = video.videoHeight;
        canvas.getContext('2d')?.drawImage(video, 0, 0);
        const shot = canvas.toDataURL('image/jpeg', SHOT_QUALITY);
        stop();
        settle(stamped(shot));
      });
    };

    const start = async () => {
      if (native) return phone();
      if (typeof navigator.mediaDevices?.getUserMedia !== 'function') return show('This device has no camera Barnlow can use.', 'both', true);
      return live();
    };

    settle(start());
  });
}
