// Where a photo will come from on this device: a camera, or (with no camera to use) a picture file.
import { phoneBridge } from '../../core/bridge';

export type PictureSource = 'camera' | 'file';

/**
 * What the camera screen will offer here: the phone's own camera, a camera of the web view, or a
 * picture file when the web view has no camera at all (none it may ask for, or none plugged in).
 * When the devices can't be listed, the camera is tried.
 */
export async function pictureSource(): Promise<PictureSource> {
  if (typeof phoneBridge()?.takePhoto === 'function') return 'camera';
  const media = navigator.mediaDevices as MediaDevices | undefined;
  if (typeof media?.getUserMedia !== 'function') return 'file';
  if (typeof media.enumerateDevices !== 'function') return 'camera';
  try {
    const devices = await media.enumerateDevices();
    return devices.some((d) => d.kind === 'videoinput') ? 'camera' : 'file';
  } catch {
    return 'camera';
  }
}
