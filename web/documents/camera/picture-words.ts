// The words of a form's picture button and line, saying what will happen on this device: a
// camera opens, or (with no camera to use) a picture file is chosen.
import type { PictureSource } from './picture-source';

/** What a device without a camera offers instead, on the camera screen and in the forms. */
export const CHOOSE_FILE = '🖼 Choose a picture';

/** The end of a form's line on a device that picks a picture file instead of taking one. */
export const CHOOSE_FILE_LINE = 'choose a picture file (this device has no camera Barnlow can use)';

export interface PictureButton {
  source: PictureSource;
  /** The form asks for the picture ("the"), or it may be left out ("a"). */
  required: boolean;
  /** A picture is already in the form. */
  taken: boolean;
  /** What the form calls it: a chore's "photo", a feeding's "picture". */
  noun: 'photo' | 'picture';
}

/** "📷 Take the photo", "📷 Retake"; where a file is chosen instead, "🖼 Choose the picture". */
export function pictureButtonLabel({ source, required, taken, noun }: PictureButton): string {
  if (source === 'file') {
    if (taken) return '🖼 Choose another picture';
    return required ? '🖼 Choose the picture' : CHOOSE_FILE;
  }
  if (taken) return '📷 Retake';
  return `📷 Take ${required ? 'the' : 'a'} ${noun}`;
}
